#pragma once
// Inside the layout library: the pieces the custom-grid readers share.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout_plan.h"

namespace hl {

// A cell's text: blank (spaces only) is 0, a whole number of at most nine
// digits (optionally in double quotes) is itself; anything else is nullopt.
std::optional<int> cellNumber(std::string_view text);

// "(row R, column C)" counted from 1.
std::string cellPlace(int column, int row);

// Rows of cells gathered one at a time; the first row or column past
// kMaxGridSide is refused before it is stored.
class GridRows {
 public:
  // "" or the problem with the row.
  std::string addRow(std::string_view rowText, char cellSeparator);
  // The rows as a grid as wide as the widest row, or the problem.
  std::string finish(CustomGrid& grid) const;

 private:
  std::vector<std::vector<int>> rows_;
};

// Splits text at any of separators; a separator at the very end makes no
// empty last piece. "\r\n" counts as one line end when separators hold both.
std::vector<std::string_view> splitPieces(std::string_view text, std::string_view separators);

// A grid text: rows separated by any of rowSeparators, cells by cellSeparator.
struct CustomGridRead;
CustomGridRead parseGridText(std::string_view text, std::string_view rowSeparators, char cellSeparator);

}  // namespace hl
