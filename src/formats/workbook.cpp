/*
 * Keeps the fills of the cells inside a clamped window of the first sheet in one row-major vector.
 * Whole-row and whole-column formats are held apart until applyLineFormats copies them into the
 * cells. The reader then sets each cell's own fill over them. Also words a WorkbookProblem, as a
 * Phrase for the window and in English for the command-line tool.
 */
#include "formats/workbook.h"

#include "formats/format_texts.h"

#include <algorithm>

namespace hl {

// Clamping bounds memory at 1024 × 256 fills and turns negative counts into an empty window.
// fills_ is sized from the clamped window_, so window_ must stay declared before fills_.
WorkbookSheet::WorkbookSheet(CellWindow window)
    : window_{std::clamp(window.rows, 0, kMaxWindowRows), std::clamp(window.columns, 0, kMaxWindowColumns),
              window.firstRow, window.firstColumn},
      fills_(std::size_t(window_.rows) * std::size_t(window_.columns)) {}

void WorkbookSheet::setFill(long long row, long long column, CellFill fill) {
  // Out-of-window cells are ignored, so indexOf never lands outside fills_.
  if (!window_.holds(row, column)) return;
  fills_[indexOf(row, column)] = fill;
}

void WorkbookSheet::setColumnFormat(long long first, long long last, CellFill fill) {
  // The vector is sized on first use; a sheet that never gets a column format keeps it empty,
  // which applyLineFormats reads as no format.
  columnFormats_.resize(std::size_t(window_.columns));
  // The range is clipped to the window: columns 1..1000 in a 256-column window from 1 set only
  // 1..256. A range wholly outside leaves first > last and sets nothing.
  first = std::max(first, window_.firstColumn);
  last = std::min(last, window_.firstColumn + window_.columns - 1);
  for (long long column = first; column <= last; ++column)
    columnFormats_[std::size_t(column - window_.firstColumn)] = fill;
}

void WorkbookSheet::setRowFormat(long long row, CellFill fill) {
  rowFormats_.resize(std::size_t(window_.rows));
  // Rows outside the window are dropped.
  if (row >= window_.firstRow && row - window_.firstRow < window_.rows)
    rowFormats_[std::size_t(row - window_.firstRow)] = fill;
}

void WorkbookSheet::applyLineFormats() {
  for (int r = 0; r < window_.rows; ++r) {
    for (int c = 0; c < window_.columns; ++c) {
      const auto& rowFormat = std::size_t(r) < rowFormats_.size() ? rowFormats_[std::size_t(r)] : std::nullopt;
      const auto& columnFormat = std::size_t(c) < columnFormats_.size() ? columnFormats_[std::size_t(c)] : std::nullopt;
      // This overwrites every cell that has a line format, so it must run before the cells' own
      // fills are set.
      if (rowFormat || columnFormat)
        fills_[std::size_t(r) * std::size_t(window_.columns) + std::size_t(c)] = rowFormat ? *rowFormat : *columnFormat;
    }
  }
}

std::size_t WorkbookSheet::indexOf(long long row, long long column) const {
  // Row-major: in a 256-column window from (1, 1), cell (2, 3) sits at 1 × 256 + 2 = 258.
  return std::size_t(row - window_.firstRow) * std::size_t(window_.columns) + std::size_t(column - window_.firstColumn);
}

CellFill WorkbookSheet::fill(long long row, long long column) const {
  // Outside the window a cell reads as no fill: kNoColorIndex, colour 0.
  if (!window_.holds(row, column)) return {};
  return fills_[indexOf(row, column)];
}

Phrase workbookProblemPhrase(const WorkbookProblem& problem) {
  using namespace format_text;
  // A kind outside the enum falls through the switch and keeps the damaged wording.
  TextId what = kWorkbookDamaged;
  switch (problem.kind) {
    case WorkbookProblemKind::NotAWorkbook: what = kNotAWorkbook; break;
    case WorkbookProblemKind::TooLarge: what = kWorkbookTooLarge; break;
    case WorkbookProblemKind::Damaged: what = kWorkbookDamaged; break;
    case WorkbookProblemKind::Encrypted: what = kWorkbookEncrypted; break;
    case WorkbookProblemKind::UnsupportedVersion: what = kWorkbookVersion; break;
    case WorkbookProblemKind::NoSheet: what = kWorkbookNoSheet; break;
  }
  // Without detail, the bare text id is returned as the Phrase.
  if (problem.detail.empty()) return what;
  return Phrase(kWithDetail).withPhrase("what", what).with("detail", problem.detail);
}

std::string describeWorkbookProblemEnglish(const WorkbookProblem& problem) {
  // A kind outside the enum leaves what empty.
  const char* what = "";
  switch (problem.kind) {
    case WorkbookProblemKind::NotAWorkbook: what = "not a workbook (.xls or .xlsx)"; break;
    case WorkbookProblemKind::TooLarge: what = "the workbook is too large"; break;
    case WorkbookProblemKind::Damaged: what = "the workbook is damaged"; break;
    case WorkbookProblemKind::Encrypted: what = "the workbook is protected with a password"; break;
    case WorkbookProblemKind::UnsupportedVersion: what = "only 97-2003 (.xls) and .xlsx workbooks can be read"; break;
    case WorkbookProblemKind::NoSheet: what = "the workbook has no sheet"; break;
  }
  // The detail follows in parentheses, as in "the workbook is damaged (short cell format)".
  return problem.detail.empty() ? what : std::string(what) + " (" + problem.detail + ")";
}

}  // namespace hl
