// What the grid is asked to paint again after the user's edits: the cells
// and time headings an edit changed, cut down to the view, or the whole view
// where everything may have changed.
#include <functional>

#include "grid_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

using Mouse = TMouseButton;

// These tests measure what the grid is asked to repaint after an edit by draining the grid's
// pending repaint before the action and taking it again after. An edit can ask for a list of cell
// rectangles or for the whole view. cellsOf also expects the request not to be the whole view. The
// expected rectangles come from the cells, blocks or time headings an edit changed, clipped to
// what is in view.
class GridRepaintAfterEdits : public GridWindow {
 protected:
  // What action asked the grid to paint, from nothing pending.
  TGridRepaint repaintOf(const std::function<void()>& action) {
    // Drains whatever earlier steps left pending, so the result holds only this action's request.
    f.StringGrid1->takePendingRepaint();
    action();
    return f.StringGrid1->takePendingRepaint();
  }
  std::vector<TGridRect> cellsOf(const std::function<void()>& action) {
    const TGridRepaint asked = repaintOf(action);
    EXPECT_FALSE(asked.whole);
    return asked.cells;
  }
  static TGridRect one(int column, int row) { return {column, row, column, row}; }
  // The last frame column with cells in view.
  int lastColumnInView() const {
    int column = f.StringGrid1->leftCol();
    while (f.StringGrid1->cellRect(column + 1, kFirstChannelRow) != TRect{}) ++column;
    return column;
  }
  static constexpr int kLastRow = 22;  // 20 lamps
};

TEST_F(GridRepaintAfterEdits, AClickPaintsTheClickedCellOnly) {
  dialogs.queueColor(kRed);
  // The second click erases the cell and asks for the same single-cell rectangle.
  EXPECT_EQ(cellsOf([&] { click(5, 6); }), std::vector<TGridRect>{one(5, 6)});
  ASSERT_EQ(at(5, 6), kRed);
  EXPECT_EQ(cellsOf([&] { click(5, 6); }), std::vector<TGridRect>{one(5, 6)}) << "and erasing it";
  ASSERT_EQ(at(5, 6), 0);
}

TEST_F(GridRepaintAfterEdits, ADragOutlinesTheEdgesAndAFillPaintsTheBlock) {
  // Outline strips are asked for in the order top edge, bottom edge, left column, right column,
  // each one cell thick.
  const std::vector<TGridRect> edges{{3, 4, 6, 4}, {3, 8, 6, 8}, {3, 4, 3, 8}, {6, 4, 6, 8}};
  EXPECT_EQ(cellsOf([&] { drag({3, 4}, {6, 8}); }), edges);
  EXPECT_EQ(cellsOf([&] { choose(f.N4); }), (std::vector<TGridRect>{{3, 4, 6, 8}}));
  EXPECT_EQ(at(6, 8), kWhite);
  // The next press repaints the same four edges to remove the outline.
  EXPECT_EQ(cellsOf([&] { press(Mouse::mbLeft, centre(10, 10)); }), edges) << "the next press drops the outline";
}

TEST_F(GridRepaintAfterEdits, ABlockLargerThanTheViewPaintsTheCellsInView) {
  f.editor.toolColour = kBlue;
  click(5, 7, Mouse::mbRight);
  choose(f.N10);
  // The fill runs to the last frame column, but the repaint stops at the last column in view.
  EXPECT_EQ(cellsOf([&] { f.Button8->userClick(); }), (std::vector<TGridRect>{{5, 7, lastColumnInView(), kLastRow}}));
  EXPECT_EQ(at(frameColumns(f.project) - 1, kLastRow), kBlue);
}

TEST_F(GridRepaintAfterEdits, ATypedLevelPaintsItsCell) {
  f.ComboBox6->userSelect(10);  // zones 1 to 5 hold brightness levels
  click(4, 3);
  ASSERT_TRUE(f.HYEdit->visible());
  EXPECT_EQ(cellsOf([&] {
              f.HYEdit->userType("42");
              f.HYEdit->userKeyPress(VK_RETURN);
            }),
            std::vector<TGridRect>{one(4, 3)});
  EXPECT_EQ(at(4, 3), 42);
}

