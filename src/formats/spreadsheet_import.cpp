#include "formats/spreadsheet_import.h"

#include <algorithm>

#include "formats/pattern_image.h"
#include "model/limits.h"

namespace hl {

CellWindow SpreadsheetImportPlan::window() const {
  if (empty()) return {};
  return {int(rows), int(columns), 1, 1};
}

SpreadsheetImportPlan planSpreadsheetImport(const SpreadsheetImportBoxes& boxes, const SpreadsheetImportRoom& room) {
  SpreadsheetImportPlan plan;
  plan.rowOffset = boxes.firstChannel + 1;
  plan.columnOffset = boxes.firstFrame;
  const long long lastRow = std::min<long long>(room.lastRow, kStoreRows - 1);
  const long long lastColumn = std::min<long long>(room.lastColumn, kStoreColumns - 1);
  const long long startRow = 1 + plan.rowOffset, startColumn = 1 + plan.columnOffset;
  if (startRow < kFirstChannelRow || startRow > lastRow || startColumn < kFirstFrameColumn ||
      startColumn > lastColumn) {
    plan.outside = true;
    return plan;
  }
  const long long rows = std::max(boxes.channels, 0LL), columns = std::max(boxes.frames, 0LL);
  plan.rows = std::min(rows, lastRow - plan.rowOffset);
  plan.columns = std::min({columns, kMaxImportFrames, lastColumn - plan.columnOffset});
  plan.rowsCut = rows - plan.rows;
  plan.columnsCut = columns - plan.columns;
  return plan;
}

SpreadsheetImportRoom spreadsheetImportRoom(const Project& project, int zone, int lampCount) {
  const int lamps = std::clamp(lampCount, 1, kMaxLampCount);
  const int rows = std::max(lamps, encodedChannelRows(project.familyMode, zone, lamps));
  const int columns = frameCapacity(project.memoryBytes, lamps, project.familyMode, zone);
  return {rowOfChannel(rows), columns - 1};
}

CellColor importedColour(const SpreadsheetInterior& interior) {
  const int index = interior.ColorIndex();
  return index >= 1 && index <= kWorkbookPaletteSize ? interior.Color() : 0;
}

}  // namespace hl
