// Sparkle: sparks land at random on the block, `rate` a second over the
// whole block, flash to the colour and fade back to the background with
// time constant `decay` (0: a spark lasts its own 20 ms tick). On each tick
// k the number of sparks is floor(rate 0.02 + a draw) and spark j lands on
// lamp floor(draw(j, k) N); a lamp shows the brightest spark on it,
// e^(-(t - t_k) / tau) with tau the decay at the spark's tick. Only the
// ticks of the last kDecayWindow tau can still show.
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Sparkle final : public EffectRenderer {
 public:
  Sparkle(const ClipSetup& setup, const ParamValues& values)
      : lamps_(std::max(setup.lamps, 1)),
        seed_(setup.seed),
        colour_(rgbOf(values.value("colour").colours.at(0))),
        background_(rgbOf(values.value("background").colours.at(0))),
        rate_(values.value("rate"), setup.clipMs),
        decay_(values.value("decay"), setup.clipMs),
        longestDecayMs_(std::max(values.value("decay").from, values.value("decay").to)),
        level_(static_cast<std::size_t>(lamps_)) {}

  void render(double tMs, std::span<CellColor> out) override {
    std::fill(level_.begin(), level_.end(), 0.0);
    const auto last = static_cast<std::int64_t>(std::floor(tMs / kRandomTickMs));
    const double lookBackMs = kDecayWindow * longestDecayMs_;
    const auto first = std::max<std::int64_t>(0, last - static_cast<std::int64_t>(lookBackMs / kRandomTickMs));
    for (std::int64_t k = first; k <= last; ++k) {
      const double tickMs = static_cast<double>(k) * kRandomTickMs;
      const double tau = decay_.at(tickMs);
      // A decay of 0 keeps a spark for its own tick only.
      const double level = tau > 0 ? decay(tMs - tickMs, tau) : (k == last ? 1.0 : 0.0);
      if (level > 0) lightSparks(k, tickMs, level);
    }
    const CellColor background = cellOf(background_);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = level_[i] > 0 ? cellOf(mix(background_, colour_, level_[i])) : background;
  }

 private:
  void lightSparks(std::int64_t tick, double tickMs, double level) {
    const double expected = rate_.at(tickMs) * kRandomTickMs / 1000;
    const int sparks = static_cast<int>(std::floor(expected + hashUnit(seed_, -1, tick)));
    for (int j = 0; j < sparks; ++j) {
      const auto lamp = static_cast<std::size_t>(hashUnit(seed_, j, tick) * lamps_);
      level_[lamp] = std::max(level_[lamp], level);
    }
  }

  int lamps_;
  std::uint64_t seed_;
  Rgb colour_, background_;
  Course rate_, decay_;
  double longestDecayMs_;
  std::vector<double> level_;  // by lamp, for the frame being rendered
};

}  // namespace

EffectDecl sparkleEffect() {
  using namespace effects_text;
  return {.name = "sparkle",
          .caption = kSparkle,
          .params = {{.key = "colour", .caption = kColour, .kind = ParamKind::Colour, .defaultText = "FFFFFF"},
                     {.key = "rate", .caption = kRate, .min = 0, .max = 2000, .defaultText = "50"},
                     {.key = "background", .caption = kBackground, .kind = ParamKind::Colour,
                      .defaultText = "000000"},
                     {.key = "decay", .caption = kDecay, .kind = ParamKind::TimeMs, .min = 0, .max = 2000,
                      .defaultText = "200", .integer = true}},
          .random = true,
          .make = makerOf<Sparkle>()};
}

}  // namespace hl::fx
