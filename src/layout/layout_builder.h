#pragma once
// Inside the layout library: each kind's placement. Each checks its plan
// and fills a Layout, or gives the problem.
#include <string>

#include "layout/layout.h"

namespace hl {

struct LayoutBuilder {
  static LayoutResult line(const LinePlan& plan);
  static LayoutResult matrix(const MatrixPlan& plan);
  static LayoutResult ring(const RingPlan& plan);
  static LayoutResult custom(const CustomPlan& plan);

  static Layout make(const LayoutPlan& plan, int lamps, double width, double height);
  static void place(Layout& layout, int lamp, double x, double y);
  static LayoutResult refused(std::string problem) { return {std::nullopt, std::move(problem)}; }
};

// "" when low <= value <= high, else "<what> must be low to high, not value".
std::string rangeProblem(const char* what, long long value, long long low, long long high);

}  // namespace hl
