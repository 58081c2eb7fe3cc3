// Wipe: once a period the colour fills the block from its start (the first
// lamp, or the layout's lowest x or y; the other end with `reverse`), then
// the background follows it the same way, or with `sweep` the colour
// recedes back the way it came. p = 2 frac(cycles) with cycles the integral
// of 1 / period: the front is at p (first half) or p - 1 (second half) of
// the way, the boundary blending over `soft` of the block. The front runs
// on to 1 + soft so that the last lamp is fully covered when a half ends.
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Wipe final : public EffectRenderer {
 public:
  Wipe(const ClipSetup& setup, const ParamValues& values)
      : colour_(rgbOf(values.value("colour").colours.at(0))),
        background_(rgbOf(values.value("background").colours.at(0))),
        period_(values.value("period"), setup.clipMs),
        soft_(values.value("soft"), setup.clipMs),
        sweep_(values.value("sweep").from != 0) {
    const AxisCoordinates along = axisCoordinates(setup, values.value("axis").from == 0 ? Axis::X : Axis::Y);
    const bool reverse = values.value("reverse").from != 0;
    // Each lamp's place along the block in (0, 1), measured at its middle.
    for (double x : along.at) {
      const double u = (x + 0.5) / along.extent;
      place_.push_back(reverse ? 1 - u : u);
    }
  }

  void render(double tMs, std::span<CellColor> out) override {
    const double p = 2 * frac(period_.reciprocalIntegral(tMs));
    const double soft = soft_.at(tMs);
    const bool filling = p < 1;
    // The front of whichever is moving, in block lengths from the start.
    const double front = (filling ? p : sweep_ ? 2 - p : p - 1) * (1 + soft);
    const bool colourBehindFront = filling || sweep_;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double behind = soft > 0 ? std::clamp((front - place_[i]) / soft, 0.0, 1.0) : place_[i] < front ? 1 : 0;
      out[i] = cellOf(mix(background_, colour_, colourBehindFront ? behind : 1 - behind));
    }
  }

 private:
  Rgb colour_, background_;
  Course period_, soft_;
  bool sweep_;
  std::vector<double> place_;  // by lamp
};

}  // namespace

EffectDecl wipeEffect() {
  using namespace effects_text;
  return {.name = "wipe",
          .caption = kWipe,
          .params = {{.key = "colour", .caption = kColour, .kind = ParamKind::Colour, .defaultText = "FF0000"},
                     {.key = "background", .caption = kBackground, .kind = ParamKind::Colour,
                      .defaultText = "000000"},
                     {.key = "period", .caption = kPeriod, .kind = ParamKind::TimeMs, .min = 100, .max = 60000,
                      .defaultText = "2000", .integer = true},
                     {.key = "soft", .caption = kSoft, .kind = ParamKind::Fraction, .defaultText = "0"},
                     {.key = "reverse", .caption = kReverse, .kind = ParamKind::Switch, .defaultText = "0"},
                     {.key = "sweep", .caption = kSweep, .kind = ParamKind::Switch, .defaultText = "0"},
                     axisParam()},
          .spatial = true,
          .make = makerOf<Wipe>()};
}

}  // namespace hl::fx
