// The ring: lamps evenly on a circle of circumference N, so the bounding box
// is N / pi wide and neighbours are about one unit apart.
#include <cmath>
#include <numbers>

#include "layout/layout_builder.h"

namespace hl {

LayoutResult LayoutBuilder::ring(const RingPlan& plan) {
  if (auto problem = rangeProblem("the lamp count", plan.lamps, 1, kMaxLayoutLamps); !problem.empty())
    return refused(problem);
  if (!std::isfinite(plan.startDegrees)) return refused("the start angle must be a number of degrees");
  const double radius = plan.lamps / (2 * std::numbers::pi);
  Layout layout = make(plan, plan.lamps, 2 * radius, 2 * radius);
  const double direction = plan.clockwise ? 1 : -1;
  for (int i = 0; i < plan.lamps; ++i) {
    // Clockwise from 12 o'clock with y pointing down: x grows with sin, y
    // falls with cos.
    const double degrees = plan.startDegrees + direction * 360.0 * i / plan.lamps;
    const double radians = degrees * std::numbers::pi / 180;
    place(layout, i, radius + radius * std::sin(radians), radius - radius * std::cos(radians));
  }
  return {std::move(layout), {}};
}

}  // namespace hl
