#include "layout/wiring_drawing.h"

#include <algorithm>
#include <limits>
#include <string>

namespace hl {
namespace {

struct Bounds {
  double left = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double bottom = std::numeric_limits<double>::lowest();
  void add(const LampPoint& point) {
    left = std::min(left, point.x);
    top = std::min(top, point.y);
    right = std::max(right, point.x);
    bottom = std::max(bottom, point.y);
  }
};

// Pixels per layout unit: the span of the lamps fills the area inside the
// border along its tighter axis, at most kWiringMaxPitch (also when all the
// lamps sit on one point or one line).
double fittedScale(const Bounds& bounds, double areaWidth, double areaHeight) {
  double scale = kWiringMaxPitch;
  const double spanX = bounds.right - bounds.left, spanY = bounds.bottom - bounds.top;
  if (spanX > 0) scale = std::min(scale, (areaWidth - 2 * kWiringBorder) / spanX);
  if (spanY > 0) scale = std::min(scale, (areaHeight - 2 * kWiringBorder) / spanY);
  return std::max(scale, 0.0);
}

}  // namespace

WiringPicture drawWiring(const LayoutResult& built, double areaWidth, double areaHeight) {
  WiringPicture picture;
  if (!built.ok()) {
    picture.problem = built.problem;
    return picture;
  }
  const Layout& layout = *built.layout;
  picture.lampCount = layout.lampCount();
  Bounds bounds;
  for (int lamp = 0; lamp < layout.lampCount(); ++lamp)
    if (const auto point = layout.position(lamp)) bounds.add(*point);

  const double scale = fittedScale(bounds, areaWidth, areaHeight);
  // Centre the lamps' span in the area.
  const double offsetX = (areaWidth - (bounds.right - bounds.left) * scale) / 2 - bounds.left * scale;
  const double offsetY = (areaHeight - (bounds.bottom - bounds.top) * scale) / 2 - bounds.top * scale;
  for (int lamp = 0; lamp < layout.lampCount(); ++lamp)
    if (const auto point = layout.position(lamp))
      picture.spots.push_back({offsetX + point->x * scale, offsetY + point->y * scale, std::to_string(lamp + 1)});
  // Neighbours are one unit apart: spots of a third of that leave the line between them in view.
  picture.spotRadius = scale / 3;
  picture.labelled = picture.spotRadius >= kWiringLabelledRadius;
  return picture;
}

}  // namespace hl
