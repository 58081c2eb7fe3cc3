/*
 * Turns the import boxes into a plan of the sheet block to read, clipped to the zone's room, and
 * gives each read cell its colour. plan.window() is the CellWindow a workbook is opened to keep.
 */
#include "formats/spreadsheet_import.h"

#include <algorithm>

#include "formats/pattern_image.h"
#include "model/limits.h"

namespace hl {

CellWindow SpreadsheetImportPlan::window() const {
  if (empty()) return {};
  // The block always starts at A1; the offsets, not the window, place it in the zone.
  return {int(rows), int(columns), 1, 1};
}

SpreadsheetImportPlan planSpreadsheetImport(const SpreadsheetImportBoxes& boxes, const SpreadsheetImportRoom& room) {
  SpreadsheetImportPlan plan;
  // The offsets map 1-based sheet rows to 0-based lamps: with a = 1, sheet row 1 gives lamp 1 + (1
  // - 2) = 0.
  plan.lampOffset = boxes.firstChannel - 2;
  plan.frameOffset = boxes.firstFrame - 2;
  const long long lastLamp = std::min<long long>(room.lamps, kStoreLamps) - 1;
  const long long lastFrame = std::min<long long>(room.frames, kStoreFrames) - 1;
  const long long startLamp = 1 + plan.lampOffset, startFrame = 1 + plan.frameOffset;
  // Only A1's landing spot is tested here; a block that starts inside is clipped at its far edges
  // below.
  if (startLamp < 0 || startLamp > lastLamp || startFrame < 0 || startFrame > lastFrame) {
    plan.outside = true;
    return plan;
  }
  // Negative counts read as zero and give an empty plan.
  const long long rows = std::max(boxes.channels, 0LL), columns = std::max(boxes.frames, 0LL);
  // Example: 100 lamps of room, a = 91, n = 50 gives lampOffset 89 and lastLamp 99, so rows =
  // min(50, 10) = 10 and rowsCut = 40.
  plan.rows = std::min(rows, lastLamp - plan.lampOffset);
  plan.columns = std::min({columns, kMaxImportFrames, lastFrame - plan.frameOffset});
  plan.rowsCut = rows - plan.rows;
  plan.columnsCut = columns - plan.columns;
  return plan;
}

SpreadsheetImportRoom spreadsheetImportRoom(const Project& project, int zone, int lampCount) {
  const int lamps = std::clamp(lampCount, 1, kMaxLampCount);
  // The room covers the encoder's channel rows when there are more of them than lamps.
  const int rows = std::max(lamps, encodedChannelRows(project.familyMode, zone, lamps));
  return {rows, frameCapacity(project.memoryBytes, lamps, project.familyMode, zone)};
}

CellColor importedColour(const SpreadsheetInterior& interior) {
  const int index = interior.ColorIndex();
  // Any index outside 1..56, kNoColorIndex included, gives black.
  return index >= 1 && index <= kWorkbookPaletteSize ? interior.Color() : 0;
}

}  // namespace hl
