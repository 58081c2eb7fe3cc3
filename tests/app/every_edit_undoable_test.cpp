// Every control of the window is worked the way a user works it, one
// action at a time, with dialogs that always say yes and offer a file of
// the kind asked for. Whatever an action changes in the project must be one
// undo step that restores it and redoes it; an action that changes nothing
// leaves the history alone. A new command that forgets its step fails here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/entry.h"
#include "editor/grid_map.h"
#include "app/form2.h"
#include "platform/toolkit.h"
#include "support/project_content.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Answers every dialog as a willing user: yes, a colour, a file that fits.
class WillingDialogs : public DialogHost {
 public:
  explicit WillingDialogs(const TempDir& folder) : folder_(folder) {}
  int messageBox(const std::string&, const std::string&, unsigned flags) override {
    const unsigned buttons = flags & MB_BUTTONMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
  }
  void showException(const std::string&, const std::string&) override {}
  bool executeColorDialog(ColorDialogRequest& request) override {
    request.color = TColor(0x00203040 + 0x10 * ++colours_);
    return true;
  }
  bool executeOpenDialog(FileDialogRequest& request) override {
    for (const char* kind : {"Aled", "led", "Dat", "txt"})
      if (request.filter.find(std::string("*.") + kind) != std::string::npos) {
        request.fileName = folder_.file(std::string("offered.") + kind);
        return true;
      }
    return false;
  }
  bool executeSaveDialog(FileDialogRequest& request) override {
    request.fileName = folder_.file("saved");
    return true;
  }

 private:
  const TempDir& folder_;
  int colours_ = 0;
};

class EveryEdit : public ::testing::Test {
 protected:
  EveryEdit() {
    f.ComboBox4->userSelect(19);  // 20 lamps
    offerFiles();
    someContent();
    // A block in the copy buffer for the pastes.
    mouse(TMouseButton::mbLeft, {2, 3}, {5, 6});
    f.N3->userClick();
    f.history.clear();
  }

  // The files the open dialogs offer: all zones and one zone saved from a
  // pattern of their own, a frame file and a channel list.
  void offerFiles() {
    f.project.fillCells(0, 0, 7, 0, 28, 0x00ABCDEF);
    f.project.fillCells(4, 2, 3, 6, 7, 0x00123456);
    setGridFrameTime(f.project, 0, 7, 3, TimeUnit::Seconds);
    folder.write("offered.Aled", "");
    f.BitBtn6->userClick();
    std::filesystem::rename(folder.file("saved.Aled"), folder.file("offered.Aled"));
    f.BitBtn8->userClick();
    std::filesystem::rename(folder.file("saved.led"), folder.file("offered.led"));
    folder.write("offered.Dat", std::string(6144 * 3, '\x22'));
    folder.write("offered.txt", "2\n1\n0\n4\n");
    f.ClearAllZones();
  }

  void someContent() {
    f.project.fillCells(0, 0, 6, 0, 12, 0x0000FF);
    setGridCell(f.project, 0, 20, 25, 0xFF0000);
    setGridCell(f.project, 1, 4, 4, 0x00FF00);
    setGridFrameTime(f.project, 0, 5, 9, TimeUnit::Seconds);
    f.editor.paintColour = 0x00FF00;
    f.editor.toolColour = 0xFF00FF;
  }

  // Does the action and checks the rule; records the name when the project changed.
  void act(const std::string& name, const std::function<void()>& action) {
    SCOPED_TRACE(name);
    const ProjectContent before = contentOf(f.project);
    const std::size_t steps = f.history.undoCount();
    action();
    const ProjectContent after = contentOf(f.project);
    // An exchange with the controller started by the action ends (no port
    // answers) and gives the panels back before the next action.
    clock.advance(15000);
    if (after == before) {
      EXPECT_EQ(f.history.undoCount(), steps) << "a step kept for no change";
      return;
    }
    changers.insert(name);
    ASSERT_EQ(f.history.undoCount(), steps + 1) << "changed the project without one undo step";
    ASSERT_TRUE(f.history.undo());
    EXPECT_EQ(contentOf(f.project), before) << "undo did not restore the project";
    ASSERT_TRUE(f.history.redo());
    EXPECT_EQ(contentOf(f.project), after) << "redo did not restore the change";
  }

  // A number typed into a box, then the box left: the edit ends.
  template <class Box>
  static void typeAndLeave(Box& box) {
    box.userSetText("3");
    box.userExit();
  }

