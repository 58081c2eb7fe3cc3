// Asking the grid to paint some cells again: the blocks are cut down to the
// cells in view, map to the pixels they and their spill cover, and a paint
// of that area draws every cell whose drawing reaches into it.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/grid.h"
#include "platform/recording_canvas.h"
#include "toolkit_fixture.h"

namespace hl::test {
namespace {

// 300 x 200 pixels; columns 0..1 and rows 0..2 fixed; cells 15 x 15 with a
// one-pixel line, so 16 pixels apart; scrolled to column 100, row 20.
struct GridRepaint : ToolkitFixture, ::testing::Test {
  TStringGrid* grid = add<TStringGrid>("grid");
  int repaintsAsked = 0;
  GridRepaint() {
    grid->setBounds(0, 0, 300, 200);
    grid->setDefaultColWidth(15);
    grid->setDefaultRowHeight(15);
    grid->setColCount(1000);
    grid->setRowCount(100);
    grid->setFixedCols(2);
    grid->setFixedRows(3);
    grid->setLeftCol(100);
    grid->setTopRow(20);
    grid->takePendingRepaint();
    grid->setListener([this](TComponent&, Change what) { repaintsAsked += what == Change::Repaint; });
  }
  // The fixture's controls outlive the members this class adds: the
  // counter must not be reached while they are torn down.
  ~GridRepaint() override { grid->setListener(nullptr); }
  // Last column and row whose cells start inside the view.
  static constexpr int kLastCol = 100 + (300 - 2 * 16 - 1) / 16, kLastRow = 20 + (200 - 3 * 16 - 1) / 16;
};

TEST_F(GridRepaint, BlocksAreCutDownToTheCellsInView) {
  const struct {
    const char* what;
    TGridRect asked;
    std::vector<TGridRect> kept;
  } cases[] = {
      {"one cell in view", {105, 25, 105, 25}, {{105, 25, 105, 25}}},
      {"scrolled out to the left and up", {90, 10, 102, 22}, {{100, 20, 102, 22}}},
      {"beyond the right and bottom edges", {110, 25, 5000, 500}, {{110, 25, kLastCol, kLastRow}}},
      {"fixed and scrolled columns", {0, 25, 103, 25}, {{0, 25, 103, 25}}},
      {"fixed and hidden columns", {1, 25, 50, 25}, {{1, 25, 1, 25}}},
      {"a heading row over hidden columns to shown ones", {50, 1, 101, 2}, {{100, 1, 101, 2}}},
      {"wholly scrolled out", {10, 25, 99, 25}, {}},
      {"wholly beyond the right edge", {kLastCol + 1, 25, 900, 25}, {}},
      {"outside the grid", {-5, -5, -1, -1}, {}},
  };
  for (const auto& c : cases) {
    grid->takePendingRepaint();
    repaintsAsked = 0;
    grid->invalidateCells(c.asked);
    EXPECT_EQ(grid->pendingRepaint().cells, c.kept) << c.what;
    EXPECT_FALSE(grid->pendingRepaint().whole) << c.what;
    EXPECT_EQ(repaintsAsked, c.kept.empty() ? 0 : 1) << c.what;
  }
}

TEST_F(GridRepaint, TheWholeViewTakesOverFromBlocks) {
  grid->invalidateCells({105, 25, 105, 25});
  grid->invalidate();
  EXPECT_TRUE(grid->pendingRepaint().whole);
  EXPECT_TRUE(grid->pendingRepaint().cells.empty());
  grid->invalidateCells({106, 25, 106, 25});
  EXPECT_TRUE(grid->pendingRepaint().cells.empty()) << "already painted whole";

  const TGridRepaint taken = grid->takePendingRepaint();
  EXPECT_TRUE(taken.whole);
  EXPECT_TRUE(grid->pendingRepaint().empty());

  grid->setLeftCol(101);
  EXPECT_TRUE(grid->pendingRepaint().whole) << "scrolling moves every cell";
}

TEST_F(GridRepaint, ManyBlocksBecomeTheWholeView) {
  for (int i = 0; i < 200; ++i) grid->invalidateCells({100 + i % 10, 20 + i / 10 % 8, 100 + i % 10, 20 + i / 10 % 8});
  EXPECT_TRUE(grid->pendingRepaint().whole);
  EXPECT_TRUE(grid->pendingRepaint().cells.empty());
}

TEST_F(GridRepaint, ABlockCoversItsCellsTheirLinesAndTheSpill) {
  const TRect cell = grid->cellRect(105, 25);
  EXPECT_EQ(grid->pixelsOfCells({105, 25, 105, 25}), (TRect{cell.left - 1, cell.top - 1, cell.right + 1, cell.bottom + 1}));
  grid->setPaintSpill(4);
  EXPECT_EQ(grid->pixelsOfCells({105, 25, 105, 25}), (TRect{cell.left - 5, cell.top - 5, cell.right + 5, cell.bottom + 5}));
  const TRect last = grid->cellRect(kLastCol, kLastRow);
  EXPECT_EQ(grid->pixelsOfCells({105, 25, 2000, 2000}), (TRect{cell.left - 5, cell.top - 5, 300, 200}))
      << "never beyond the client area";
  EXPECT_GT(last.right + 5, 300);
  EXPECT_EQ(grid->pixelsOfCells({0, 0, 0, 0}), (TRect{0, 0, 15 + 5, 15 + 5}));
  EXPECT_EQ(grid->pixelsOfCells({10, 25, 99, 25}), TRect{}) << "nothing in view";
}

TEST_F(GridRepaint, APaintOfAnAreaReachesTheCellsWhoseDrawingSpillsIntoIt) {
  std::vector<std::pair<int, int>> drawn;
  grid->OnDrawCell = [&](TObject*, int col, int row, const TRect&, unsigned) { drawn.emplace_back(col, row); };
  RecordingCanvas canvas;
  const TRect cell = grid->cellRect(105, 25);

  grid->paintReaching(canvas, cell);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{105, 25}})) << "no spill: the cell alone";

  // A spill of 4 pixels reaches from the neighbours into the cell and the
  // line around it, not from two cells away; rows in order, left to right.
  grid->setPaintSpill(4);
  drawn.clear();
  grid->paintReaching(canvas, grid->pixelsOfCells({105, 25, 105, 25}));
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{104, 24}, {105, 24}, {106, 24}, {104, 25}, {105, 25}, {106, 25},
                                                     {104, 26}, {105, 26}, {106, 26}}));
  drawn.clear();
  grid->paint(canvas, cell);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{105, 25}})) << "a plain paint asks for the cells it meets";
}

}  // namespace
}  // namespace hl::test
