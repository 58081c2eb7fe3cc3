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

}  // namespace

PrintedGrid printedGrid(const Layout& layout) {
  const bool onCells = !std::holds_alternative<RingSpec>(layout.spec());
  const double scale = onCells ? 1 : separatingScale(layout);
  PrintedGrid grid;
  grid.width = onCells ? roundedCell(layout.width()) : roundedCell(layout.width() * scale) + 1;
  grid.height = onCells ? roundedCell(layout.height()) : roundedCell(layout.height() * scale) + 1;
  grid.cells.assign(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height), 0);
  for (int lamp = 0; lamp < layout.lampCount(); ++lamp) {
    const auto point = layout.position(lamp);
    if (!point) continue;
    const int column = std::clamp(roundedCell(point->x * scale), 0, grid.width - 1);
    const int row = std::clamp(roundedCell(point->y * scale), 0, grid.height - 1);
    grid.cells[static_cast<std::size_t>(row * grid.width + column)] = lamp + 1;
  }
  return grid;
}

}  // namespace hl
