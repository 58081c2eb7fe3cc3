/*
 * Copies a worksheet's cell fill colours into one zone, following a plan, and reports the result
 * as a picture import outcome. A plan that lies outside the zone writes nothing.
 */
#include "editor/sheet_import.h"

#include <algorithm>
#include <limits>

namespace hl {
namespace {

PictureImportOutcome outcomeOf(const SpreadsheetImportPlan& plan) {
  PictureImportOutcome outcome;
  if (plan.outside) {
    outcome.problem = PictureProblem::NoRoom;
    return outcome;
  }
  outcome.channels = int(plan.rows);
  outcome.frames = int(plan.columns);
  // rowsCut is a long long and is clamped to the int range.
  outcome.channelsCut = int(std::min<long long>(plan.rowsCut, std::numeric_limits<int>::max()));
  outcome.framesCut = plan.columnsCut;
  // Counted from 1: 10 rows at lampOffset 4 write lamps 5 to 14 and report 15.
  outcome.lastChannel = int(plan.rows + plan.lampOffset + 1);
  outcome.lastFrame = int(plan.columns + plan.frameOffset + 1);
  return outcome;
}

}  // namespace

PictureImportOutcome importSheetCells(Project& project, int zone, const SpreadsheetWorksheet& sheet,
                                      const SpreadsheetImportPlan& plan, const SpreadsheetImportProgress& progress) {
  const bool levels = project.isSingleColourZone(zone);
  if (!plan.outside) {
    // Sheet rows and columns count from 1; row r goes to lamp r + lampOffset and column c to frame
    // c + frameOffset.
    for (long long row = 1; row <= plan.rows; ++row) {
      for (long long column = 1; column <= plan.columns; ++column) {
        // When a progress callback is set, it is called before each cell is read.
        if (progress) progress(row, column);
        const CellColor colour = importedColour(sheet.Cells(row, column).Interior());
        project.setCell(zone, int(row + plan.lampOffset), int(column + plan.frameOffset),
                        levels ? brightnessOf(colour) : colour);
      }
    }
  }
  return outcomeOf(plan);
}

}  // namespace hl
