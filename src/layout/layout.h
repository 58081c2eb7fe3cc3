#pragma once
// Where each lamp hangs, worked out from a LayoutPlan: for each lamp
// 0..N-1 a position in layout units, or none (in the chain but not placed).
// Line, matrix and custom layouts place lamps on whole cells (one unit per
// cell, x to the right, y down, from the top-left). A ring places them on a
// circle whose circumference is the lamp count, so neighbours are about one
// unit apart and the bounding box is lamp count / pi wide.
#include <optional>
#include <string>
#include <vector>

#include "layout/layout_plan.h"

namespace hl {

struct LampPoint {
  double x = 0;
  double y = 0;
  bool operator==(const LampPoint&) const = default;
};

class Layout {
 public:
  const LayoutPlan& plan() const { return plan_; }
  int lampCount() const { return static_cast<int>(points_.size()); }
  // The position of lamp (0-based); none outside the chain or when unplaced.
  std::optional<LampPoint> position(int lamp) const;
  // The bounding box in layout units: cells for the grid kinds, the
  // circle's diameter for a ring.
  double width() const { return width_; }
  double height() const { return height_; }

 private:
  friend struct LayoutBuilder;
  LayoutPlan plan_;
  std::vector<std::optional<LampPoint>> points_;
  double width_ = 0;
  double height_ = 0;
};

// A layout, or the problem that refuses its plan in words (then layout is
// empty). Refused: fields out of range, a lamp past the lamp count, a lamp
// named twice, or no placed lamp.
struct LayoutResult {
  std::optional<Layout> layout;
  std::string problem;
  bool ok() const { return layout.has_value(); }
};

LayoutResult buildLayout(const LayoutPlan& plan);

// The layout of a pattern with no layout of its own: one line of lamps
// wrapping at width (the preview's row width).
LayoutPlan defaultLayoutPlan(int lamps, int width);

}  // namespace hl
