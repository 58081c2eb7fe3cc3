// The selection the grid shows: a dragged block outlined while dragging and
// kept until the next click, the anchor of a right click, and the shortcut
// keys that act on it as the block menu does.
#include <set>
#include <utility>

#include "grid_fixture.h"
#include "platform/recording_canvas.h"

namespace hl::test {
namespace {

using Mouse = TMouseButton;
using Cell = std::pair<int, int>;

// These tests check the selection the grid draws and the shortcut keys. They paint cells into a
// RecordingCanvas and collect the cells whose drawing includes a one-pixel white fill, which is
// taken as outline. Those sets are compared with border, the ring of cells around a block.
// Held-button moves use moveHeld, and keys go to the window through shortCut or userShortCut,
// whose result says whether the key was taken.
class GridSelectionTest : public GridWindow {
 protected:
  // Cells of the view whose painting draws outline strips (one-pixel white fills).
  std::set<Cell> outlinedCells() {
    std::set<Cell> cells;
    // Only rows 3 to 14 and columns 2 to 14 are painted, so outlines outside that range are not
    // seen.
    for (int row = 3; row < 15; ++row)
      for (int column = 2; column < 15; ++column) {
        RecordingCanvas canvas;
        f.StringGrid1->paint(canvas, f.StringGrid1->cellRect(column, row));
        for (const auto& r : canvas.records())
          if (r.op == RecordingCanvas::Op::FillRect && r.brush == clWhite && (r.rect.width() == 1 || r.rect.height() == 1))
            cells.insert({column, row});
      }
    return cells;
  }
  // Border holds every cell on the edge of c0..c1 by r0..r1, with corners counted once.
  static std::set<Cell> border(int c0, int r0, int c1, int r1) {
    std::set<Cell> cells;
    for (int c = c0; c <= c1; ++c)
      for (int r = r0; r <= r1; ++r)
        if (c == c0 || c == c1 || r == r0 || r == r1) cells.insert({c, r});
    return cells;
  }
  void moveHeld(int column, int row) {
    const TPoint p = centre(column, row);
    // Moves with ssLeft as the shift state, so the grid sees the left button as held.
    f.StringGrid1->userMouseMove(ssLeft, p.x, p.y);
  }
  void shortCut(int key, TShiftState shift) { f.userShortCut(shortCutOf(key, shift)); }
};

TEST_F(GridSelectionTest, ADragIsOutlinedWhileItRunsAndUntilTheNextClick) {
  press(Mouse::mbLeft, centre(4, 5));
  // A press with no move yet draws no outline.
  EXPECT_TRUE(outlinedCells().empty()) << "a press alone is a click so far";
  moveHeld(6, 7);
  EXPECT_EQ(outlinedCells(), border(4, 5, 6, 7));
  moveHeld(8, 9);
  EXPECT_EQ(outlinedCells(), border(4, 5, 8, 9)) << "the outline follows the pointer";
  release(Mouse::mbLeft, centre(8, 9));
  EXPECT_EQ(outlinedCells(), border(4, 5, 8, 9)) << "kept while the menu is open and after";
  dialogs.queueColor(std::nullopt);
  click(12, 12);
  EXPECT_TRUE(outlinedCells().empty()) << "the next click drops it";
}

TEST_F(GridSelectionTest, ARightClickOutlinesTheAnchorCell) {
  click(7, 8, Mouse::mbRight);
  EXPECT_EQ(f.editor.anchorCell, (TPoint{7, 8}));
  EXPECT_EQ(outlinedCells(), (std::set<Cell>{{7, 8}}));
  click(7, 8, Mouse::mbMiddle);
  // A middle click drops the anchor's outline.
  EXPECT_TRUE(outlinedCells().empty());
}

// Releasing over time row 1 opens the value list instead of keeping the dragged block outlined.
TEST_F(GridSelectionTest, ReleasingOverTheTimeRowsKeepsNoBlock) {
  press(Mouse::mbLeft, centre(4, 5));
  moveHeld(6, 7);
  release(Mouse::mbLeft, centre(6, 1));
  EXPECT_TRUE(f.TimeComb2->visible());
  EXPECT_TRUE(outlinedCells().empty());
}

// Cut carries both Ctrl+X and Delete, while copy and paste each carry one key.
TEST_F(GridSelectionTest, TheMenuShowsTheKeysOfCopyCutAndPaste) {
  EXPECT_EQ(f.N3->shortCuts(), (std::vector<TShortCut>{shortCutOf('C', ssCtrl)}));
  EXPECT_EQ(f.N6->shortCuts(), (std::vector<TShortCut>{shortCutOf('X', ssCtrl), shortCutOf(VK_DELETE, 0)}));
  EXPECT_EQ(f.N5->shortCuts(), (std::vector<TShortCut>{shortCutOf('V', ssCtrl)}));
}

// The keys act like the menu items: Ctrl+C copies the outlined block, the right click sets the
// anchor for Ctrl+V, and Ctrl+X and Delete clear the block they act on. None of these raises an
// error box.
TEST_F(GridSelectionTest, KeysCopyCutPasteAndClearTheOutlinedBlockAsTheMenuDoes) {
  put(4, 5, kRed);
  put(5, 6, kGreen);
  f.StringGrid1->setFocus();
  drag({4, 5}, {5, 6});
  shortCut('C', ssCtrl);
  click(9, 10, Mouse::mbRight);  // the anchor where a paste goes
  shortCut('V', ssCtrl);
  EXPECT_EQ(at(9, 10), kRed);
  EXPECT_EQ(at(10, 11), kGreen);
  EXPECT_EQ(at(4, 5), kRed) << "a copy leaves the block";

  drag({4, 5}, {5, 6});
  shortCut('X', ssCtrl);
  EXPECT_EQ(at(4, 5), 0);
  EXPECT_EQ(at(5, 6), 0);
  put(12, 12, kBlue);
  drag({11, 11}, {12, 12});
  shortCut(VK_DELETE, 0);
  EXPECT_EQ(at(12, 12), 0) << "Delete clears as the menu's delete does";
  EXPECT_EQ(errorBoxes(), 0u);
}

// A key is refused, and leaves the cell as it is, while Edit6 holds the focus or once a click has
// dropped the outline.
TEST_F(GridSelectionTest, BlockKeysNeedTheGridsFocusAndAShownSelection) {
  put(4, 5, kRed);
  f.StringGrid1->setFocus();
  drag({4, 5}, {5, 6});
  f.Edit6->setFocus();
  EXPECT_FALSE(f.userShortCut(shortCutOf(VK_DELETE, 0))) << "Delete is the text box's";
  EXPECT_EQ(at(4, 5), kRed);
  f.StringGrid1->setFocus();
  dialogs.queueColor(std::nullopt);
  click(12, 12);  // no selection shown any more
  EXPECT_FALSE(f.userShortCut(shortCutOf(VK_DELETE, 0)));
  EXPECT_EQ(at(4, 5), kRed);
}

// Ctrl+S and Ctrl+O are taken even with Edit6 focused. Each shows one dialog whose filter holds
// the same file pattern. With BitBtn6 disabled, Ctrl+S is refused and no second save dialog opens.
TEST_F(GridSelectionTest, CtrlSAndCtrlOSaveAndOpenAllZonesFromAnywhere) {
  put(3, 3, kRed);  // something to save
  f.Edit6->setFocus();
  dialogs.queueSaveFile(std::nullopt);
  EXPECT_TRUE(f.userShortCut(shortCutOf('S', ssCtrl)));
  dialogs.queueOpenFile(std::nullopt);
  EXPECT_TRUE(f.userShortCut(shortCutOf('O', ssCtrl)));
  // The dialogs of "全区保存" and "导全区花样": all-zones files.
  const auto saves = dialogs.shownOf(ScriptedDialogHost::Kind::SaveDialog);
  const auto opens = dialogs.shownOf(ScriptedDialogHost::Kind::OpenDialog);
  ASSERT_EQ(saves.size(), 1u);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_NE(saves[0].file.filter.find("*.Aled"), std::string::npos);
  EXPECT_NE(opens[0].file.filter.find("*.Aled"), std::string::npos);
  f.BitBtn6->setEnabled(false);
  EXPECT_FALSE(f.userShortCut(shortCutOf('S', ssCtrl))) << "not while the button cannot be clicked";
  EXPECT_EQ(dialogs.shownOf(ScriptedDialogHost::Kind::SaveDialog).size(), 1u);
}

}  // namespace
}  // namespace hl::test
