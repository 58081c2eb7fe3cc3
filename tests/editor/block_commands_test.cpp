// Copy, cut, fill and paste of blocks, frame column insert and delete, and
// the typed rectangle fill, on a project without a window.
#include <gtest/gtest.h>

#include "editor/block_commands.h"
#include "editor/grid_map.h"

namespace hl {
namespace {

// The red channel sits in the low byte: kRed is 0x0000FF and kBlue 0xFF0000.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

class BlockCommands : public ::testing::Test {
 protected:
  // A grid cell: a heading reads 0 and takes no write.
  CellColor at(int column, int row) const { return gridCell(project, zone, row, column); }
  // The helpers take column then row, while gridCell and setGridCell take row then column.
  void put(int column, int row, CellColor v) { setGridCell(project, zone, row, column, v); }
  void block(TPoint from, TPoint to, BlockAction action, CellColor fill = 0) {
    // Every block command shares the fixture's one buffer, so an earlier copy can be replaced or
    // emptied by a later one.
    copyBlock(project, zone, from, to, action, fill, buffer);
  }

  Project project;
  CopyBuffer buffer;
  // Zone 2, not 0, to show that the commands keep to the zone they are given.
  const int zone = 2;
  // 20 channels (rows 3..22) and 3000 frame columns.
  const ZoneExtent extent = zoneExtentOf(20, 23, 3000);
};

TEST_F(BlockCommands, CutThenPasteMovesTheBlock) {
  put(2, 3, kRed);
  put(3, 4, kGreen);
  // The corners {2,3} and {3,4} mark a 2 by 2 block; copyWidth and copyHeight hold the size minus
  // one, so both read 1.
  block({2, 3}, {3, 4}, BlockAction::Cut);
  EXPECT_EQ(at(2, 3), 0);
  EXPECT_EQ(at(3, 4), 0);
  EXPECT_EQ(buffer.copyWidth(), 1);
  EXPECT_EQ(buffer.copyHeight(), 1);
  // The paste point takes the block's top-left cell, so red lands at (10, 8) and green one column
  // right and one row down.
  pasteBlock(project, zone, {10, 8}, buffer);
  EXPECT_EQ(at(10, 8), kRed);
  EXPECT_EQ(at(11, 9), kGreen);
  pasteBlock(project, zone, {20, 8}, buffer);
  EXPECT_EQ(at(20, 8), kRed) << "the buffer stays for another paste";
}

TEST_F(BlockCommands, DragDirectionDoesNotMatter) {
  put(5, 6, kBlue);
  // The corners are given bottom-right first; the block still starts at its top-left cell, (5, 6).
  block({6, 7}, {5, 6}, BlockAction::Copy);
  EXPECT_EQ(buffer.at(0, 0), kBlue);
  EXPECT_EQ(at(5, 6), kBlue) << "a copy changes nothing";
}

TEST_F(BlockCommands, FillKeepsTheBlockAsItWasInTheBuffer) {
  put(2, 3, kRed);
  block({2, 3}, {3, 3}, BlockAction::Copy);
  put(8, 5, kGreen);
  // A one-column, two-row block: copyWidth 0 and copyHeight 1 follow the size-minus-one rule.
  block({8, 5}, {8, 6}, BlockAction::Fill, kWhite);
  EXPECT_EQ(at(8, 5), kWhite);
  EXPECT_EQ(at(8, 6), kWhite);
  EXPECT_EQ(buffer.copyWidth(), 0);
  EXPECT_EQ(buffer.copyHeight(), 1);
  // buffer.at takes row then column; the buffer holds the cells as they were before the fill, so
  // the green cell and an empty one.
  EXPECT_EQ(buffer.at(0, 0), kGreen) << "the previous copy is replaced";
  EXPECT_EQ(buffer.at(1, 0), 0);
}

TEST_F(BlockCommands, OneCellCopiesNothingButCutClearsIt) {
  put(4, 4, kRed);
  // Copying a single cell empties the buffer, so the earlier 2 by 1 copy is lost and the paste
  // writes nothing.
  block({2, 3}, {3, 3}, BlockAction::Copy);
  block({4, 4}, {4, 4}, BlockAction::Copy);
  EXPECT_FALSE(buffer.canPaste()) << "the earlier block is gone too";
  pasteBlock(project, zone, {10, 10}, buffer);
  EXPECT_EQ(at(10, 10), 0);
  // Even so, a one-cell cut still clears its cell.
  block({4, 4}, {4, 4}, BlockAction::Cut);
  EXPECT_EQ(at(4, 4), 0);
}

TEST_F(BlockCommands, OneColumnAndOneRowBlocksPaste) {
  for (int r = 3; r <= 6; ++r) put(2, r, kRed);
  block({2, 3}, {2, 6}, BlockAction::Copy);
  pasteBlock(project, zone, {7, 3}, buffer);
  for (int r = 3; r <= 6; ++r) EXPECT_EQ(at(7, r), kRed);
  for (int c = 2; c <= 5; ++c) put(c, 10, kBlue);
  block({5, 10}, {2, 10}, BlockAction::Copy);
  pasteBlock(project, zone, {2, 12}, buffer);
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(at(c, 12), kBlue);
}

TEST_F(BlockCommands, FixedColumnsOfABlockCopyAsEmptyAndOnlyFramesChange) {
  put(2, 4, kGreen);  // the first frame, beside the captions
  put(3, 4, kBlue);   // the second, outside the block
  // The block reaches columns 0 and 1, which are fixed, so three columns wide (copyWidth 2); the
  // fixed columns come into the buffer as 0 and only column 2, the first frame, is cleared.
  block({0, 4}, {2, 5}, BlockAction::Cut);
  EXPECT_EQ(at(2, 4), 0);
  EXPECT_EQ(at(3, 4), kBlue);
  EXPECT_EQ(buffer.copyWidth(), 2);
  EXPECT_EQ(buffer.at(0, 0), 0);
  EXPECT_EQ(buffer.at(0, 2), kGreen);
}

TEST_F(BlockCommands, APointOutsideTheCellsChangesNothing) {
  put(4, 4, kRed);
  block({2, 3}, {5, 5}, BlockAction::Copy);
  // A corner with a negative column or row makes every command a no-op on the grid and leaves the
  // buffer empty, even after the earlier copy.
  for (const TPoint outside : {TPoint{-1, 4}, TPoint{4, -1}, TPoint{-1, -1}}) {
    block({4, 4}, outside, BlockAction::Cut);
    block(outside, {4, 4}, BlockAction::Fill, kWhite);
    EXPECT_EQ(at(4, 4), kRed);
    EXPECT_FALSE(buffer.canPaste());
  }
}

TEST_F(BlockCommands, BlocksLargerThanTheBufferKeepTheirTopLeftPortion) {
  put(2 + kCopyColumns, 3, kRed);      // first column beyond the buffer
  put(2, 3 + kCopyRows, kGreen);       // first row beyond the buffer
  put(2 + kCopyColumns - 1, 3, kBlue); // last column inside
  // The block runs from column 2 to 20002 and row 3 to 1026; only the kCopyColumns by kCopyRows
  // corner at its top-left goes into the buffer.
  block({2, 3}, {20002, 1026}, BlockAction::Cut);
  EXPECT_EQ(buffer.copyWidth(), kCopyColumns - 1);
  EXPECT_EQ(buffer.copyHeight(), kCopyRows - 1);
  EXPECT_EQ(buffer.at(0, kCopyColumns - 1), kBlue);
  EXPECT_EQ(at(2 + kCopyColumns - 1, 3), 0);
  EXPECT_EQ(at(2 + kCopyColumns, 3), kRed) << "what was not copied is not cut";
  EXPECT_EQ(at(2, 3 + kCopyRows), kGreen);
}

TEST_F(BlockCommands, PasteStopsAtTheEndOfTheStore) {
  put(2, 3, kRed);
  put(4, 5, kBlue);
  block({2, 3}, {4, 5}, BlockAction::Copy);
  // Pasting close to the grid limits writes what fits: the red top-left lands on the store's
  // second-to-last lamp and frame, and the blue corner two cells further on falls outside and is
  // dropped.
  pasteBlock(project, zone, {kGridColumnLimit - 2, kGridRowLimit - 2}, buffer);
  EXPECT_EQ(at(kGridColumnLimit - 2, kGridRowLimit - 2), kRed);
  EXPECT_EQ(project.cell(zone, kStoreLamps - 2, kStoreFrames - 2), kRed);
  pasteBlock(project, zone, {kGridColumnLimit + 5, 3}, buffer);  // wholly outside: nothing, no fault
  pasteBlock(project, zone, {-1, -1}, buffer);
  EXPECT_EQ(project.cell(zone, kStoreLamps - 1, kStoreFrames - 1), 0);
}

TEST_F(BlockCommands, InsertAtFrameFiveShiftsTheRestAndKeepsFrameTimes) {
  for (int r = 3; r <= 22; ++r) {
    put(6, r, kRed);   // frame 5
    put(7, r, kBlue);  // frame 6
  }
  put(2001, 3, kGreen);  // frame 2000: beyond column 2000
  put(2999, 4, kGreen);  // the last column of the capacity
  project.setFrameTime(zone, frameIndexOfColumn(6), 7, TimeUnit::Seconds);
  // Columns from 6 on move one to the right within the extent; column 6 comes back empty and
  // column 2999, the extent's last, is lost.
  insertFrameColumn(project, zone, 6, extent);
  for (int r = 3; r <= 22; ++r) {
    EXPECT_EQ(at(6, r), 0);
    EXPECT_EQ(at(7, r), kRed);
    EXPECT_EQ(at(8, r), kBlue);
  }
  EXPECT_EQ(at(2001, 3), 0);
  EXPECT_EQ(at(2002, 3), kGreen);
  EXPECT_EQ(at(2999, 4), 0) << "the last column drops out";
  EXPECT_EQ(at(3000, 4), 0) << "nothing is written past the capacity";
  // Frame times do not move with the cells: the time set on column 6 stays on column 6.
  EXPECT_EQ(project.frameTime(zone, frameIndexOfColumn(6)), (FrameTime{7, TimeUnit::Seconds}));
}

TEST_F(BlockCommands, DeleteFrameColumnShiftsLeftAndEmptiesTheLastColumn) {
  put(2000, 3, kRed);  // frame 1999
  put(2001, 3, kBlue);
  put(2999, 5, kGreen);
  // Columns right of 2000 move one to the left; column 2999, the extent's last, is left empty.
  deleteFrameColumn(project, zone, 2000, extent);
  EXPECT_EQ(at(2000, 3), kBlue);
  EXPECT_EQ(at(2998, 5), kGreen);
  EXPECT_EQ(at(2999, 5), 0);
}

TEST_F(BlockCommands, ColumnCommandsOutsideTheFramesDoNothing) {
  put(2, 3, kRed);      // the first frame
  put(2999, 3, kBlue);  // the last of the capacity
  // Columns 0 and 1 are fixed, and 3000 and kGridColumnLimit lie past the 3000-column extent, so
  // none of these may insert or delete.
  for (int column : {-1, 0, 1, 3000, kGridColumnLimit}) {
    insertFrameColumn(project, zone, column, extent);
    deleteFrameColumn(project, zone, column, extent);
  }
  EXPECT_EQ(at(2, 3), kRed);
  EXPECT_EQ(at(2999, 3), kBlue);
}

TEST_F(BlockCommands, RectangleFillIsClippedToChannelsAndFrames) {
  // Both ranges are far out, one reaching from -5, and both ends at 1 << 40; the fill is clipped
  // to rows 3..22 and columns 2..2999.
  fillRectangle(project, zone, 0, 1LL << 40, -5, 1LL << 40, extent, kRed);
  EXPECT_EQ(at(2, 3), kRed);
  EXPECT_EQ(at(2999, 22), kRed);
  EXPECT_EQ(at(3000, 22), 0);
  EXPECT_EQ(at(2, 23), 0);
  // Columns 2..2999 are frames 0..2997, so lamp 19, the last of 20 channels, ends at frame 2997.
  EXPECT_EQ(project.lastNonZeroFrame(zone, 19, kStoreFrames), 2997) << "the last lamp, up to the last frame";
  EXPECT_EQ(project.lastNonZeroFrame(zone, 20, kStoreFrames), -1) << "no lamp past the extent";
  // A range whose end comes before its start fills nothing, so the red stays.
  fillRectangle(project, zone, 10, 5, 2, 4, extent, kBlue);  // end before start
  EXPECT_EQ(at(2, 5), kRed);
}

TEST(ZoneExtent, ReachesTheLowerOfLastChannelAndLastGridRow) {
  EXPECT_EQ(zoneExtentOf(20, 23, 3000).lastRow, 22);
  // 50 channels take 153 rows (three level rows a lamp after three heading rows), so the last row
  // is 152.
  EXPECT_EQ(zoneExtentOf(50, 153, 403).lastRow, 152) << "three level rows a lamp";
  EXPECT_EQ(zoneExtentOf(1024, 1027, 191).lastColumn, 190);
  // Extents beyond the grid are capped at its last row and last column.
  EXPECT_EQ(zoneExtentOf(5000, 9000, 90000).lastRow, kGridRowLimit - 1);
  EXPECT_EQ(zoneExtentOf(5000, 9000, 90000).lastColumn, kGridColumnLimit - 1);
}

}  // namespace
}  // namespace hl
