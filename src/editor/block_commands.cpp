/*
 * Maps grid rectangles onto a zone's store through cellRangeOfBlock, which leaves out heading rows
 * and columns, then reads, writes, fills or shifts the resulting lamp and frame ranges through
 * Project. copyBlock fills a CopyBuffer that pasteBlock writes back at another anchor, and a
 * ZoneExtent from zoneExtentOf bounds the frame shifts and typed fills.
 */
#include "editor/block_commands.h"

#include <algorithm>
#include <vector>

namespace hl {
namespace {

// A coordinate of -1 marks a point outside the cells, so any negative one counts as outside.
bool insideGrid(TPoint cell) { return cell.x >= 0 && cell.y >= 0; }

bool isFrameColumn(int column, const ZoneExtent& extent) {
  return column >= kFirstFrameColumn && column <= extent.lastColumn;
}

// Shifts columns first..last of every channel row by one: right when
// opening a gap at first, left when closing the gap at first.
void shiftFrames(Project& project, int zone, int first, const ZoneExtent& extent, bool right) {
  if (!Project::isZone(zone) || !isFrameColumn(first, extent)) return;
  const CellRange cells = cellRangeOfBlock(kFirstChannelRow, extent.lastRow, first, extent.lastColumn);
  project.shiftCells(zone, cells.lamp0, cells.lamp1, cells.frame0, cells.frame1, right);
}

}  // namespace

ZoneExtent zoneExtentOf(int lampCount, int gridRowCount, int frameColumns) {
  const int lastRow = std::max(lampCount + kFirstChannelRow - 1, gridRowCount - 1);
  // The lower bounds lie one before the first channel row and frame column, so a zone with no
  // lamps or no frame columns gets an extent that fillRectangle finds empty.
  return {std::clamp(lastRow, kFirstChannelRow - 1, kGridRowLimit - 1),
          std::clamp(frameColumns - 1, kFirstFrameColumn - 1, kGridColumnLimit - 1)};
}

void copyBlock(Project& project, int zone, TPoint startCell, TPoint endCell, BlockAction action, CellColor fillValue,
               CopyBuffer& buffer) {
  // Cleared before any check, so a refused or one-cell copy leaves nothing to paste.
  buffer.clear();
  if (!Project::isZone(zone) || !insideGrid(startCell) || !insideGrid(endCell)) return;
  if (startCell == endCell) {
    if (action == BlockAction::Cut) setGridCell(project, zone, startCell.y, startCell.x, 0);
    return;
  }
  const int firstColumn = std::min(startCell.x, endCell.x);
  const int firstRow = std::min(startCell.y, endCell.y);
  // Each end is capped at the buffer's size counted from the block's top-left corner and at the
  // grid's last row or column, which is why an oversized drag keeps its top-left portion.
  const int lastColumn =
      std::min({std::max(startCell.x, endCell.x), firstColumn + kCopyColumns - 1, kGridColumnLimit - 1});
  const int lastRow = std::min({std::max(startCell.y, endCell.y), firstRow + kCopyRows - 1, kGridRowLimit - 1});
  buffer.reset(lastColumn - firstColumn + 1, lastRow - firstRow + 1);
  // Heading rows and columns of the block are copied as 0 and never changed.
  const CellRange cells = cellRangeOfBlock(firstRow, lastRow, firstColumn, lastColumn);
  if (cells.empty()) return;
  // Each lamp's frame run lands at its grid row and column offset from the block's corner, so
  // heading cells inside the block keep what the reset left in them.
  for (int lamp = cells.lamp0; lamp <= cells.lamp1; ++lamp)
    project.readCellRun(zone, lamp, cells.frame0, cells.frame1 - cells.frame0 + 1,
                        buffer.row(rowOfLamp(lamp) - firstRow) + (columnOfFrameIndex(cells.frame0) - firstColumn));
  if (action == BlockAction::Copy) return;
  // Cut and Fill touch only the clipped lamp and frame range, never the heading cells.
  project.fillCells(zone, cells.lamp0, cells.lamp1, cells.frame0, cells.frame1,
                    action == BlockAction::Cut ? 0 : fillValue);
}

void pasteBlock(Project& project, int zone, TPoint anchor, const CopyBuffer& buffer) {
  if (!buffer.canPaste() || !Project::isZone(zone) || anchor.x < 0 || anchor.y < 0) return;
  const int lastColumn = std::min(anchor.x + buffer.copyWidth(), kGridColumnLimit - 1);
  const int lastRow = std::min(anchor.y + buffer.copyHeight(), kGridRowLimit - 1);
  const CellRange cells = cellRangeOfBlock(anchor.y, lastRow, anchor.x, lastColumn);
  if (cells.empty()) return;
  // The buffer row is read past these columns so that buffer and grid columns line up: with the
  // first frame column two past the anchor, skipped is 2 and each run starts at buffer column 2.
  const int skipped = columnOfFrameIndex(cells.frame0) - anchor.x;  // heading columns under the block
  for (int lamp = cells.lamp0; lamp <= cells.lamp1; ++lamp)
    project.writeCellRun(zone, lamp, cells.frame0, cells.frame1 - cells.frame0 + 1,
                         buffer.row(rowOfLamp(lamp) - anchor.y) + skipped);
}

void insertFrameColumn(Project& project, int zone, int column, const ZoneExtent& extent) {
  shiftFrames(project, zone, column, extent, true);
}

void deleteFrameColumn(Project& project, int zone, int column, const ZoneExtent& extent) {
  shiftFrames(project, zone, column, extent, false);
}

void fillRectangle(Project& project, int zone, long long firstRow, long long lastRow, long long firstColumn,
                   long long lastColumn, const ZoneExtent& extent, CellColor value) {
  // Clamping in 64 bits first keeps a huge typed bound from overflowing int; an inverted range, or
  // one wholly outside the extent, ends with row0 > row1 or column0 > column1 and fills nothing.
  const long long row0 = std::max<long long>(firstRow, kFirstChannelRow);
  const long long row1 = std::min<long long>(lastRow, extent.lastRow);
  const long long column0 = std::max<long long>(firstColumn, kFirstFrameColumn);
  const long long column1 = std::min<long long>(lastColumn, extent.lastColumn);
  if (!Project::isZone(zone) || row0 > row1 || column0 > column1) return;
  // Both ranges now lie inside the extent, which lies inside the store.
  const CellRange cells = cellRangeOfBlock(static_cast<int>(row0), static_cast<int>(row1), static_cast<int>(column0),
                                           static_cast<int>(column1));
  project.fillCells(zone, cells.lamp0, cells.lamp1, cells.frame0, cells.frame1, value);
}

}  // namespace hl