  // One user action per control, chosen by its kind.
  void work(TComponent& c) {
    if (&c == f.ComboBox6) return;  // a model change replaces the project: tested on its own
    if (&c == f.N13 || &c == f.N14) return;  // undo and redo themselves
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) return act(c.name(), [item] { item->userClick(); });
    if (&c == f.TimeComb2) {  // a pick from the hold-time list, opened by a click on a time value
      return act(c.name(), [&] {
        mouse(TMouseButton::mbLeft, {4, 1}, {4, 1});
        f.TimeComb2->userSelect((f.TimeComb2->itemIndex() + 2) % f.TimeComb2->itemCount());
      });
    }
    if (auto* list = dynamic_cast<TComboBox*>(&c)) {
      if (list->itemCount() > 1) return act(c.name(), [list] { list->userSelect((list->itemIndex() + 2) % list->itemCount()); });
      return act(c.name(), [list] { typeAndLeave(*list); });
    }
    if (auto* edit = dynamic_cast<TCustomEdit*>(&c)) return act(c.name(), [edit] { typeAndLeave(*edit); });
    if (auto* tabs = dynamic_cast<TTabControl*>(&c)) return act(c.name(), [tabs] { tabs->userSelectTab(1); });
    if (dynamic_cast<TStringGrid*>(&c)) return workGrid();
    if (auto* control = dynamic_cast<TControl*>(&c)) {
      act(c.name() + " click", [control] { control->userClick(); });
      act(c.name() + " mouse", [control] {
        control->userMouseDown(TMouseButton::mbLeft, 0, 2, 2);
        control->userMouseUp(TMouseButton::mbLeft, 0, 2, 2);
      });
    }
  }

  TPoint centre(int column, int row) const {
    const TRect r = f.StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void mouse(TMouseButton button, TPoint from, TPoint to) {
    const TPoint a = centre(from.x, from.y), b = centre(to.x, to.y);
    f.StringGrid1->userMouseDown(button, 0, a.x, a.y);
    f.StringGrid1->userMouseMove(0, b.x, b.y);
    f.StringGrid1->userMouseUp(button, 0, b.x, b.y);
  }
  void workGrid() {
    const auto left = TMouseButton::mbLeft, right = TMouseButton::mbRight;
    act("grid: paint", [&] { mouse(left, {20, 12}, {20, 12}); });
    act("grid: erase", [&] { mouse(left, {3, 3}, {3, 3}); });
    act("grid: time value", [&] { mouse(left, {4, 1}, {4, 1}); });
    act("grid: time unit", [&] { mouse(left, {4, 2}, {4, 2}); });
    // The last of these decides what the menu's commands act on: a dragged
    // block (copy, paste, fill) in the first round, a right-clicked cell
    // (insert and delete a frame) in the second.
    const auto drag = [&] { act("grid: drag", [&] { mouse(left, {3, 4}, {8, 8}); }); };
    const auto anchor = [&] { act("grid: anchor", [&] { mouse(right, {6, 5}, {6, 5}); }); };
    if (round == 0) anchor(), drag();
    else drag(), anchor();
  }

  std::unique_ptr<TForm2> startWindow() {
    prepareApplication(app);
    return createMainForm(app, FormEnvironment{exeDir.path().string(), startDir.path().string(), "", ""});
  }

  // The controls in creation order, those inside others included.
  static void collect(TComponent& owner, std::vector<TComponent*>& out) {
    for (TComponent* c : owner.components()) {
      out.push_back(c);
      collect(*c, out);
    }
  }

  TempDir exeDir, startDir, folder;
  VirtualClock clock;
  WillingDialogs dialogs{folder};
  Application app{clock, dialogs};
  std::unique_ptr<TForm2> form{startWindow()};
  TForm2& f = *form;
  std::set<std::string> changers;
  int round = 0;
};

TEST_F(EveryEdit, EveryControlThatChangesTheProjectMakesOneUndoStep) {
  // Twice: boxes opened and values typed in the first round feed the second.
  for (round = 0; round < 2; ++round) {
    // Collected again before each action: a lamp count change replaces the preview lamps.
    for (std::size_t i = 0;; ++i) {
      std::vector<TComponent*> all;
      collect(f, all);
      if (i >= all.size()) break;
      work(*all[i]);
      if (HasFatalFailure()) return;
    }
    someContent();
  }
  // The walk reached the edits, so the rule above was tested on them.
  for (const char* name : {"N1", "N2", "N5", "N6", "N7", "Button7 click", "Button8 click", "Button12 click",
                           "Button18 click", "BitBtn3 click", "BitBtn10 click", "BitBtn4 click", "BitBtn9 click", "BitBtn11 click",
                           "BitBtn15 click", "RadioButton1 click", "Edit6", "ComboBox11", "time2", "TimeComb",
                           "TimeComb2", "grid: paint", "grid: erase"})
    EXPECT_TRUE(changers.count(name)) << name << " changed nothing in the walk";
}

// Inserting or deleting a frame moves every later cell of the zone; the
// step keeps the move and the one column pushed out, not the moved cells.
TEST_F(EveryEdit, AFrameInsertedOrDeletedFromTheMenuKeepsOneColumn) {
  const int lastColumn = frameColumns(f.project) - 1;
  ASSERT_GT(lastColumn, 1000);
  for (int row = 3; row < 23; ++row)
    for (int column = 2; column <= lastColumn; ++column) setGridCell(f.project, 0, row, column, row * 4099 + column);
  f.history.clear();
  std::size_t steps = 0;
  for (TMenuItem* item : {f.N1, f.N2}) {
    act(item->name(), [&] {
      mouse(TMouseButton::mbRight, {6, 5}, {6, 5});
      item->userClick();
    });
    EXPECT_LT(f.history.bytesKept(), ++steps * 2048u) << "far less than the " << 20 * lastColumn << " moved cells";
  }
  EXPECT_EQ(changers.size(), 2u);
}

TEST_F(EveryEdit, AModelChangeIsNoEditAndClearsTheHistory) {
  act("paint", [&] { mouse(TMouseButton::mbLeft, {20, 12}, {20, 12}); });
  ASSERT_TRUE(f.history.canUndo());
  f.ComboBox6->userSelect(2);
  EXPECT_FALSE(f.history.canUndo());
  EXPECT_FALSE(f.history.canRedo());
}

}  // namespace
}  // namespace hl::test
