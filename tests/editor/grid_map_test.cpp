// The grid's layout over the model: grid rows and columns of lamps and
// frames, counted from 0 by the model and from 1 for the user, the heading
// cells that hold nothing, and blocks of grid cells as ranges of the store.
#include "editor/grid_map.h"

#include <gtest/gtest.h>

#include "editor/block_commands.h"
#include "support/project_content.h"

namespace hl::test {
namespace {

// Channel n sits on row kFirstChannelRow + n - 1; with a first channel row of 3, the typed
// 2147483647 lands on 2147483649, past what int holds.
TEST(GridNumbers, ChannelsAndFramesCountFromOneAtTheFirstChannelRowAndFrameColumn) {
  EXPECT_EQ(rowOfChannel(1), kFirstChannelRow);
  EXPECT_EQ(channelOfRow(kFirstChannelRow + 9), 10);
  EXPECT_EQ(columnOfFrame(1), kFirstFrameColumn);
  EXPECT_EQ(frameOfColumn(kFirstFrameColumn + 9), 10);
  EXPECT_EQ(rowOfChannel<long long>(2147483647), 2147483649LL) << "a wide type carries a typed number whole";
}

// A lamp is its channel minus 1, so lamp 9 shares channel 10's row, and the row limit is the row
// of the first lamp past the store.
TEST(GridNumbers, LampsAndFramesCountFromZeroAtTheSameRowAndColumn) {
  EXPECT_EQ(rowOfLamp(0), kFirstChannelRow);
  EXPECT_EQ(lampOfRow(rowOfChannel(10)), 9);
  EXPECT_EQ(columnOfFrameIndex(0), kFirstFrameColumn);
  EXPECT_EQ(frameIndexOfColumn(columnOfFrame(10)), 9);
  EXPECT_EQ(kGridRowLimit, rowOfLamp(kStoreLamps));
  EXPECT_EQ(kGridColumnLimit, columnOfFrameIndex(kStoreFrames));
}

// Grid size is the content plus its headings: 8 lamps and 3 heading rows give 11 rows, and 401
// frames and 2 heading columns give 403 columns.
TEST(GridNumbers, TheGridOfAPatternHasItsHeadingsBesideItsLampsAndFrames) {
  Project project;
  project.pattern.lampCount = 8;
  project.maxFrames = 401;
  EXPECT_EQ(gridRows(project), 11);
  EXPECT_EQ(frameColumns(project), 403);
  EXPECT_EQ(gridRowsOf(1), kFirstChannelRow + 1);
  EXPECT_EQ(gridColumnsOf(0), kFirstFrameColumn) << "no frames: the headings alone";
}

TEST(GridCells, AHeadingShowsNothingAndTakesNoWrite) {
  constexpr CellColor kRed = 0x0000FF;
  Project project;
  // The first channel row and first frame column map to lamp 0, frame 0.
  setGridCell(project, 1, kFirstChannelRow, kFirstFrameColumn, kRed);
  EXPECT_EQ(project.cell(1, 0, 0), kRed);
  EXPECT_EQ(gridCell(project, 1, kFirstChannelRow, kFirstFrameColumn), kRed);
  project.setFrameTime(1, 0, 5, TimeUnit::Seconds);
  EXPECT_EQ(gridFrameTime(project, 1, kFirstFrameColumn), (FrameTime{5, TimeUnit::Seconds}));

  const ProjectContent before = contentOf(project);
  const struct {
    int row, column;
  } outside[] = {{0, kFirstFrameColumn},     {kTimeUnitRow, kFirstFrameColumn}, {kFirstChannelRow, 1},
                 {kFirstChannelRow, 0},      {-1, kFirstFrameColumn},           {kFirstChannelRow, -1},
                 {kGridRowLimit, kFirstFrameColumn}, {kFirstChannelRow, kGridColumnLimit}};
  // Each position is a heading row or column, or lies outside the grid on either side: the write
  // is ignored and the read gives 0.
  for (const auto& c : outside) {
    setGridCell(project, 1, c.row, c.column, 7);
    EXPECT_EQ(gridCell(project, 1, c.row, c.column), 0) << c.row << "," << c.column;
  }
  EXPECT_EQ(contentOf(project), before) << "no heading write lands on a stored cell";
  // The columns before the first frame column and past the limit give the reset hold time.
  for (const int column : {kFirstFrameColumn - 1, 0, -1, kGridColumnLimit})
    EXPECT_EQ(gridFrameTime(project, 1, column), kResetFrameTime) << "column " << column;
}

// Rows 0 to 5 over columns 0 to 4 drop heading rows 0 to 2 and heading columns 0 to 1, leaving
// lamps 0 to 2 and frames 0 to 2; rows 4 to 9 become lamps 1 to 6 and columns 10 to 20 frames 8 to
// 18; anything past the store is clipped to its last lamp and frame.
TEST(CellRangeOfBlock, LeavesOutTheHeadingsAndWhatLiesPastTheStore) {
  const struct {
    int row0, row1, column0, column1;
    CellRange range;
    bool empty;
  } cases[] = {
      {kFirstChannelRow, kFirstChannelRow, kFirstFrameColumn, kFirstFrameColumn, {0, 0, 0, 0}, false},
      {0, 5, 0, 4, {0, 2, 0, 2}, false},
      {4, 9, 10, 20, {1, 6, 8, 18}, false},
      {kGridRowLimit - 2, kGridRowLimit + 40, kGridColumnLimit - 1, kGridColumnLimit + 900,
       {kStoreLamps - 2, kStoreLamps - 1, kStoreFrames - 1, kStoreFrames - 1}, false},
      {0, kTimeUnitRow, 0, 50, {}, true},              // heading rows only
      {0, 50, 0, kFirstFrameColumn - 1, {}, true},     // heading columns only
      {kGridRowLimit, kGridRowLimit + 3, 5, 9, {}, true},  // past the last lamp
      {9, 4, 5, 9, {}, true},                          // rows given the wrong way round
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rows " << c.row0 << ".." << c.row1 << " columns " << c.column0 << ".."
                                    << c.column1);
    const CellRange r = cellRangeOfBlock(c.row0, c.row1, c.column0, c.column1);
    // A range with no lamp or no frame is empty; its bounds are not checked.
    EXPECT_EQ(r.empty(), c.empty);
    if (c.empty) continue;
    EXPECT_EQ(r.lamp0, c.range.lamp0);
    EXPECT_EQ(r.lamp1, c.range.lamp1);
    EXPECT_EQ(r.frame0, c.range.frame0);
    EXPECT_EQ(r.frame1, c.range.frame1);
  }
}

TEST(GridBlocks, ABlockOverTheHeadingsCopiesThemAsZeroAndChangesOnlyItsCells) {
  Project project;
  project.fillCells(0, 0, 4, 0, 4, 0x0000FF);
  CopyBuffer buffer;
  // The fill turns lamps 0 to 2, frames 0 to 2 green; the rest of the blue 5 x 5 block, outside
  // the copied area, is left as it was.
  copyBlock(project, 0, {0, 0}, {columnOfFrameIndex(2), rowOfLamp(2)}, BlockAction::Fill, 0x00FF00, buffer);
  ASSERT_EQ(buffer.copyWidth(), 4);
  ASSERT_EQ(buffer.copyHeight(), 5);
  EXPECT_EQ(buffer.at(0, 0), 0u) << "a heading copies as 0";
  EXPECT_EQ(buffer.at(rowOfLamp(0), columnOfFrameIndex(0)), 0x0000FFu);
  for (int lamp = 0; lamp <= 4; ++lamp)
    for (int frame = 0; frame <= 4; ++frame)
      EXPECT_EQ(project.cell(0, lamp, frame), lamp <= 2 && frame <= 2 ? 0x00FF00u : 0x0000FFu) << lamp << "," << frame;

  // Pasted with its top-left corner on a heading, the block's lamp rows land
  // on lamps and its heading rows nowhere.
  Project target;
  pasteBlock(target, 0, {columnOfFrameIndex(1), 0}, buffer);
  EXPECT_EQ(target.cell(0, 0, 3), 0x0000FFu) << "lamp 0's copied frame 0 on grid row 3, three columns on";
  EXPECT_EQ(target.cell(0, 1, 1), 0u) << "the buffer's caption column lands on frame 1 as 0";
}

}  // namespace
}  // namespace hl::test
