#pragma once
// What the user says about how the lamps hang: one of four kinds, each from
// a handful of fields. A plan is only a description; buildLayout
// (layout.h) checks it and places the lamps.
#include <string>
#include <variant>
#include <vector>

namespace hl {

// Bounds checked before anything is allocated or placed.
inline constexpr int kMaxLayoutLamps = 1024;  // the most lamps a pattern drives
inline constexpr int kMaxGridSide = 256;      // columns or rows of a matrix or custom grid

// Lamps in a row of width lamps, wrapping: lamp i at (i % width, i / width).
// A width of 0 means one row of all the lamps.
struct LinePlan {
  int lamps = 1;
  int width = 0;
  bool operator==(const LinePlan&) const = default;
};

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
enum class Wiring { Rows, Columns };

// A panel of width x height lamps. The first lamp sits at the start corner
// of its band; the wiring runs along rows (or columns) away from that corner,
// every other row (column) reversed when serpentine. With strings > 1 the
// panel is cut into that many equal bands along the wiring: bands of
// height/strings rows numbered top to bottom (rows wiring), or of
// width/strings columns numbered left to right (columns wiring). Each band is
// wired like a panel of its own from its own corner on the start corner's
// side, and the lamps are numbered band after band.
struct MatrixPlan {
  int width = 1;
  int height = 1;
  Corner start = Corner::TopLeft;
  Wiring wiring = Wiring::Rows;
  bool serpentine = false;
  int strings = 1;
  bool operator==(const MatrixPlan&) const = default;
};

// Lamps evenly on a circle. Angles in degrees, 0 at 12 o'clock; lamp 0 at
// startDegrees, the next ones clockwise (or anticlockwise) from it.
struct RingPlan {
  int lamps = 1;
  double startDegrees = 0;
  bool clockwise = true;
  bool operator==(const RingPlan&) const = default;
};

// A grid of cells in row order, each 0 (no lamp) or a 1-based lamp number.
struct CustomGrid {
  int width = 0;
  int height = 0;
  std::vector<int> cells;
  int at(int column, int row) const { return cells[static_cast<std::size_t>(row * width + column)]; }
  bool operator==(const CustomGrid&) const = default;
};

// A custom grid and the lamp count of the chain; lamps 0 means as many as
// the highest lamp number in the grid. Lamps of the chain missing from the
// grid are in the chain but not placed.
struct CustomPlan {
  int lamps = 0;
  CustomGrid grid;
  bool operator==(const CustomPlan&) const = default;
};

using LayoutPlan = std::variant<LinePlan, MatrixPlan, RingPlan, CustomPlan>;

// "line", "matrix", "ring" or "custom": the names the files and the command
// line use.
std::string kindName(const LayoutPlan& plan);

}  // namespace hl
