// Strobe: the colour for the first `duty` of every period, the background
// for the rest. The period's phase is the integral of 1 / period, so a
// ramped period quickens or slows without a jump.
#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Strobe final : public EffectRenderer {
 public:
  Strobe(const ClipSetup& setup, const ParamValues& values)
      : period_(values.value("period"), setup.clipMs),
        duty_(values.value("duty"), setup.clipMs),
        colour_(values.value("colour").colours.at(0)),
        background_(values.value("background").colours.at(0)) {}

  void render(double tMs, std::span<CellColor> out) override {
    const bool on = frac(period_.reciprocalIntegral(tMs)) < duty_.at(tMs);
    for (CellColor& lamp : out) lamp = on ? colour_ : background_;
  }

 private:
  Course period_, duty_;
  CellColor colour_, background_;
};

}  // namespace

EffectDecl strobeEffect() {
  using namespace effects_text;
  return {.name = "strobe",
          .caption = kStrobe,
          .params = {{.key = "period", .caption = kPeriod, .kind = ParamKind::TimeMs, .min = 20, .max = 60000,
                      .defaultText = "200", .integer = true},
                     {.key = "duty", .caption = kDuty, .kind = ParamKind::Fraction, .defaultText = "0.5"},
                     {.key = "colour", .caption = kColour, .kind = ParamKind::Colour, .defaultText = "FFFFFF"},
                     {.key = "background", .caption = kBackground, .kind = ParamKind::Colour,
                      .defaultText = "000000"}},
          .make = makerOf<Strobe>()};
}

}  // namespace hl::fx
