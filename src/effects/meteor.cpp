// Meteor: a body of `size` % of the lamps (at least one) runs along the
// block and round again, `speed` passes a second; its head is at lamp
// floor(frac(phase) N). A lamp stays full while the body covers it and then
// fades with time constant `trail` from the moment the body's end left it:
// that moment is the phase (pass + (i + size) / N) turned back into a time,
// so the trail is a closed form of t. random scales the trail of each lamp
// in each pass by 0.3 to 1.7, drawn by (lamp, pass).
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Meteor final : public EffectRenderer {
 public:
  Meteor(const ClipSetup& setup, const ParamValues& values)
      : lamps_(std::max(setup.lamps, 1)),
        seed_(setup.seed),
        colour_(values.value("colour").colours.at(0)),
        speed_(values.value("speed"), setup.clipMs),
        size_(values.value("size"), setup.clipMs),
        trail_(values.value("trail"), setup.clipMs),
        random_(values.value("random").from != 0) {}

  void render(double tMs, std::span<CellColor> out) override {
    const double n = lamps_;
    const double travelled = speed_.integral(tMs) * n;  // in lamps since the start
    const double size = std::clamp(std::round(size_.at(tMs) * n / 100), 1.0, n);
    const double tau = trail_.at(tMs);
    // Lamps the body left before this phase have faded out, even at the
    // longest random trail.
    const double longest = random_ ? 1.7 * tau : tau;
    const double oldest = tau > 0 ? speed_.integral(tMs - kDecayWindow * longest) * n : travelled;
    for (int i = 0; i < lamps_; ++i) {
      out[static_cast<std::size_t>(i)] = scaledCell(colour_, levelOf(i, travelled, size, tau, oldest, tMs));
    }
  }

 private:
  double levelOf(int i, double travelled, double size, double tau, double oldest, double tMs) const {
    if (travelled < i) return 0;  // not reached yet
    const double pass = std::floor((travelled - i) / lamps_);
    const double reached = i + pass * lamps_;  // when the head last reached lamp i
    if (std::floor(travelled) - reached < size) return 1;
    const double left = reached + size;
    if (left < oldest) return 0;
    const double scale = random_ ? 0.3 + 1.4 * hashUnit(seed_, i, static_cast<std::int64_t>(pass)) : 1;
    return decay(tMs - speed_.timeOfIntegral(left / lamps_), tau * scale);
  }

  int lamps_;
  std::uint64_t seed_;
  CellColor colour_;
  Course speed_, size_, trail_;
  bool random_;
};

}  // namespace

EffectDecl meteorEffect() {
  using namespace effects_text;
  return {.name = "meteor",
          .caption = kMeteor,
          .params = {{.key = "colour", .caption = kColour, .kind = ParamKind::Colour, .defaultText = "FFFFFF"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "0.5"},
                     {.key = "size", .caption = kSize, .min = 1, .max = 100, .defaultText = "5"},
                     {.key = "trail", .caption = kTrail, .kind = ParamKind::TimeMs, .min = 0, .max = 5000,
                      .defaultText = "500", .integer = true},
                     {.key = "random", .caption = kRandom, .kind = ParamKind::Switch, .defaultText = "0"}},
          .random = true,
          .make = makerOf<Meteor>()};
}

}  // namespace hl::fx
