/*
 * Builds Layouts from plans. buildLayout dispatches on the LayoutPlan variant to the LayoutBuilder
 * function for its kind. Each of those functions checks its plan, sizes a Layout with make, and
 * fills in lamp positions with place. Layout's fields are set only through LayoutBuilder, its
 * friend. Line placement is defined here, along with rangeProblem, the range check that every
 * builder uses.
 */
#include "layout/layout.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "layout/layout_builder.h"

namespace hl {

std::string kindName(const LayoutPlan& plan) {
  static const char* const kNames[] = {"line", "matrix", "ring", "custom"};
  // The array is indexed by the variant's alternative, so the names must keep the variant's order
  // of kinds.
  return kNames[plan.index()];
}

std::optional<LampPoint> Layout::position(int lamp) const {
  if (lamp < 0 || lamp >= lampCount()) return std::nullopt;
  return points_[static_cast<std::size_t>(lamp)];
}

Layout LayoutBuilder::make(const LayoutPlan& plan, int lamps, double width, double height) {
  Layout layout;
  layout.plan_ = plan;
  // Every lamp starts unplaced; place fills in one position at a time.
  layout.points_.assign(static_cast<std::size_t>(lamps), std::nullopt);
  layout.width_ = width;
  layout.height_ = height;
  return layout;
}

void LayoutBuilder::place(Layout& layout, int lamp, double x, double y) {
  // There is no bounds check here, so callers pass 0 <= lamp < the count given to make.
  layout.points_[static_cast<std::size_t>(lamp)] = LampPoint{x, y};
}

// Taking long long lets int fields be compared without narrowing. For example, the value 0 with
// low 1 and high 10 gives "the lamp count must be 1 to 10, not 0".
std::string rangeProblem(const char* what, long long value, long long low, long long high) {
  if (value >= low && value <= high) return {};
  return std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
         std::to_string(value);
}

LayoutResult LayoutBuilder::line(const LinePlan& plan) {
  if (auto problem = rangeProblem("the lamp count", plan.lamps, 1, kMaxLayoutLamps); !problem.empty())
    return refused(problem);
  if (auto problem = rangeProblem("the line's width", plan.width, 0, kMaxLayoutLamps); !problem.empty())
    return refused(problem);
  // With lamps 10 and width 4, columns is 4, rows is (10+3)/4 = 3, and lamp 9 lands at (1, 2).
  // Width 0 means one row. A width above the lamp count is capped at that count for the box. The
  // lamp count is at least 1, so width is never 0 in the division.
  const int width = plan.width == 0 ? plan.lamps : plan.width;
  const int columns = std::min(width, plan.lamps);
  const int rows = (plan.lamps + width - 1) / width;
  Layout layout = make(plan, plan.lamps, columns, rows);
  for (int i = 0; i < plan.lamps; ++i) place(layout, i, i % width, i / width);
  return {std::move(layout), {}};
}

LayoutResult buildLayout(const LayoutPlan& plan) {
  return std::visit(
      [](const auto& kind) {
        using Kind = std::decay_t<decltype(kind)>;
        // The final else covers CustomPlan, the one remaining kind.
        if constexpr (std::is_same_v<Kind, LinePlan>) return LayoutBuilder::line(kind);
        else if constexpr (std::is_same_v<Kind, MatrixPlan>) return LayoutBuilder::matrix(kind);
        else if constexpr (std::is_same_v<Kind, RingPlan>) return LayoutBuilder::ring(kind);
        else return LayoutBuilder::custom(kind);
      },
      plan);
}

LayoutPlan defaultLayoutPlan(int lamps, int width) { return LinePlan{lamps, width}; }

}  // namespace hl
