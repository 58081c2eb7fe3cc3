#include "formats/spreadsheet_automation.h"

#include <filesystem>

#include "formats/workbook_reader.h"

namespace hl {

SpreadsheetWorksheet SpreadsheetWorkbook::Sheets(int index) const {
  if (index != 1) throw AutomationError("Sheets(" + std::to_string(index) + "): only the first sheet is open");
  return SpreadsheetWorksheet(sheet_);
}

SpreadsheetWorkbook& SpreadsheetWorkbooks::Item(int index) {
  if (index < 1 || index > Count()) throw AutomationError("Workbooks(" + std::to_string(index) + "): no such workbook");
  return *books_[std::size_t(index - 1)];
}

SpreadsheetWorkbook& SpreadsheetWorkbooks::Open(const std::string& path, bool, bool, CellWindow keep) {
  WorkbookFileRead file = readWorkbookFile(path, keep);
  if (!file.failure.empty()) throw AutomationError("无法读取文件：\n" + path + "\n" + file.failure);
  if (file.read.problem)
    throw AutomationError("无法导入：\n" + path + "\n" + describeWorkbookProblem(*file.read.problem));
  const std::string name = std::filesystem::path(path).filename().string();
  books_.push_back(std::make_unique<SpreadsheetWorkbook>(name, std::move(*file.read.sheet)));
  return *books_.back();
}

}  // namespace hl
