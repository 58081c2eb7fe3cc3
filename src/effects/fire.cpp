// Fire: a column of heat rising from lamp 0, stepped every 32 ms from the
// clip's start with draws keyed by (cell, tick), so it too is a function of
// t alone: each step (1) cools every cell by a random 0..(cooling 10 / N + 2),
// (2) lets heat drift up, heat[k] = (heat[k - 1] + 2 heat[k - 2]) / 3 from
// the top down, and (3) with chance sparking / 255 heats a random cell of
// the bottom max(3, N / 10) by 160..255. The renderer keeps the heat and the
// tick it reached, steps on to floor(t / 32) and starts again from the cold
// block at t = 0 when t goes back. Heat is shown black, red, yellow, white.
#include <algorithm>
#include <array>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

constexpr double kStepMs = 32;
enum Salt : std::uint32_t { kCool = 1, kSpark, kSparkCell, kSparkHeat };

// Heat 0..255 as black -> red -> yellow -> white, a third of the range each.
std::array<CellColor, 256> heatPalette() {
  std::array<CellColor, 256> palette{};
  for (int heat = 0; heat < 256; ++heat) {
    const double level = heat * 3.0 / 255;
    const Rgb colour{255 * std::clamp(level, 0.0, 1.0), 255 * std::clamp(level - 1, 0.0, 1.0),
                     255 * std::clamp(level - 2, 0.0, 1.0)};
    palette[static_cast<std::size_t>(heat)] = cellOf(colour);
  }
  return palette;
}

class Fire final : public EffectRenderer {
 public:
  Fire(const ClipSetup& setup, const ParamValues& values)
      : seed_(setup.seed),
        cooling_(values.value("cooling"), setup.clipMs),
        sparking_(values.value("sparking"), setup.clipMs),
        heat_(static_cast<std::size_t>(std::max(setup.lamps, 1)), 0),
        palette_(heatPalette()) {}

  void render(double tMs, std::span<CellColor> out) override {
    const auto target = static_cast<std::int64_t>(std::floor(std::max(tMs, 0.0) / kStepMs));
    if (target < reached_) {
      std::fill(heat_.begin(), heat_.end(), 0);
      reached_ = 0;
    }
    while (reached_ < target) step(++reached_);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = palette_[heat_[i]];
  }

 private:
  void step(std::int64_t tick) {
    const double tickMs = static_cast<double>(tick) * kStepMs;
    const int cells = static_cast<int>(heat_.size());
    const int coolest = static_cast<int>(std::lround(cooling_.at(tickMs))) * 10 / cells + 2;
    for (int i = 0; i < cells; ++i) {
      const int cooled = static_cast<int>(hashUnit(seed_, i, tick, kCool) * (coolest + 1));
      std::uint8_t& heat = heat_[static_cast<std::size_t>(i)];
      heat = static_cast<std::uint8_t>(std::max(0, heat - cooled));
    }
    for (int k = cells - 1; k >= 2; --k) {
      const std::size_t at = static_cast<std::size_t>(k);
      heat_[at] = static_cast<std::uint8_t>((heat_[at - 1] + 2 * heat_[at - 2]) / 3);
    }
    if (hashUnit(seed_, -1, tick, kSpark) * 255 < sparking_.at(tickMs)) {
      const int bottom = std::min(cells, std::max(3, cells / 10));
      const auto cell = static_cast<std::size_t>(hashUnit(seed_, -1, tick, kSparkCell) * bottom);
      const int gained = 160 + static_cast<int>(hashUnit(seed_, -1, tick, kSparkHeat) * 96);
      heat_[cell] = static_cast<std::uint8_t>(std::min(255, heat_[cell] + gained));
    }
  }

  std::uint64_t seed_;
  Course cooling_, sparking_;
  std::vector<std::uint8_t> heat_;  // by lamp, after step reached_
  std::int64_t reached_ = 0;
  std::array<CellColor, 256> palette_;
};

}  // namespace

EffectDecl fireEffect() {
  using namespace effects_text;
  return {.name = "fire",
          .caption = kFire,
          .params = {{.key = "cooling", .caption = kCooling, .min = 0, .max = 255, .defaultText = "55",
                      .integer = true},
                     {.key = "sparking", .caption = kSparking, .min = 0, .max = 255, .defaultText = "120",
                      .integer = true}},
          .random = true,
          .make = makerOf<Fire>()};
}

}  // namespace hl::fx
