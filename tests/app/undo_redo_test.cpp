// Undo and redo of the window's edits: each command is done, undone and
// redone through the window, comparing the whole project each time; then
// the menu items, the keys, the zone shown and what a model change and the
// shutdown do with the history.
#include <functional>

#include "grid_fixture.h"
#include "editor/grid_map.h"
#include "support/project_content.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

using Mouse = TMouseButton;

// Each test builds a fresh window whose constructor puts content in zones 0 and 1 and a frame time
// in zone 0. The commands then have something to erase, cut, clear or overwrite. The paint colour
// is green, so a click on an empty cell leaves kGreen there, as the key test expects.
class UndoRedo : public GridWindow {
 protected:
  UndoRedo() {
    // Something in every corner the commands reach.
    f.project.fillCells(0, 0, 5, 0, 10, kRed);
    setGridCell(f.project, 0, 22, 40, kBlue);
    setGridCell(f.project, 1, 5, 5, kGreen);
    setGridFrameTime(f.project, 0, 4, 9, TimeUnit::Seconds);
    f.editor.paintColour = kGreen;
    f.editor.toolColour = kBlue;
  }
  // True only when the window took the key; false leaves it to the focused control.
  bool shortCut(TShortCut key) { return f.userShortCut(key); }
  // The file name is queued before the click because the button's save dialog takes the queued
  // answer. The full path is returned so a later open can name the same file.
  std::string saveAs(TBitBtn* button, const std::string& name) {
    dialogs.queueSaveFile(folder.file(name));
    button->userClick();
    return folder.file(name);
  }
  void open(TBitBtn* button, const std::string& path) {
    dialogs.queueOpenFile(path);
    button->userClick();
  }
  // Holds every file the cases save or import, and lives as long as the fixture.
  TempDir folder;
};

// Whatever prepare changes lands before the history is cleared, so only act has to be exactly one
// undo step.
struct CommandCase {
  const char* name;
  std::function<void()> prepare;  // outside the step
  std::function<void()> act;      // one user action
};

// All cases run in turn on one window, so each starts from the redone state the previous case
// left.
TEST_F(UndoRedo, EveryCommandIsOneStepThatUndoesAndRedoesWhole) {
  const CommandCase cases[] = {
      {"paint an empty cell", nullptr, [this] { click(20, 15); }},
      {"erase a lit cell", nullptr, [this] { click(4, 5); }},
      {"colour a cell from the menu", [this] { dialogs.queueColor(TColor(0x00FFFF)); },
       [this] { onCell(30, 10, f.N7); }},
      {"insert a frame", nullptr, [this] { onCell(5, 4, f.N1); }},
      {"delete a frame", nullptr, [this] { onCell(5, 4, f.N2); }},
      {"cut a block", nullptr, [this] { onBlock({3, 4}, {8, 7}, f.N6); }},
      {"fill a block", nullptr, [this] { onBlock({10, 10}, {20, 14}, f.N4); }},
      {"paste a block", [this] { onBlock({3, 3}, {6, 6}, f.N3); },
       [this] { onCell(9, 4, f.N5); }},
      {"custom fill", [this] { onCell(3, 3, f.N10); }, [this] { f.Button8->userClick(); }},
      {"gradient along a channel", [this] {
         // Picking the cell and both colours beforehand leaves the button click as the only
         // recorded step.
         onCell(3, 10, f.N8);
         f.Edit16->setColor(TColor(kRed));
         f.Edit15->setColor(TColor(kBlue));
       },
       [this] { f.Button12->userClick(); }},
      {"running bar", [this] {
         onCell(3, 3, f.NewWindow1);
         f.Edit8->userSetText("30");
       },
       [this] { f.Button7->userClick(); }},
      {"custom copy pasted", [this] {
         f.project.fillCells(0, 17, 17, 0, 11, 0x777777);
         onCell(2, 20, f.N11);
         f.Edit17->userSetText("12");
         f.Button16->userClick();
         // A click toggles a cell, so it is emptied first; the click then paints it and sets the
         // paste position.
         put(25, 12, 0);
         click(25, 12);  // the paste goes where the last cell was painted
       },
       [this] { f.Button18->userClick(); }},
      {"clear the zone", nullptr, [this] { f.BitBtn10->userClick(); }},
      {"clear every zone", nullptr, [this] { f.BitBtn3->userClick(); }},
      {"frame time value", [this] { click(6, 1); }, [this] { f.TimeComb2->userSelect(3); }},
      {"frame time unit", [this] { click(6, 2); }, [this] { f.TimeComb->userSelect(2); }},
      {"loop once", nullptr, [this] { f.RadioButton1->userClick(); }},
      {"loop count typed", nullptr, [this] {
         // The typed count is taken on Enter, not while typing.
         f.Edit6->userSetText("7");
         f.Edit6->userKeyPress(VK_RETURN);
       }},
      {"end action", nullptr, [this] { f.ComboBox11->userSelect(2); }},
      {"default time", nullptr, [this] { f.time2->userSelect(4); }},
      {"open all zones", [this] {
         // Saves the zones and then clears them, so the open has different content to bring back.
         put(3, 3, kRed);
         saveAs(f.BitBtn6, "all.Aled");
         f.ClearAllZones();
       },
       [this] { open(f.BitBtn4, folder.file("all.Aled")); }},
      {"open one zone", [this] {
         // Saves zone 0 and shows zone 1, so the open writes into a zone that differs from the
         // file.
         f.TabControl1->userSelectTab(0);
         put(4, 4, kBlue);
         saveAs(f.BitBtn8, "one.led");
         f.TabControl1->userSelectTab(1);
       },
       [this] { open(f.BitBtn9, folder.file("one.led")); }},
      {"frame file import", [this] { folder.write("f.Dat", std::string(6144 * 2, '\x11')); },
       [this] { open(f.BitBtn11, folder.file("f.Dat")); }},
      {"channel list import", [this] { folder.write("l.txt", "1\n3\n2\n"); },
       [this] { open(f.BitBtn15, folder.file("l.txt")); }},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.prepare) c.prepare();
    // Cleared after prepare, so the undo count below counts act alone.
    f.history.clear();
    const ProjectContent before = contentOf(f.project);
    c.act();
    const ProjectContent after = contentOf(f.project);
    // Without this check, a command that did nothing would pass every comparison below.
    ASSERT_NE(before, after) << "the command changed nothing";
    EXPECT_EQ(f.history.undoCount(), 1u);
    EXPECT_TRUE(f.N13->enabled());
    // N13 is the undo item and N14 the redo item, as the menu test checks.
    f.N13->userClick();
    EXPECT_EQ(contentOf(f.project), before);
    EXPECT_TRUE(f.N14->enabled());
    f.N14->userClick();
    EXPECT_EQ(contentOf(f.project), after);
    EXPECT_EQ(errorBoxes(), 0u);
  }
}

