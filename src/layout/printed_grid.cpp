#include "layout/printed_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace hl {
namespace {

// The factor that keeps the closest two placed lamps at least sqrt(2) apart;
// two points that round to the same cell are less than sqrt(2) apart. At
// most kMaxLayoutLamps lamps, so the pairwise search stays small.
double separatingScale(const Layout& layout) {
  std::vector<LampPoint> points;
  for (int lamp = 0; lamp < layout.lampCount(); ++lamp)
    if (auto point = layout.position(lamp)) points.push_back(*point);
  double closest = std::numeric_limits<double>::infinity();
  for (std::size_t a = 0; a < points.size(); ++a)
    for (std::size_t b = a + 1; b < points.size(); ++b)
      closest = std::min(closest, std::hypot(points[a].x - points[b].x, points[a].y - points[b].y));
  if (!std::isfinite(closest) || closest <= 0) return 1;
  return std::max(1.0, std::sqrt(2.0) / closest * (1 + 1e-9));
}

int roundedCell(double value) { return static_cast<int>(std::lround(value)); }

// Where a ring's points go on the grid: scaled about the circle's centre,
// which sits on a whole cell so the drawing is symmetric.
struct RingPlacement {
  double scale = 1;
  double centre = 0;  // the circle's centre in layout units
  int centreCell = 0;
};

RingPlacement ringPlacement(const Layout& layout) {
  RingPlacement ring;
  ring.scale = separatingScale(layout);
  ring.centre = layout.width() / 2;
  // As many cells each side of the centre as the farthest lamp needs.
  for (int lamp = 0; lamp < layout.lampCount(); ++lamp)
    if (const auto point = layout.position(lamp))
      for (const double offset : {point->x - ring.centre, point->y - ring.centre})
        ring.centreCell = std::max(ring.centreCell, std::abs(roundedCell(offset * ring.scale)));
  return ring;
}

}  // namespace

PrintedGrid printedGrid(const Layout& layout) {
  PrintedGrid grid;
  const bool onCells = !std::holds_alternative<RingPlan>(layout.plan());
  const RingPlacement ring = onCells ? RingPlacement{} : ringPlacement(layout);
  auto cellOf = [&](double value) {
    return onCells ? roundedCell(value) : roundedCell(ring.centreCell + (value - ring.centre) * ring.scale);
  };
  grid.width = onCells ? roundedCell(layout.width()) : 2 * ring.centreCell + 1;
  grid.height = onCells ? roundedCell(layout.height()) : 2 * ring.centreCell + 1;
  grid.cells.assign(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height), 0);
  for (int lamp = 0; lamp < layout.lampCount(); ++lamp) {
    const auto point = layout.position(lamp);
    if (!point) continue;
    const int column = std::clamp(cellOf(point->x), 0, grid.width - 1);
    const int row = std::clamp(cellOf(point->y), 0, grid.height - 1);
    grid.cells[static_cast<std::size_t>(row * grid.width + column)] = lamp + 1;
  }
  return grid;
}

LampGeometry lampGeometry(const Layout& layout) {
  const PrintedGrid grid = printedGrid(layout);
  std::vector<std::optional<LampSpot>> spots(static_cast<std::size_t>(layout.lampCount()));
  for (int row = 0; row < grid.height; ++row)
    for (int column = 0; column < grid.width; ++column)
      if (const int lamp = grid.at(column, row)) spots[static_cast<std::size_t>(lamp - 1)] = LampSpot{column, row};
  return LampGeometry::placed(std::move(spots));
}

}  // namespace hl
