/*
 * Builds lamp geometries either by wrapping lamps into rows or from a given list of spots, working
 * out the extent once when built so the accessors only read it.
 */
#include "model/lamp_geometry.h"

#include <algorithm>
#include <utility>

namespace hl {

LampGeometry LampGeometry::rows(int lampCount, int perRow) {
  LampGeometry g;
  if (lampCount < 1 || perRow < 1) return g;
  g.spots_.reserve(static_cast<std::size_t>(lampCount));
  for (int j = 0; j < lampCount; ++j) g.spots_.push_back(LampSpot{j % perRow, j / perRow});
  g.columns_ = std::min(lampCount, perRow);
  // Ceiling division: 10 lamps at 4 per row give 3 rows of at most 4 columns.
  g.rows_ = (lampCount + perRow - 1) / perRow;
  return g;
}

LampGeometry LampGeometry::placed(std::vector<std::optional<LampSpot>> spots) {
  LampGeometry g;
  g.spots_ = std::move(spots);
  for (const std::optional<LampSpot>& spot : g.spots_) {
    if (!spot) continue;
    // Unplaced lamps are skipped, so a list with none placed has an extent of 0 by 0.
    g.columns_ = std::max(g.columns_, spot->x + 1);
    g.rows_ = std::max(g.rows_, spot->y + 1);
  }
  return g;
}

std::optional<LampSpot> LampGeometry::spot(int lamp) const {
  if (lamp < 0 || lamp >= lampCount()) return std::nullopt;
  return spots_[static_cast<std::size_t>(lamp)];
}

}  // namespace hl
