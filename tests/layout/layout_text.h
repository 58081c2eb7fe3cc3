#pragma once
// A layout's printed grid as one line: rows separated by "/", cells by a
// space, "." for an empty cell; or the problem that refused it.
#include <string>

#include "layout/layout.h"
#include "layout/printed_grid.h"

namespace hl::test {

inline std::string gridText(const Layout& layout) {
  const PrintedGrid grid = printedGrid(layout);
  std::string text;
  for (int row = 0; row < grid.height; ++row) {
    if (row) text += '/';
    for (int column = 0; column < grid.width; ++column) {
      if (column) text += ' ';
      const int lamp = grid.at(column, row);
      text += lamp ? std::to_string(lamp) : ".";
    }
  }
  return text;
}

inline std::string gridText(const LayoutResult& result) {
  return result.ok() ? gridText(*result.layout) : "refused: " + result.problem;
}

}  // namespace hl::test
