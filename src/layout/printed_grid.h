#pragma once
// A layout drawn on whole cells, for printing and for anything that needs a
// grid (one lamp per cell at most). Line, matrix and custom layouts are on
// cells already. A ring is scaled about its centre just enough that rounding
// puts every lamp in a cell of its own (neighbours at least sqrt(2) cells
// apart), the centre on a whole cell, and the grid as small as the farthest
// lamp allows (so it is square, with an odd side).
#include <vector>

#include "layout/layout.h"
#include "model/lamp_geometry.h"

namespace hl {

struct PrintedGrid {
  int width = 0;
  int height = 0;
  std::vector<int> cells;  // row order; 0 for an empty cell, else the 1-based lamp number
  int at(int column, int row) const { return cells[static_cast<std::size_t>(row * width + column)]; }
};

PrintedGrid printedGrid(const Layout& layout);

// The layout's lamps at the cells of its printed grid, for the preview and
// the exports that place lamps through LampGeometry.
LampGeometry lampGeometry(const Layout& layout);

}  // namespace hl
