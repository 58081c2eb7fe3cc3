// Colour wash: the colours run round a circle; every lamp shows the circle
// at its own offset (spread x its coordinate), turning `speed` times a
// second. Spread 0 washes the whole block in one colour; spread 1 lays the
// circle once along the block (a rainbow with rainbow colours).
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Wash final : public EffectRenderer {
 public:
  Wash(const ClipSetup& setup, const ParamValues& values)
      : colours_(values.value("colours").colours),
        speed_(values.value("speed"), setup.clipMs),
        spread_(values.value("spread"), setup.clipMs),
        along_(axisCoordinates(setup, values.value("axis").from == 0 ? Axis::X : Axis::Y)) {}

  void render(double tMs, std::span<CellColor> out) override {
    const double phase = speed_.integral(tMs);
    const double spread = spread_.at(tMs);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = cellOf(cyclicPalette(colours_, phase + spread * along_.at[i] / along_.extent));
  }

 private:
  std::vector<CellColor> colours_;
  Course speed_, spread_;
  AxisCoordinates along_;
};

}  // namespace

EffectDecl washEffect() {
  using namespace effects_text;
  return {.name = "wash",
          .caption = kWash,
          .params = {{.key = "colours", .caption = kColours, .kind = ParamKind::Colours,
                      .defaultText = "FF0000,FFFF00,00FF00,00FFFF,0000FF,FF00FF"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "0.5"},
                     {.key = "spread", .caption = kSpread, .kind = ParamKind::Fraction, .defaultText = "1"},
                     axisParam()},
          .spatial = true,
          .make = makerOf<Wash>()};
}

}  // namespace hl::fx
