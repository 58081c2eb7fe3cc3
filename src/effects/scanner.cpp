// Scanner: a head sweeps the block to and fro, `speed` passes a second, and
// leaves a trail fading with time constant `trail` (0: the head alone).
// In pass k = floor(phase), at fraction f of it, the head is at (N - 1) f on
// even passes and (N - 1)(1 - f) on odd ones, so it turns at the ends. A
// lamp's level is e^(-dt / tau) with dt the time since the head last
// crossed it, in this pass or the one before: the phase of that crossing is
// turned back into a time (Course::timeOfIntegral), so the trail is a
// closed form of t and a ramped speed bends it without a jump. dual adds a
// head mirrored about the middle.
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

class Scanner final : public EffectRenderer {
 public:
  Scanner(const ClipSetup& setup, const ParamValues& values)
      : lamps_(std::max(setup.lamps, 1)),
        colour_(values.value("colour").colours.at(0)),
        speed_(values.value("speed"), setup.clipMs),
        trail_(values.value("trail"), setup.clipMs),
        dual_(values.value("dual").from != 0),
        level_(static_cast<std::size_t>(lamps_)) {}

  void render(double tMs, std::span<CellColor> out) override {
    const double phase = speed_.integral(tMs);
    const double pass = std::floor(phase);
    const double f = phase - pass;
    const bool forward = std::fmod(pass, 2.0) == 0;
    const double last = lamps_ - 1;
    const int head = static_cast<int>(std::lround(last * (forward ? f : 1 - f)));
    const double tau = trail_.at(tMs);
    // Crossings longer ago than the decay window are dark: their phase is
    // below this, and need no time found for them.
    const double oldest = tau > 0 ? speed_.integral(tMs - kDecayWindow * tau) : phase;
    for (int i = 0; i < lamps_; ++i) {
      // Where lamp i lies in a forward pass and in a backward one.
      const double ahead = last > 0 ? i / last : 0;
      const double onForward = forward ? ahead : 1 - ahead;
      double crossing = pass + onForward;
      if (crossing > phase) crossing = pass - 1 + (1 - onForward);  // the pass before, the other way
      double level = 0;
      if (crossing >= 0 && crossing >= oldest) level = decay(tMs - speed_.timeOfIntegral(crossing), tau);
      level_[static_cast<std::size_t>(i)] = i == head ? 1.0 : level;
    }
    for (int i = 0; i < lamps_; ++i) {
      double level = level_[static_cast<std::size_t>(i)];
      if (dual_) level = std::max(level, level_[static_cast<std::size_t>(lamps_ - 1 - i)]);
      out[static_cast<std::size_t>(i)] = scaledCell(colour_, level);
    }
  }

 private:
  int lamps_;
  CellColor colour_;
  Course speed_, trail_;
  bool dual_;
  std::vector<double> level_;  // by lamp, for the frame being rendered
};

}  // namespace

EffectDecl scannerEffect() {
  using namespace effects_text;
  return {.name = "scanner",
          .caption = kScanner,
          .params = {{.key = "colour", .caption = kColour, .kind = ParamKind::Colour, .defaultText = "FF0000"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "0.5"},
                     {.key = "trail", .caption = kTrail, .kind = ParamKind::TimeMs, .min = 0, .max = 5000,
                      .defaultText = "300", .integer = true},
                     {.key = "dual", .caption = kDual, .kind = ParamKind::Switch, .defaultText = "0"}},
          .make = makerOf<Scanner>()};
}

}  // namespace hl::fx
