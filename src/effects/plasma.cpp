// Plasma: a smooth field of three sines over the lamps' coordinates (x and
// y of the layout, each over its extent, or the lamp index over N), times
// `scale`, drifting with the phase (the integral of the speed) at three
// unrelated rates; its value in [0, 1] picks the colour round the cyclic
// palette. Not random. Each lamp's spatial angles are cached for the
// current scale, so a frame needs only the sines and cosines of the three phase angles:
// sin(a + b) = sin a cos b + cos a sin b.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

constexpr int kWaves = 3;
// How fast each wave drifts, in turns a cycle of the phase.
constexpr std::array<double, kWaves> kDrift = {1.0, -0.7, 0.37};
// Where each wave starts, in turns, so that the waves do not all meet at 0.
constexpr std::array<double, kWaves> kOffset = {0.0, 0.2, 0.5};

class Plasma final : public EffectRenderer {
 public:
  Plasma(const ClipSetup& setup, const ParamValues& values)
      : colours_(values.value("colours").colours),
        speed_(values.value("speed"), setup.clipMs),
        scale_(values.value("scale"), setup.clipMs) {
    const AxisCoordinates xs = axisCoordinates(setup, Axis::X);
    const AxisCoordinates ys = axisCoordinates(setup, Axis::Y);
    const bool layout = !setup.spots.empty();
    for (std::size_t i = 0; i < xs.at.size(); ++i) {
      const double x = xs.at[i] / xs.extent, y = ys.at[i] / ys.extent;
      // Without a layout the three waves run along the index at different lengths.
      waves_.push_back({x, layout ? y : 0.63 * x, layout ? 0.6 * x + 0.8 * y : 1.7 * x});
    }
  }

  void render(double tMs, std::span<CellColor> out) override {
    const double scale = scale_.at(tMs);
    if (scale != cachedScale_) cacheAngles(scale);
    const double phase = speed_.integral(tMs);
    std::array<double, kWaves> sinDrift{}, cosDrift{};
    for (int w = 0; w < kWaves; ++w) {
      const double angle = 2 * std::numbers::pi * frac(kDrift[w] * phase);
      sinDrift[w] = std::sin(angle);
      cosDrift[w] = std::cos(angle);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
      double sum = 0;
      for (int w = 0; w < kWaves; ++w) sum += sines_[w][i] * cosDrift[w] + cosines_[w][i] * sinDrift[w];
      out[i] = cellOf(cyclicPalette(colours_, (sum + kWaves) / (2 * kWaves)));
    }
  }

 private:
  // The sines and cosines of every lamp's spatial angles at this scale.
  void cacheAngles(double scale) {
    for (auto& wave : sines_) wave.clear();
    for (auto& wave : cosines_) wave.clear();
    for (const auto& wave : waves_) {
      for (int w = 0; w < kWaves; ++w) {
        const double angle = 2 * std::numbers::pi * (scale * wave[w] + kOffset[w]);
        sines_[w].push_back(std::sin(angle));
        cosines_[w].push_back(std::cos(angle));
      }
    }
    cachedScale_ = scale;
  }

  std::vector<CellColor> colours_;
  Course speed_, scale_;
  std::vector<std::array<double, kWaves>> waves_;  // by lamp: each wave's coordinate, scale 1
  double cachedScale_ = std::nan("");
  std::array<std::vector<double>, kWaves> sines_, cosines_;  // by wave, by lamp
};

}  // namespace

EffectDecl plasmaEffect() {
  using namespace effects_text;
  return {.name = "plasma",
          .caption = kPlasma,
          .params = {{.key = "colours", .caption = kColours, .kind = ParamKind::Colours,
                      .defaultText = "FF0000,FF8000,FFFF00,00FF80,0000FF,8000FF"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "0.2"},
                     {.key = "scale", .caption = kScale, .min = 0.1, .max = 20, .defaultText = "1"}},
          .spatial = true,
          .make = makerOf<Plasma>()};
}

}  // namespace hl::fx
