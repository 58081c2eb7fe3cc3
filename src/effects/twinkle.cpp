// Twinkle: every lamp runs its own cycles, `speed` a second give or take a
// quarter, from its own offset. In each cycle c it twinkles or not, by a
// draw keyed by (lamp, c) against `density`; a twinkle rises and falls over
// the cycle in a colour drawn from the colours. The lamp shows the brighter
// of its twinkle and the background, channel by channel.
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

enum Salt : std::uint32_t { kRate = 1, kOffset, kLit, kPick };

class Twinkle final : public EffectRenderer {
 public:
  Twinkle(const ClipSetup& setup, const ParamValues& values)
      : seed_(setup.seed),
        colours_(values.value("colours").colours),
        density_(values.value("density"), setup.clipMs),
        speed_(values.value("speed"), setup.clipMs),
        background_(rgbOf(values.value("background").colours.at(0))) {
    const int lamps = std::max(setup.lamps, 1);
    for (int i = 0; i < lamps; ++i) {
      rate_.push_back(0.75 + 0.5 * hashUnit(seed_, i, 0, kRate));
      offset_.push_back(hashUnit(seed_, i, 0, kOffset));
    }
  }

  void render(double tMs, std::span<CellColor> out) override {
    const double phase = speed_.integral(tMs);
    const double density = density_.at(tMs);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double psi = phase * rate_[i] + offset_[i];
      const double cycle = std::floor(psi);
      const auto lamp = static_cast<std::int64_t>(i);
      const auto c = static_cast<std::int64_t>(cycle);
      Rgb colour = background_;
      if (hashUnit(seed_, lamp, c, kLit) < density) {
        // Smoothstep of the triangle: rises from 0 and falls back to 0 with
        // a flat start, top and end, and costs no cosine.
        const double rise = triangle(psi - cycle);
        const double level = rise * rise * (3 - 2 * rise);
        const auto pick = static_cast<std::size_t>(hashUnit(seed_, lamp, c, kPick) * colours_.size());
        const Rgb twinkle = scaled(rgbOf(colours_[pick]), level);
        colour = {std::max(colour.r, twinkle.r), std::max(colour.g, twinkle.g), std::max(colour.b, twinkle.b)};
      }
      out[i] = cellOf(colour);
    }
  }

 private:
  std::uint64_t seed_;
  std::vector<CellColor> colours_;
  Course density_, speed_;
  Rgb background_;
  std::vector<double> rate_, offset_;  // by lamp
};

}  // namespace

EffectDecl twinkleEffect() {
  using namespace effects_text;
  return {.name = "twinkle",
          .caption = kTwinkle,
          .params = {{.key = "colours", .caption = kColours, .kind = ParamKind::Colours,
                      .defaultText = "FFFFFF,FFD080,80C0FF"},
                     {.key = "density", .caption = kDensity, .kind = ParamKind::Fraction, .defaultText = "0.3"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 20, .defaultText = "1"},
                     {.key = "background", .caption = kBackground, .kind = ParamKind::Colour,
                      .defaultText = "000000"}},
          .random = true,
          .make = makerOf<Twinkle>()};
}

}  // namespace hl::fx
