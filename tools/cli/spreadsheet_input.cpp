#include "cli/spreadsheet_input.h"

#include "cli/pattern_file_kinds.h"
#include "formats/spreadsheet_import.h"
#include "formats/workbook_reader.h"

namespace hl::cli {

bool isSpreadsheetInput(const std::string& path) { return hasExtension(path, ".xls") || hasExtension(path, ".xlsx"); }

std::string readSpreadsheetInput(Project& project, const std::string& path, int zone, int frames, int channels) {
  // Frame 1 is grid column 2 and channel 1 grid row 3, as the box's numbers 1 and 1 give.
  const SpreadsheetImportPlan plan = planSpreadsheetImport({1, 1, frames, channels});
  WorkbookFileRead file = readWorkbookFile(path, plan.window());
  if (!file.failure.empty()) return path + ": " + file.failure;
  if (file.read.problem) return path + ": " + describeWorkbookProblemEnglish(*file.read.problem);
  importSheetCells(project, zone, SpreadsheetWorksheet(*file.read.sheet), plan);
  return {};
}

}  // namespace hl::cli
