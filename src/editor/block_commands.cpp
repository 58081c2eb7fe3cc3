#include "editor/block_commands.h"

#include <algorithm>
#include <vector>

namespace hl {
namespace {

bool insideGrid(TPoint cell) { return cell.x >= 0 && cell.y >= 0; }

bool isFrameColumn(int column, const ZoneExtent& extent) {
  return column >= kFirstFrameColumn && column <= extent.lastColumn;
}

// Shifts columns first..last of every channel row by one: right when
// opening a gap at first, left when closing the gap at first.
void shiftFrames(Project& project, int zone, int first, const ZoneExtent& extent, bool right) {
  if (!Project::isZone(zone) || !isFrameColumn(first, extent)) return;
  project.shiftCells(zone, kFirstChannelRow, extent.lastRow, first, extent.lastColumn, right);
}

}  // namespace

ZoneExtent zoneExtentOf(int lampCount, int gridRowCount, int frameColumns) {
  const int lastRow = std::max(lampCount + kFirstChannelRow - 1, gridRowCount - 1);
  return {std::clamp(lastRow, kFirstChannelRow - 1, kStoreRows - 1),
          std::clamp(frameColumns - 1, kFirstFrameColumn - 1, kStoreColumns - 1)};
}

void copyBlock(Project& project, int zone, TPoint startCell, TPoint endCell, BlockAction action, CellColor fillValue,
               CopyBuffer& buffer) {
  buffer.clear();
  if (!Project::isZone(zone) || !insideGrid(startCell) || !insideGrid(endCell)) return;
  if (startCell == endCell) {
    if (action == BlockAction::Cut && startCell.x >= kFirstFrameColumn && Project::cellInStore(zone, startCell.y, startCell.x))
      project.setCell(zone, startCell.y, startCell.x, 0);
    return;
  }
  const int firstColumn = std::min(startCell.x, endCell.x);
  const int firstRow = std::min(startCell.y, endCell.y);
  const int lastColumn = std::min({std::max(startCell.x, endCell.x), firstColumn + kCopyColumns - 1, kStoreColumns - 1});
  const int lastRow = std::min({std::max(startCell.y, endCell.y), firstRow + kCopyRows - 1, kStoreRows - 1});
  buffer.reset(lastColumn - firstColumn + 1, lastRow - firstRow + 1);
  const int firstFrame = std::max(firstColumn, kFirstFrameColumn);
  if (firstFrame <= lastColumn)
    for (int row = firstRow; row <= lastRow; ++row)
      project.readCellRun(zone, row, firstFrame, lastColumn - firstFrame + 1,
                          buffer.row(row - firstRow) + (firstFrame - firstColumn));
  if (action == BlockAction::Copy || firstFrame > lastColumn) return;
  project.fillCells(zone, firstRow, lastRow, firstFrame, lastColumn, action == BlockAction::Cut ? 0 : fillValue);
}

void pasteBlock(Project& project, int zone, TPoint anchor, const CopyBuffer& buffer) {
  if (!buffer.canPaste() || !Project::isZone(zone) || anchor.x < 0 || anchor.y < 0) return;
  const int columns = std::min(buffer.copyWidth(), kStoreColumns - 1 - anchor.x);
  const int rows = std::min(buffer.copyHeight(), kStoreRows - 1 - anchor.y);
  for (int j = 0; j <= rows; ++j) project.writeCellRun(zone, anchor.y + j, anchor.x, columns + 1, buffer.row(j));
}

void insertFrameColumn(Project& project, int zone, int column, const ZoneExtent& extent) {
  shiftFrames(project, zone, column, extent, true);
}

void deleteFrameColumn(Project& project, int zone, int column, const ZoneExtent& extent) {
  shiftFrames(project, zone, column, extent, false);
}

void fillRectangle(Project& project, int zone, long long firstRow, long long lastRow, long long firstColumn,
                   long long lastColumn, const ZoneExtent& extent, CellColor value) {
  const long long row0 = std::max<long long>(firstRow, kFirstChannelRow);
  const long long row1 = std::min<long long>(lastRow, extent.lastRow);
  const long long column0 = std::max<long long>(firstColumn, kFirstFrameColumn);
  const long long column1 = std::min<long long>(lastColumn, extent.lastColumn);
  if (!Project::isZone(zone) || row0 > row1 || column0 > column1) return;
  // Both ranges now lie inside the extent, which lies inside the store.
  project.fillCells(zone, static_cast<int>(row0), static_cast<int>(row1), static_cast<int>(column0),
                    static_cast<int>(column1), value);
}

}  // namespace hl
