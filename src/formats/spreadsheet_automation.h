#pragma once
// Our stand-in for the spreadsheet application's automation interface: the
// calls the spreadsheet import makes, served from workbooks read by this
// program. Opening is synchronous and reads and checks the whole file, so a
// workbook that opens answers every cell read.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/workbook.h"
#include "model/wording.h"

namespace hl {

// An automation call that failed: phrase() is the message for the user,
// what() its own wording.
class AutomationError : public std::runtime_error {
 public:
  explicit AutomationError(Phrase phrase) : std::runtime_error(ownText(phrase)), phrase_(std::move(phrase)) {}
  const Phrase& phrase() const { return phrase_; }

 private:
  Phrase phrase_;
};

class SpreadsheetInterior {
 public:
  explicit SpreadsheetInterior(CellFill fill) : fill_(fill) {}
  // 1..56, or kNoColorIndex for a cell without a fill.
  int ColorIndex() const { return fill_.colorIndex; }
  // The colour shown (cell layout); black without a fill.
  CellColor Color() const { return fill_.colour; }

 private:
  CellFill fill_;
};

class SpreadsheetRange {
 public:
  explicit SpreadsheetRange(CellFill fill) : fill_(fill) {}
  SpreadsheetInterior Interior() const { return SpreadsheetInterior(fill_); }

 private:
  CellFill fill_;
};

class SpreadsheetWorksheet {
 public:
  explicit SpreadsheetWorksheet(const WorkbookSheet& sheet) : sheet_(&sheet) {}
  // Rows and columns from 1; cells outside what was kept have no fill.
  SpreadsheetRange Cells(long long row, long long column) const { return SpreadsheetRange(sheet_->fill(row, column)); }

 private:
  const WorkbookSheet* sheet_;
};

class SpreadsheetWorkbook {
 public:
  SpreadsheetWorkbook(std::string name, WorkbookSheet firstSheet) : name_(std::move(name)), sheet_(std::move(firstSheet)) {}
  const std::string& Name() const { return name_; }
  // Only the first sheet is kept; any other index raises AutomationError.
  SpreadsheetWorksheet Sheets(int index) const;

 private:
  std::string name_;
  WorkbookSheet sheet_;
};

class SpreadsheetWorkbooks {
 public:
  int Count() const { return int(books_.size()); }
  SpreadsheetWorkbook& Item(int index);  // from 1
  // Opens path read-only and makes it the active workbook. Only the first
  // sheet's cells inside keep are kept. A file that cannot be read or is no
  // sound workbook raises AutomationError and opens nothing.
  SpreadsheetWorkbook& Open(const std::string& path, bool updateLinks, bool readOnly, CellWindow keep);
  SpreadsheetWorkbook* active() { return books_.empty() ? nullptr : books_.back().get(); }
  void closeAll() { books_.clear(); }

 private:
  std::vector<std::unique_ptr<SpreadsheetWorkbook>> books_;
};

class SpreadsheetApplication {
 public:
  // A running instance to attach to: there never is one.
  static std::unique_ptr<SpreadsheetApplication> GetActiveObject() { return nullptr; }
  static std::unique_ptr<SpreadsheetApplication> CreateObject() { return std::make_unique<SpreadsheetApplication>(); }

  SpreadsheetWorkbooks& Workbooks() { return books_; }
  SpreadsheetWorkbook* ActiveWorkbook() { return books_.active(); }
  bool Visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  // Closes every workbook; later calls find none.
  void Quit() { books_.closeAll(); }

 private:
  SpreadsheetWorkbooks books_;
  bool visible_ = false;
};

}  // namespace hl
