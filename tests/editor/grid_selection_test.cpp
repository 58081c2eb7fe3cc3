// The outline of the grid's selection: which cell edges it runs along, and
// how a drag starts, follows the pointer and ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/grid_selection.h"
#include "platform/recording_canvas.h"
#include "platform/toolkit_fixture.h"

namespace hl {
namespace {

using Op = RecordingCanvas::Op;
// A 15 by 15 pixel cell, the size the Drag fixture gives its columns and rows.
constexpr TRect kCell{100, 50, 115, 65};
// Columns 4 to 6 and rows 10 to 12: CellBlock holds first and last column, then first and last
// row, as the drag and anchor tests below show.
const CellBlock kBlock{4, 6, 10, 12};

struct EdgeCase {
  int column, row;
  int strips;  // one white and one black strip per edge on the block's border
};

class OutlineEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(OutlineEdges, RunAlongTheBordersOfTheBlockOnly) {
  const EdgeCase& c = GetParam();
  RecordingCanvas canvas;
  drawBlockOutline(canvas, kBlock, c.column, c.row, kCell);
  // Every record must be a strip, so the count alone says how many edges of the cell were drawn.
  ASSERT_EQ(static_cast<int>(canvas.records().size()), c.strips);
  for (const auto& r : canvas.records()) {
    EXPECT_EQ(r.op, Op::FillRect);
    EXPECT_TRUE(r.brush == clWhite || r.brush == clBlack);
    EXPECT_GE(r.rect.left, kCell.left) << "inside the cell, so neighbours keep it";
    EXPECT_GE(r.rect.top, kCell.top);
    EXPECT_LE(r.rect.right, kCell.right);
    EXPECT_LE(r.rect.bottom, kCell.bottom);
  }
  // The white strips come last: where edges meet, white crosses black.
  if (c.strips > 0) EXPECT_EQ(canvas.records().back().brush, clWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, OutlineEdges,
    ::testing::Values(EdgeCase{4, 10, 4},   // top-left corner: two edges
                      EdgeCase{5, 10, 2},   // top edge
                      EdgeCase{5, 11, 0},   // inside
                      EdgeCase{6, 12, 4},   // bottom-right corner
                      EdgeCase{3, 10, 0},   // outside
                      EdgeCase{6, 13, 0}));

TEST(OutlineEdges, OneCellIsOutlinedAllRound) {
  RecordingCanvas canvas;
  // A block of column 7 and row 9 alone has all four edges on its border, so eight strips.
  drawBlockOutline(canvas, CellBlock{7, 7, 9, 9}, 7, 9, kCell);
  EXPECT_EQ(canvas.records().size(), 8u);
}

TEST(BlockBetween, SpansBothCellsInAnyOrderAndNeedsBothInTheGrid) {
  EXPECT_EQ(blockBetween({6, 12}, {4, 10}), kBlock);
  EXPECT_EQ(blockBetween({4, 12}, {6, 10}), kBlock);
  // A negative column is outside the grid, so no block comes back.
  EXPECT_FALSE(blockBetween({-1, 12}, {4, 10}).has_value());
}

struct Drag : test::ToolkitFixture, ::testing::Test {
  TStringGrid* grid = add<TStringGrid>("grid");
  GridSelection selection;
  Drag() {
    // Fifty columns of 15 pixels are wider than the 400-pixel grid, which leaves room to scroll in
    // the last test.
    grid->setBounds(0, 0, 400, 300);
    grid->setColCount(50);
    grid->setRowCount(40);
    grid->setDefaultColWidth(15);
    grid->setDefaultRowHeight(15);
  }
  // Screen point of the middle of a cell.
  TPoint at(int column, int row) const {
    const TRect r = grid->cellRect(column, row);
    // cellRect is in the grid's client coordinates while the drag functions take screen points, so
    // the centre is converted.
    return grid->clientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  // With the default anchor at column 2, row 3, an anchor outline differs from every block these
  // tests drag.
  std::optional<CellBlock> outline(TPoint start, TPoint end, TPoint anchor = {2, 3}) const {
    return outlinedBlock(selection, *grid, start, end, anchor);
  }
};

TEST_F(Drag, TheBlockFollowsThePointerOnceItLeavesTheFirstCellAndStaysAfterwards) {
  const TPoint start = at(4, 5);
  beginDrag(selection, start);
  EXPECT_FALSE(outline(start, start)) << "a press alone outlines nothing";
  // ssLeft says the left button is still down; a pointer still in the pressed cell has nothing new
  // to paint.
  EXPECT_FALSE(trackDrag(selection, *grid, start, start, ssLeft));
  EXPECT_TRUE(trackDrag(selection, *grid, start, at(6, 7), ssLeft)) << "a new cell: paint again";
  EXPECT_EQ(outline(start, start), (CellBlock{4, 6, 5, 7}));
  EXPECT_FALSE(trackDrag(selection, *grid, start, at(6, 7), ssLeft)) << "the same cell: nothing to paint";
  // Ending as a block keeps the dragged block; the end point later passed to outline no longer
  // changes it.
  endDrag(selection, SelectionKind::Block);
  EXPECT_EQ(outline(start, at(6, 7)), (CellBlock{4, 6, 5, 7}));
  // A shift state of 0 after the release tracks nothing, so the block stays at columns 4 to 6,
  // rows 5 to 7.
  EXPECT_FALSE(trackDrag(selection, *grid, start, at(9, 9), 0)) << "no drag after the release";
  EXPECT_EQ(outline(start, at(6, 7)), (CellBlock{4, 6, 5, 7}));
  beginDrag(selection, at(8, 8));
  EXPECT_FALSE(outline(at(8, 8), at(6, 7))) << "the next press drops it";
}

TEST_F(Drag, AReleaseTheGridNeverHeardOfEndsTheDrag) {
  const TPoint start = at(4, 5);
  beginDrag(selection, start);
  trackDrag(selection, *grid, start, at(6, 7), ssLeft);
  // The grid missed the release, so a move with no button down ends the drag itself and asks for a
  // repaint to take the outline away.
  EXPECT_TRUE(trackDrag(selection, *grid, start, at(8, 9), 0)) << "the outline goes";
  EXPECT_FALSE(selection.dragging);
  EXPECT_FALSE(outline(start, start));
}

TEST_F(Drag, TheAnchorIsOutlinedAsOneCell) {
  endDrag(selection, SelectionKind::Anchor);
  // An anchor selection outlines the anchor cell passed in, column 9, row 8, and ignores both drag
  // points.
  EXPECT_EQ(outline(at(4, 5), at(4, 5), {9, 8}), (CellBlock{9, 9, 8, 8}));
}

TEST_F(Drag, AScrolledGridOutlinesTheCellsNowUnderTheDragPoints) {
  const TPoint start = at(4, 5), end = at(6, 7);
  endDrag(selection, SelectionKind::Block);
  // After scrolling two columns, the points that were over columns 4 and 6 are over 6 and 8; the
  // rows do not move.
  grid->setLeftCol(grid->leftCol() + 2);
  EXPECT_EQ(outline(start, end), (CellBlock{6, 8, 5, 7})) << "what the block commands would take";
}

}  // namespace
}  // namespace hl
