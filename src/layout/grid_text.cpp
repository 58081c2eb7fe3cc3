/*
 * Shared text reading for the grid formats. parseGridText walks the text one row at a time.
 * GridRows::addRow checks each row against kMaxGridSide and turns its cells into numbers with
 * cellNumber. GridRows::finish pads the stored rows into one rectangular CustomGrid. Because
 * limits are checked as each row arrives, an oversized grid is refused before all of its rows are
 * stored. Problems give the place with cellPlace, counting rows and columns from 1.
 */
#include "layout/grid_text.h"

#include <algorithm>

#include "layout/custom_import.h"

namespace hl {

std::optional<int> cellNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // Quotes are stripped after trimming, so ` "12" ` reads as 12 and `""` becomes empty, which
  // reads as 0.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  if (text.empty()) return 0;
  // At most nine digits keeps the value below 1,000,000,000, so the loop below cannot overflow
  // int. A sign, a decimal point or a letter gives nullopt.
  if (text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

std::string cellPlace(int column, int row) {
  return "(row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ")";
}

std::string GridRows::addRow(std::string_view rowText, char cellSeparator) {
  const int row = static_cast<int>(rows_.size());
  // The row limit is checked before the row is split or stored.
  if (row >= kMaxGridSide) return "the grid has more than " + std::to_string(kMaxGridSide) + " rows";
  // Counted before the cells are split: "1,2," is three cells, "" none.
  const std::size_t count =
      rowText.empty() ? 0 : static_cast<std::size_t>(std::count(rowText.begin(), rowText.end(), cellSeparator)) + 1;
  if (count > static_cast<std::size_t>(kMaxGridSide))
    return "row " + std::to_string(row + 1) + " has more than " + std::to_string(kMaxGridSide) + " cells";
  const auto cells = splitPieces(rowText, std::string_view(&cellSeparator, 1));
  std::vector<int> numbers;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    const auto number = cellNumber(cells[column]);
    if (!number)
      return "'" + std::string(cells[column].substr(0, 20)) + "' is not a lamp number " +
             cellPlace(static_cast<int>(column), row);
    numbers.push_back(*number);
  }
  // splitPieces makes no empty last piece, so "1,2," gives two pieces. Resizing to the
  // separator-based count adds the trailing empty cell as 0, giving three cells.
  numbers.resize(count, 0);
  rows_.push_back(std::move(numbers));
  return {};
}

std::string GridRows::finish(CustomGrid& grid) const {
  std::size_t width = 0;
  for (const auto& row : rows_) width = std::max(width, row.size());
  // An empty text gives no rows. A text of line ends only gives rows with no cells, so width stays
  // 0 and the text is refused either way.
  if (rows_.empty() || width == 0) return "the file holds no grid";
  grid.width = static_cast<int>(width);
  grid.height = static_cast<int>(rows_.size());
  // Shorter rows are padded with 0 on the right. For example, rows "1" and "2,3" make the 2 x 2
  // cells {1,0,2,3}.
  grid.cells.assign(width * rows_.size(), 0);
  for (std::size_t row = 0; row < rows_.size(); ++row)
    std::copy(rows_[row].begin(), rows_[row].end(), grid.cells.begin() + static_cast<std::ptrdiff_t>(row * width));
  return {};
}

std::vector<std::string_view> splitPieces(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
    // "\r\n" is skipped as one break only when '\n' is also a separator. With separators "\r\n",
    // the text "a\r\nb" gives "a","b" rather than "a","","b".
    if (text[end] == '\r' && start < text.size() && text[start] == '\n' &&
        separators.find('\n') != std::string_view::npos)
      ++start;
  }
  return pieces;
}

CustomGridRead parseGridText(std::string_view text, std::string_view rowSeparators, char cellSeparator) {
  CustomGridRead read;
  GridRows rows;
  std::size_t start = 0;
  // Row by row, so that a grid with too many rows is refused without
  // splitting the whole text first.
  while (start < text.size()) {
    std::size_t end = text.find_first_of(rowSeparators, start);
    if (end == std::string_view::npos) end = text.size();
    if (auto problem = rows.addRow(text.substr(start, end - start), cellSeparator); !problem.empty()) {
      read.problem = problem;
      return read;
    }
    start = end + 1;
    // "1,2\r\n3" gives the rows "1,2" and "3". A final line end leaves start at the text's size,
    // so it adds no empty row, but a blank line in the middle adds an all-empty row.
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  CustomGrid grid;
  if (auto problem = rows.finish(grid); !problem.empty()) {
    read.problem = problem;
    return read;
  }
  read.grid = std::move(grid);
  return read;
}

}  // namespace hl
