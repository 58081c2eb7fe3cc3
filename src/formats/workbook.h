#pragma once
// A workbook as the spreadsheet import sees it: the fill of each cell of the
// first sheet inside a window of rows and columns, and the palette that
// turns a colour index into a colour. Colours use the cell layout: red in
// bits 0-7, green 8-15, blue 16-23.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/types.h"
#include "model/wording.h"

namespace hl {

// The colour index of a cell without a fill (or with an automatic one).
inline constexpr int kNoColorIndex = -4142;
inline constexpr int kWorkbookPaletteSize = 56;  // colour indexes 1..56

// Entry i - 1 holds the colour of colour index i.
using WorkbookPalette = std::array<CellColor, kWorkbookPaletteSize>;

struct CellFill {
  int colorIndex = kNoColorIndex;  // 1..56, or kNoColorIndex
  CellColor colour = 0;            // the colour shown; 0 without a fill
  bool filled() const { return colorIndex != kNoColorIndex; }
};

// The cells kept: rows firstRow.. and columns firstColumn.., counted from 1
// (A1 is (1, 1)), rows by columns of them.
struct CellWindow {
  int rows = 0;
  int columns = 0;
  long long firstRow = 1;
  long long firstColumn = 1;
  bool holds(long long row, long long column) const {
    return row >= firstRow && row - firstRow < rows && column >= firstColumn && column - firstColumn < columns;
  }
};

// Largest window a reader keeps: the rows and columns one import can reach.
inline constexpr int kMaxWindowRows = 1024;
inline constexpr int kMaxWindowColumns = 256;

class WorkbookSheet {
 public:
  // The window is clamped to the largest one kept.
  explicit WorkbookSheet(CellWindow window);
  const CellWindow& window() const { return window_; }
  // Cells outside the window are dropped.
  void setFill(long long row, long long column, CellFill fill);
  // Formats of whole columns and rows, for the kept cells without their own.
  // A row's format comes before its columns'. The last one given wins.
  void setColumnFormat(long long first, long long last, CellFill fill);
  void setRowFormat(long long row, CellFill fill);
  // Gives every kept cell its row's or column's fill; called before the
  // cells' own fills are set.
  void applyLineFormats();
  CellFill fill(long long row, long long column) const;

  WorkbookPalette palette{};

 private:
  std::size_t indexOf(long long row, long long column) const;
  CellWindow window_;
  std::vector<CellFill> fills_;
  std::vector<std::optional<CellFill>> columnFormats_, rowFormats_;
};

enum class WorkbookProblemKind { NotAWorkbook, TooLarge, Damaged, Encrypted, UnsupportedVersion, NoSheet };

struct WorkbookProblem {
  WorkbookProblemKind kind = WorkbookProblemKind::Damaged;
  std::string detail;  // what was found, in English
};

struct WorkbookRead {
  std::optional<WorkbookSheet> sheet;
  std::optional<WorkbookProblem> problem;  // set exactly when sheet is not
};

inline WorkbookRead workbookProblem(WorkbookProblemKind kind, std::string detail) {
  return {std::nullopt, WorkbookProblem{kind, std::move(detail)}};
}

// The problem in words for the window, and in English for the command-line tool.
Phrase workbookProblemPhrase(const WorkbookProblem& problem);
std::string describeWorkbookProblemEnglish(const WorkbookProblem& problem);

}  // namespace hl
