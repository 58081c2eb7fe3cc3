#pragma once
// The spreadsheet import: which sheet cells the boxes ask for, which of them
// land inside the zone, and the colour each gets. Shared by the window's
// import box and the command-line tool; importSheetCells
// (editor/sheet_import.h) writes them.
#include <functional>

#include "formats/spreadsheet_automation.h"
#include "model/project.h"

namespace hl {

inline constexpr long long kMaxImportFrames = 250;  // sheet columns per import

// The four numbers of the import box, as typed.
struct SpreadsheetImportBoxes {
  long long firstFrame = 0;    // s: sheet column k (from 1) lands on frame s + k - 1 (from 1)
  long long firstChannel = 0;  // a: sheet row j (from 1) lands on channel a + j - 1 (from 1)
  long long frames = 50;       // f: sheet columns to read, at most kMaxImportFrames
  long long channels = 50;     // n: sheet rows to read
};

// The lamps (or level rows) and frames the zone holds.
struct SpreadsheetImportRoom {
  long long lamps = 1;
  long long frames = 1;
};

// The sheet block read from A1: rows by columns of it land inside the zone.
// The rest the boxes ask for is cut, and never read.
struct SpreadsheetImportPlan {
  bool outside = false;  // A1 lands outside the zone's channels and frames: nothing is read
  long long rows = 0, columns = 0;
  long long lampOffset = 0, frameOffset = 0;  // lamp (from 0) = sheet row (from
                                              // 1) + lampOffset, frame likewise
  long long rowsCut = 0;
  long long columnsCut = 0;  // those past kMaxImportFrames included
  bool empty() const { return rows <= 0 || columns <= 0; }
  // The cells a workbook needs to keep for the plan.
  CellWindow window() const;
};

SpreadsheetImportPlan planSpreadsheetImport(const SpreadsheetImportBoxes& boxes, const SpreadsheetImportRoom& room);

// The room of zone in project for lampCount lamps, as the encoder writes it:
// every channel or level row, and the frames of the zone's own capacity.
SpreadsheetImportRoom spreadsheetImportRoom(const Project& project, int zone, int lampCount);

// The cell colour of a sheet cell: the colour its fill shows, black without one.
CellColor importedColour(const SpreadsheetInterior& interior);

// Called before each cell is read, with its sheet row and column.
using SpreadsheetImportProgress = std::function<void(long long row, long long column)>;

}  // namespace hl
