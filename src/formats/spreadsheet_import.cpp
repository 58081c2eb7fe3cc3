#include "formats/spreadsheet_import.h"

#include <algorithm>

#include "model/limits.h"

namespace hl {
namespace {

// Writes reach channel rows up to the last one a 1024-lamp zone shows, and
// every frame column of the store.
constexpr long long kLastImportRow = kFirstChannelRow + kMaxLampCount - 1;
constexpr long long kLastImportColumn = kStoreColumns - 1;

}  // namespace

CellWindow SpreadsheetImportPlan::window() const {
  if (empty()) return {};
  return {int(lastRow - firstRow + 1), int(lastColumn - firstColumn + 1), firstRow, firstColumn};
}

SpreadsheetImportPlan planSpreadsheetImport(const SpreadsheetImportBoxes& boxes) {
  SpreadsheetImportPlan plan;
  plan.rowOffset = boxes.firstChannel + 1;
  plan.columnOffset = boxes.firstFrame;
  const long long frames = std::min(boxes.frames, kMaxImportFrames);
  plan.firstRow = std::max(1LL, kFirstChannelRow - plan.rowOffset);
  plan.lastRow = std::min(boxes.channels, kLastImportRow - plan.rowOffset);
  plan.firstColumn = std::max(1LL, kFirstFrameColumn - plan.columnOffset);
  plan.lastColumn = std::min(frames, kLastImportColumn - plan.columnOffset);
  return plan;
}

CellColor importedColour(const SpreadsheetInterior& interior) {
  const int index = interior.ColorIndex();
  return index >= 1 && index <= kWorkbookPaletteSize ? interior.Color() : 0;
}

void importSheetCells(Project& project, int zone, const SpreadsheetWorksheet& sheet, const SpreadsheetImportPlan& plan,
                      const SpreadsheetImportProgress& progress) {
  if (plan.empty()) return;
  for (long long row = plan.firstRow; row <= plan.lastRow; ++row) {
    for (long long column = plan.firstColumn; column <= plan.lastColumn; ++column) {
      if (progress) progress(row, column);
      const CellColor colour = importedColour(sheet.Cells(row, column).Interior());
      project.setCell(zone, int(row + plan.rowOffset), int(column + plan.columnOffset), colour);
    }
  }
}

}  // namespace hl