TEST_F(UndoRedo, KeysUndoAndRedoAndTheMenuItemsFollow) {
  EXPECT_FALSE(f.N13->enabled());
  EXPECT_FALSE(f.N14->enabled());
  // The history is empty here, so the key is not consumed.
  EXPECT_FALSE(shortCut(shortCutOf('Z', ssCtrl))) << "nothing to undo: the key is left to the control";
  click(20, 15);
  click(21, 15);
  EXPECT_TRUE(f.N13->enabled());
  EXPECT_TRUE(shortCut(shortCutOf('Z', ssCtrl)));
  EXPECT_EQ(at(21, 15), 0);
  EXPECT_EQ(at(20, 15), kGreen);
  EXPECT_TRUE(shortCut(shortCutOf('Z', ssCtrl)));
  EXPECT_EQ(at(20, 15), 0);
  // Both clicks are undone in reverse order, which empties the undo side and fills the redo side.
  EXPECT_FALSE(f.N13->enabled());
  EXPECT_TRUE(f.N14->enabled());
  EXPECT_TRUE(shortCut(shortCutOf('Y', ssCtrl)));
  // Ctrl+Y and Ctrl+Shift+Z each redo one step, so together they bring back both cells.
  EXPECT_TRUE(shortCut(shortCutOf('Z', ssCtrl | ssShift)));
  EXPECT_EQ(at(20, 15), kGreen);
  EXPECT_EQ(at(21, 15), kGreen);
  EXPECT_FALSE(f.N14->enabled());
}

TEST_F(UndoRedo, KeysWaitWhileAnUploadHoldsTheEditingPanels) {
  click(20, 15);
  f.StringGrid1->setEnabled(false);  // as an upload leaves it until the exchange ends
  // While the grid is disabled the key is refused and the cell stays painted.
  EXPECT_FALSE(shortCut(shortCutOf('Z', ssCtrl)));
  EXPECT_EQ(at(20, 15), kGreen);
  f.StringGrid1->setEnabled(true);
  EXPECT_TRUE(shortCut(shortCutOf('Z', ssCtrl)));
  EXPECT_EQ(at(20, 15), 0);
}

