/*
 * Maps between a LayoutPlan and the layout dialog's LayoutFields. fieldsOfPlan sets starting
 * values for the line and matrix fields from lamps and previewWidth, then std::visit calls the
 * setFields overload for the plan's own kind, overwriting that kind's fields. planOfFields builds
 * whichever alternative fields.kind selects. The static_asserts tie the dialog's kind and corner
 * numbers to the variant order and the Corner enum, so the integer casts in both directions hold.
 */
#include "layout/plan_fields.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace hl {
namespace {

static_assert(static_cast<int>(Corner::TopLeft) == LayoutFields::TopLeft &&
                  static_cast<int>(Corner::TopRight) == LayoutFields::TopRight &&
                  static_cast<int>(Corner::BottomLeft) == LayoutFields::BottomLeft &&
                  static_cast<int>(Corner::BottomRight) == LayoutFields::BottomRight,
              "the dialog's corners are the plan's, in order");
static_assert(std::is_same_v<std::variant_alternative_t<LayoutFields::Line, LayoutPlan>, LinePlan> &&
                  std::is_same_v<std::variant_alternative_t<LayoutFields::Matrix, LayoutPlan>, MatrixPlan> &&
                  std::is_same_v<std::variant_alternative_t<LayoutFields::Ring, LayoutPlan>, RingPlan> &&
                  std::is_same_v<std::variant_alternative_t<LayoutFields::Custom, LayoutPlan>, CustomPlan>,
              "the dialog's kinds are the plan's, in order");

// The plan's lamp count is not copied; fields.lamps comes from the caller.
void setFields(LayoutFields& fields, const LinePlan& plan) { fields.lineWidth = plan.width; }

void setFields(LayoutFields& fields, const MatrixPlan& plan) {
  fields.matrixWidth = plan.width;
  fields.matrixHeight = plan.height;
  fields.corner = static_cast<int>(plan.start);
  fields.alongColumns = plan.wiring == Wiring::Columns;
  fields.serpentine = plan.serpentine;
  fields.strings = plan.strings;
}

void setFields(LayoutFields& fields, const RingPlan& plan) {
  fields.startDegrees = plan.startDegrees;
  fields.clockwise = plan.clockwise;
}

void setFields(LayoutFields& fields, const CustomPlan& plan) {
  fields.customLamps = plan.lamps;
  fields.gridWidth = plan.grid.width;
  fields.gridHeight = plan.grid.height;
  fields.gridCells = plan.grid.cells;
}

}  // namespace

LayoutFields fieldsOfPlan(const LayoutPlan& plan, int lamps, int previewWidth) {
  LayoutFields fields;
  // Valid because the static_assert above matches variant indexes to LayoutFields kinds.
  fields.kind = static_cast<int>(plan.index());
  fields.lamps = lamps;
  fields.lineWidth = std::clamp(previewWidth, 0, kMaxLayoutLamps);
  // The matrix starts as wide as the preview, or as all lamps in one row, within 1..kMaxGridSide,
  // and tall enough by rounding up. Example: 100 lamps, previewWidth 16 gives 16 x 7; 300 lamps
  // with previewWidth 0 gives 256 x 2.
  const int width = std::clamp(previewWidth > 0 ? previewWidth : lamps, 1, kMaxGridSide);
  fields.matrixWidth = width;
  fields.matrixHeight = std::clamp((lamps + width - 1) / width, 1, kMaxGridSide);
  std::visit([&](const auto& kind) { setFields(fields, kind); }, plan);
  return fields;
}

LayoutPlan planOfFields(const LayoutFields& fields) {
  switch (fields.kind) {
    case LayoutFields::Matrix:
      // Clamping the corner keeps the cast a valid Corner even for an out-of-range field.
      return MatrixPlan{fields.matrixWidth, fields.matrixHeight, static_cast<Corner>(std::clamp(fields.corner, 0, 3)),
                        fields.alongColumns ? Wiring::Columns : Wiring::Rows, fields.serpentine, fields.strings};
    case LayoutFields::Ring: return RingPlan{fields.lamps, fields.startDegrees, fields.clockwise};
    case LayoutFields::Custom:
      return CustomPlan{fields.customLamps, CustomGrid{fields.gridWidth, fields.gridHeight, fields.gridCells}};
    // Any kind other than Matrix, Ring or Custom gives a line.
    default: return LinePlan{fields.lamps, fields.lineWidth};
  }
}

}  // namespace hl
