// Theatre: lit bands of `band` lamps parted by `gap` dark lamps marching
// along the block, one colour a band in turn. The pattern shifts by
// s = floor(phase * N) lamps (phase the integral of the speed), so one cycle
// moves it by the whole block. Lamp i shows q = (i - s) mod ((band + gap) C):
// lit when q mod (band + gap) < band, in colour floor(q / (band + gap)).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Theatre final : public EffectRenderer {
 public:
  Theatre(const ClipSetup& setup, const ParamValues& values)
      : lamps_(std::max(setup.lamps, 1)),
        colours_(values.value("colours").colours),
        speed_(values.value("speed"), setup.clipMs),
        band_(values.value("band"), setup.clipMs),
        gap_(values.value("gap"), setup.clipMs),
        reverse_(values.value("reverse").from != 0) {}

  void render(double tMs, std::span<CellColor> out) override {
    const std::int64_t band = std::max(1L, std::lround(band_.at(tMs)));
    const std::int64_t step = band + std::max(0L, std::lround(gap_.at(tMs)));
    const std::int64_t period = step * static_cast<std::int64_t>(colours_.size());
    // Only the shift modulo the period matters; taken there before it is a
    // whole number so that a very long clip cannot overflow it.
    const double shifted = std::fmod(speed_.integral(tMs) * lamps_, static_cast<double>(period));
    const std::int64_t shift = static_cast<std::int64_t>(std::floor(shifted));
    for (std::size_t i = 0; i < out.size(); ++i) {
      const std::int64_t lamp = static_cast<std::int64_t>(i);
      const std::int64_t q = (((reverse_ ? lamp + shift : lamp - shift) % period) + period) % period;
      out[i] = q % step < band ? colours_[static_cast<std::size_t>(q / step)] : 0;
    }
  }

 private:
  int lamps_;
  std::vector<CellColor> colours_;
  Course speed_, band_, gap_;
  bool reverse_;
};

}  // namespace

EffectDecl theatreEffect() {
  using namespace effects_text;
  return {.name = "theatre",
          .caption = kTheatre,
          .params = {{.key = "colours", .caption = kColours, .kind = ParamKind::Colours, .defaultText = "FFA000"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "0.1"},
                     {.key = "band", .caption = kBand, .min = 1, .max = 100, .defaultText = "1", .integer = true},
                     {.key = "gap", .caption = kGap, .min = 0, .max = 100, .defaultText = "2", .integer = true},
                     {.key = "reverse", .caption = kReverse, .kind = ParamKind::Switch, .defaultText = "0"}},
          .make = makerOf<Theatre>()};
}

}  // namespace hl::fx
