// Breathe: every lamp the colour at a level rising from `low` to `high`
// and back once a period, along a cosine: level = low + (high - low)
// (0.5 - 0.5 cos 2 pi x), x the fraction of the period gone. The period's
// cycles are the integral of 1 / period, so a ramped period never jumps.
#include <cmath>
#include <numbers>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Breathe final : public EffectRenderer {
 public:
  Breathe(const ClipSetup& setup, const ParamValues& values)
      : colour_(values.value("colour").colours.at(0)),
        period_(values.value("period"), setup.clipMs),
        low_(values.value("low"), setup.clipMs),
        high_(values.value("high"), setup.clipMs) {}

  void render(double tMs, std::span<CellColor> out) override {
    const double x = frac(period_.reciprocalIntegral(tMs));
    const double low = low_.at(tMs);
    const double level = low + (high_.at(tMs) - low) * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * x));
    const CellColor lamp = scaledCell(colour_, level);
    for (CellColor& cell : out) cell = lamp;
  }

 private:
  CellColor colour_;
  Course period_, low_, high_;
};

}  // namespace

EffectDecl breatheEffect() {
  using namespace effects_text;
  return {.name = "breathe",
          .caption = kBreathe,
          .params = {{.key = "colour", .caption = kColour, .kind = ParamKind::Colour, .defaultText = "00A0FF"},
                     {.key = "period", .caption = kPeriod, .kind = ParamKind::TimeMs, .min = 100, .max = 60000,
                      .defaultText = "4000", .integer = true},
                     {.key = "low", .caption = kLow, .kind = ParamKind::Fraction, .defaultText = "0"},
                     {.key = "high", .caption = kHigh, .kind = ParamKind::Fraction, .defaultText = "1"}},
          .make = makerOf<Breathe>()};
}

}  // namespace hl::fx
