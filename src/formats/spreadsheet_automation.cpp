/*
 * Serves the automation calls that need checks: fetching a sheet or a workbook by 1-based index,
 * and opening a file through readWorkbookFile. Open turns a read failure or an import problem into
 * AutomationError before anything is added, so books_ only ever holds workbooks that were read
 * whole.
 */
#include "formats/spreadsheet_automation.h"

#include "formats/format_texts.h"

#include <filesystem>

#include "formats/workbook_reader.h"

namespace hl {

SpreadsheetWorksheet SpreadsheetWorkbook::Sheets(int index) const {
  // Index 1 is the only sheet; the worksheet returned points into sheet_, so it must not outlive
  // this workbook.
  if (index != 1) throw AutomationError(verbatim("Sheets(" + std::to_string(index) + "): only the first sheet is open"));
  return SpreadsheetWorksheet(sheet_);
}

SpreadsheetWorkbook& SpreadsheetWorkbooks::Item(int index) {
  if (index < 1 || index > Count()) throw AutomationError(verbatim("Workbooks(" + std::to_string(index) + "): no such workbook"));
  // Index 1 is books_[0].
  return *books_[std::size_t(index - 1)];
}

SpreadsheetWorkbook& SpreadsheetWorkbooks::Open(const std::string& path, bool, bool, CellWindow keep) {
  WorkbookFileRead file = readWorkbookFile(path, keep);
  if (!file.failure.empty())
    throw AutomationError(Phrase(format_text::kCannotReadFile).with("path", path).with("reason", file.failure));
  if (file.read.problem)
    throw AutomationError(Phrase(format_text::kCannotImportWorkbook)
                              .with("path", path)
                              .withPhrase("reason", workbookProblemPhrase(*file.read.problem)));
  const std::string name = std::filesystem::path(path).filename().string();
  // Appending makes this the active workbook, since active() returns the last one. The name drops
  // the directory, so "dir/b.xls" is named "b.xls".
  books_.push_back(std::make_unique<SpreadsheetWorkbook>(name, std::move(*file.read.sheet)));
  return *books_.back();
}

}  // namespace hl
