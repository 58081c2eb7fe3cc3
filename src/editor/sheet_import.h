#pragma once
// A workbook's first sheet into the cells of one zone, as planned by
// planSpreadsheetImport: only the cells the zone holds are read and written,
// and a single-colour zone takes each colour's brightness as its level, as a
// picture import does. What was imported and what was cut is reported as a
// picture import's outcome, so both imports tell the user the same way.
#include "editor/picture_import.h"
#include "formats/spreadsheet_import.h"

namespace hl {

// Nothing is read or written when the plan lies outside the zone (NoRoom).
PictureImportOutcome importSheetCells(Project& project, int zone, const SpreadsheetWorksheet& sheet,
                                      const SpreadsheetImportPlan& plan,
                                      const SpreadsheetImportProgress& progress = {});

}  // namespace hl
