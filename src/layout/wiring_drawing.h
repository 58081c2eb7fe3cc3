#pragma once
// The wiring order of a layout as the layout dialog draws it: each placed
// lamp fitted into a drawing area with its 1-based number, in chain order.
#include "layout/layout.h"
#include "platform/layout_dialog.h"

namespace hl {

// Drawing constants in pixels: the free border around the lamps, the
// largest distance between neighbouring lamps (a few lamps are not blown
// up to fill the area), and the smallest spot that carries its number.
inline constexpr double kWiringBorder = 16;
inline constexpr double kWiringMaxPitch = 40;
inline constexpr double kWiringLabelledRadius = 7;

// The placed lamps of built fitted into areaWidth x areaHeight pixels, the
// same scale along both axes and centred; unplaced lamps are left out of
// the spots (the chain's line joins the placed ones in order). A refused
// plan gives its problem and no spots.
WiringPicture drawWiring(const LayoutResult& built, double areaWidth, double areaHeight);

}  // namespace hl
