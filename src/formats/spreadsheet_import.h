#pragma once
// The spreadsheet import: which sheet cells the boxes ask for, where each
// lands in the zone, and the colour it gets. Shared by the window's import
// box and the command-line tool.
#include <functional>

#include "formats/spreadsheet_automation.h"
#include "model/project.h"

namespace hl {

inline constexpr long long kMaxImportFrames = 250;  // sheet columns per import

// The four numbers of the import box, as typed.
struct SpreadsheetImportBoxes {
  long long firstFrame = 0;    // s: sheet column k lands on grid column s + k
  long long firstChannel = 0;  // a: sheet row j lands on grid row a + 1 + j
  long long frames = 50;       // f: sheet columns to read, at most kMaxImportFrames
  long long channels = 50;     // n: sheet rows to read
};

// The sheet rows and columns (from 1) whose cells land inside the zone's
// channel rows and frame columns; the rest are never read.
struct SpreadsheetImportPlan {
  long long firstRow = 1, lastRow = 0, firstColumn = 1, lastColumn = 0;
  long long rowOffset = 0, columnOffset = 0;  // grid row = sheet row + rowOffset, and so for columns
  bool empty() const { return lastRow < firstRow || lastColumn < firstColumn; }
  // The cells a workbook needs to keep for the plan.
  CellWindow window() const;
};

SpreadsheetImportPlan planSpreadsheetImport(const SpreadsheetImportBoxes& boxes);

// The cell colour of a sheet cell: the colour its fill shows, black without one.
CellColor importedColour(const SpreadsheetInterior& interior);

// Called before each cell is read, with its sheet row and column.
using SpreadsheetImportProgress = std::function<void(long long row, long long column)>;

// Reads every planned cell of sheet into zone, row by row.
void importSheetCells(Project& project, int zone, const SpreadsheetWorksheet& sheet, const SpreadsheetImportPlan& plan,
                      const SpreadsheetImportProgress& progress = {});

}  // namespace hl
