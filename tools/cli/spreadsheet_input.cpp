/*
 * Reads a block of a workbook's first sheet into a zone: the zone's room is measured, a plan from
 * frame 1, channel 1 decides what fits, only the plan's window of the file is read, and the cells
 * are imported only once the plan, the file and the sheet read have all passed.
 */
#include "cli/spreadsheet_input.h"

#include "cli/pattern_file_kinds.h"
#include "editor/picture_import_text.h"
#include "editor/sheet_import.h"
#include "formats/workbook_reader.h"

namespace hl::cli {

bool isSpreadsheetInput(const std::string& path) { return hasExtension(path, ".xls") || hasExtension(path, ".xlsx"); }

std::string readSpreadsheetInput(Project& project, const SpreadsheetInputRequest& request, std::string& note) {
  SpreadsheetImportRoom room = spreadsheetImportRoom(project, request.zone, request.lamps.value_or(1));
  // Without a lamp count the room is widened to every requested row, so channels alone sets how
  // many rows fit.
  if (!request.lamps) room.lamps = request.channels;
  // From frame 1 and channel 1, as the box's numbers 1 and 1 give.
  const SpreadsheetImportPlan plan = planSpreadsheetImport({1, 1, request.frames, request.channels}, room);
  if (plan.outside) return request.path + ": " + describePictureImportEnglish({PictureProblem::NoRoom});
  WorkbookFileRead file = readWorkbookFile(request.path, plan.window());
  if (!file.failure.empty()) return request.path + ": " + file.failure;
  if (file.read.problem) return request.path + ": " + describeWorkbookProblemEnglish(*file.read.problem);
  note = describePictureImportEnglish(
      importSheetCells(project, request.zone, SpreadsheetWorksheet(*file.read.sheet), plan));
  return {};
}

}  // namespace hl::cli