TEST_F(UndoRedo, TheNumberEditorAndTheBrightnessRampOfLevelZonesUndo) {
  f.ComboBox6->userSelect(10);  // zones 1 to 5 hold brightness levels
  // Taken after the model change, because a model change clears the history (see the model-change
  // test).
  const ProjectContent empty = contentOf(f.project);
  click(4, 3);  // the editor's number at once
  f.HYEdit->userSetText("42");
  f.HYEdit->userKeyPress(VK_RETURN);
  ASSERT_EQ(at(4, 3), 42);
  const ProjectContent typed = contentOf(f.project);
  // A right click on another cell, then the ramp item, writes levels as a third step.
  click(6, 3, Mouse::mbRight);
  choose(f.N8);
  ASSERT_NE(contentOf(f.project), typed) << "the ramp wrote levels";
  f.N13->userClick();
  EXPECT_EQ(contentOf(f.project), typed);
  f.N13->userClick();
  // After two undos the cell holds the level the click itself wrote, so typing was a separate
  // step.
  EXPECT_EQ(at(4, 3), 255) << "the number typed is one step, the click another";
  f.N13->userClick();
  EXPECT_EQ(contentOf(f.project), empty);
  EXPECT_FALSE(f.N13->enabled());
}

TEST_F(UndoRedo, TheMenuEndsWithUndoAndRedo) {
  const auto& items = f.RightMenu->items();
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[items.size() - 2], f.N13);
  EXPECT_EQ(items.back(), f.N14);
  EXPECT_EQ(f.N13->caption(), "撤销");
  EXPECT_EQ(f.N14->caption(), "重做");
}

TEST_F(UndoRedo, UndoShowsTheZoneItChangesWithItsSettings) {
  f.TabControl1->userSelectTab(2);
  f.RadioButton2->userClick();
  f.Edit6->userSetText("4");
  // Leaving the field commits the count, as Enter does for the loop-count case.
  f.Edit6->userExit();
  click(7, 7);
  // Another zone is shown, so the undo below must switch back to zone 2.
  f.TabControl1->userSelectTab(0);
  f.N13->userClick();  // the painted cell
  EXPECT_EQ(f.TabControl1->tabIndex(), 2);
  EXPECT_EQ(f.editor.zone, 2);
  EXPECT_EQ(gridCell(f.project, 2, 7, 7), 0);
  f.TabControl1->userSelectTab(1);
  f.N13->userClick();  // the loop count
  // The loop count belongs to zone 2, so that zone is shown again even though tab 1 was picked.
  EXPECT_EQ(f.editor.zone, 2);
  EXPECT_EQ(f.Edit6->text(), "0") << "the zone bar shows the restored count";
  EXPECT_TRUE(f.RadioButton2->checked());
  EXPECT_EQ(f.history.redoCount(), 2u) << "showing the zone again is no edit";
}

TEST_F(UndoRedo, AModelChangeClearsTheHistory) {
  click(20, 15);
  // The model change runs after an edit, so the history is not empty when it is checked.
  f.ComboBox6->userSelect(3);
  EXPECT_FALSE(f.history.canUndo());
  EXPECT_FALSE(f.N13->enabled());
  EXPECT_FALSE(shortCut(shortCutOf('Z', ssCtrl)));
}

TEST_F(UndoRedo, UndoClosesAnEditorOverTheGridSoItWritesNothingBack) {
  click(6, 1);  // the frame time value list opens
  f.TimeComb2->userSelect(3);
  // The second click opens the list again over the grid, after the first selection is recorded.
  click(6, 1);
  ASSERT_TRUE(f.TimeComb2->visible());
  f.N13->userClick();
  EXPECT_FALSE(f.TimeComb2->visible());
  // Row 6 of zone 0 was never given a time, so undo brings back the reset value. The open list is
  // closed so it cannot write 3 back.
  EXPECT_EQ(gridFrameTime(f.project, 0, 6), kResetFrameTime);
}

TEST_F(UndoRedo, TheWorkingPatternWrittenAtShutdownHoldsTheUndoneState) {
  click(20, 15);
  f.BitBtn10->userClick();
  // Undoing the clear restores zone 0, including the cell painted before it.
  f.N13->userClick();  // the zone is back, with the painted cell
  f.N13->userClick();  // and the painted cell is gone
  ASSERT_EQ(at(20, 15), 0);
  ASSERT_EQ(at(3, 3), kRed);
  ASSERT_TRUE(f.userClose());
  // Destroying the window lets start() build a new one that reads the pattern written at close.
  form.reset();
  TForm2& g = start();
  EXPECT_EQ(gridCell(g.project, 0, 15, 20), 0);
  EXPECT_EQ(gridCell(g.project, 0, 3, 3), kRed);
  // The frame time set in the constructor survives the close and the restart.
  EXPECT_EQ(gridFrameTime(g.project, 0, 4), (FrameTime{9, TimeUnit::Seconds}));
  EXPECT_FALSE(g.history.canUndo()) << "what start-up read is not an edit";
}

}  // namespace
}  // namespace hl::test
