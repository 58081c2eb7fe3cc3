#pragma once
// Inside the layout library: each kind's placement. Each checks its spec
// and fills a Layout, or gives the problem.
#include <string>

#include "layout/layout.h"

namespace hl {

struct LayoutBuilder {
  static LayoutResult line(const LineSpec& spec);
  static LayoutResult matrix(const MatrixSpec& spec);
  static LayoutResult ring(const RingSpec& spec);
  static LayoutResult custom(const CustomSpec& spec);

  static Layout make(const LayoutSpec& spec, int lamps, double width, double height);
  static void place(Layout& layout, int lamp, double x, double y);
  static LayoutResult refused(std::string problem) { return {std::nullopt, std::move(problem)}; }
};

// "" when low <= value <= high, else "<what> must be low to high, not value".
std::string rangeProblem(const char* what, long long value, long long low, long long high);

}  // namespace hl