// Both lists ask to repaint one rectangle covering the value row and unit row of frame 5.
TEST_F(GridRepaintAfterEdits, ATimeChangePaintsTheTimeHeadingsOfItsFrame) {
  const std::vector<TGridRect> headings{{5, kTimeValueRow, 5, kTimeUnitRow}};
  click(5, kTimeUnitRow);
  ASSERT_TRUE(f.TimeComb->visible());
  EXPECT_EQ(cellsOf([&] { f.TimeComb->userSelect(2); }), headings);
  click(5, kTimeValueRow);
  ASSERT_TRUE(f.TimeComb2->visible());
  EXPECT_EQ(cellsOf([&] { f.TimeComb2->userSelect(10); }), headings);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).unit, 2);
}

// The covered check tests each moved cell, both where it was and where it went, against every
// rectangle asked for. No rectangle starts left of column 7, so column 3's frame is not repainted.
TEST_F(GridRepaintAfterEdits, InsertingAFramePaintsOnlyFramesFromItsColumnOn) {
  put(3, 5, kBlue);
  put(7, 5, kRed);
  put(9, 12, kGreen);
  click(7, 5, Mouse::mbRight);
  const std::vector<TGridRect> cells = cellsOf([&] { choose(f.N1); });
  ASSERT_EQ(at(8, 5), kRed);
  ASSERT_EQ(at(10, 12), kGreen);
  auto covered = [&](int column, int row) {
    for (const TGridRect& b : cells)
      if (column >= b.left && column <= b.right && row >= b.top && row <= b.bottom) return true;
    return false;
  };
  for (const TPoint moved : {TPoint{7, 5}, TPoint{8, 5}, TPoint{9, 12}, TPoint{10, 12}})
    EXPECT_TRUE(covered(moved.x, moved.y)) << moved.x << "," << moved.y;
  for (const TGridRect& block : cells) EXPECT_GE(block.left, 7) << "frames left of it stay";
}

// Copying a block and leaving an editor that is not open change nothing, so nothing is asked for.
TEST_F(GridRepaintAfterEdits, AnEditThatChangesNothingPaintsNothing) {
  drag({3, 4}, {6, 8});
  EXPECT_TRUE(repaintOf([&] { choose(f.N3); }).empty()) << "a copy";
  EXPECT_TRUE(repaintOf([&] { f.HYEdit->userMouseLeave(); }).empty()) << "a level editor that is not open";
}

// Both clearing the zone and switching to another tab ask for the whole view.
TEST_F(GridRepaintAfterEdits, ClearingAndSwitchingZonesRepaintTheWholeView) {
  put(5, 5, kRed);
  EXPECT_TRUE(repaintOf([&] { f.BitBtn10->userClick(); }).whole) << "clear the zone";
  EXPECT_TRUE(repaintOf([&] { f.TabControl1->userSelectTab(1); }).whole) << "another zone";
}

// Only one colour is queued, and only the first edit, the click, uses it. Undo (N13) and redo
// (N14) each repaint exactly what the edit painted, and after redo the red cell and the seconds
// unit are back.
TEST_F(GridRepaintAfterEdits, UndoAndRedoPaintWhatTheEditPainted) {
  struct Edit {
    const char* name;
    std::function<void()> act;
  };
  const Edit edits[] = {
      {"a clicked cell", [&] { click(5, 6); }},
      {"a frame's time", [&] {
         click(8, kTimeUnitRow);
         f.TimeComb->userSelect(2);
       }},
  };
  dialogs.queueColor(kRed);
  for (const Edit& edit : edits) {
    const std::vector<TGridRect> painted = cellsOf(edit.act);
    ASSERT_FALSE(painted.empty()) << edit.name;
    EXPECT_EQ(cellsOf([&] { choose(f.N13); }), painted) << edit.name << " undone";
    EXPECT_EQ(cellsOf([&] { choose(f.N14); }), painted) << edit.name << " redone";
  }
  EXPECT_EQ(at(5, 6), kRed);
  EXPECT_EQ(gridFrameTime(f.project, 0, 8).unit, 2);
}

// Undoing while another tab is shown switches back to zone 0, so the whole view is repainted and
// the red at 5,6 is undone.
TEST_F(GridRepaintAfterEdits, UndoOfAnotherZoneShowsItWhole) {
  dialogs.queueColor(kRed);
  click(5, 6);
  f.TabControl1->userSelectTab(1);
  EXPECT_TRUE(repaintOf([&] { choose(f.N13); }).whole);
  EXPECT_EQ(f.editor.zone, 0);
  EXPECT_EQ(at(5, 6), 0);
}

}  // namespace
}  // namespace hl::test
