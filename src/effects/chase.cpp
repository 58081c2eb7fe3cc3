// Chase: `count` heads of w = size % of the lamps run along the block,
// `speed` passes a second, each trailing its colours in bands behind it,
// dimmed towards the tail by `fade`. A single chase enters at the first
// lamp and leaves past the last: its head is at lamp
// floor((N + w - 1) * frac(phase)), with phase the integral of the speed.
// Several chases are spaced N / count apart and wrap round the block.
// back runs from the last lamp; bounce turns at the ends; in runs from both
// ends to the middle and out from the middle to both ends.
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

enum Direction { kForward, kBack, kBounce, kIn, kOut };

class Chase final : public EffectRenderer {
 public:
  Chase(const ClipSetup& setup, const ParamValues& values)
      : lamps_(std::max(setup.lamps, 1)),
        colours_(values.value("colours").colours),
        speed_(values.value("speed"), setup.clipMs),
        size_(values.value("size"), setup.clipMs),
        fade_(values.value("fade"), setup.clipMs),
        count_(values.value("count"), setup.clipMs),
        direction_(static_cast<int>(values.value("direction").from)) {}

  void render(double tMs, std::span<CellColor> out) override {
    // in and out run over half the block, mirrored.
    const bool mirrored = direction_ == kIn || direction_ == kOut;
    const int length = mirrored ? (lamps_ + 1) / 2 : lamps_;
    const int width = std::max(1, static_cast<int>(std::lround(size_.at(tMs) * length / 100)));
    const double phase = speed_.integral(tMs);
    strip_.assign(static_cast<std::size_t>(length), 0);
    const int count = std::max(1, static_cast<int>(std::lround(count_.at(tMs))));
    paintHeads(phase, length, width, count, fade_.at(tMs));
    for (int i = 0; i < lamps_; ++i) out[static_cast<std::size_t>(i)] = strip_[stripIndex(i, length)];
  }

 private:
  // Where lamp i of the block reads the strip the heads are painted on.
  std::size_t stripIndex(int i, int length) const {
    switch (direction_) {
      case kBack:
        return static_cast<std::size_t>(lamps_ - 1 - i);
      case kIn:
        return static_cast<std::size_t>(std::min(i, lamps_ - 1 - i));
      case kOut:
        return static_cast<std::size_t>(length - 1 - std::min(i, lamps_ - 1 - i));
      default:
        return static_cast<std::size_t>(i);
    }
  }

  void paintHeads(double phase, int length, int width, int count, double fade) {
    if (direction_ == kBounce) {
      // Forward on even passes, back on odd ones; the head stays on the strip.
      const double along = triangle(phase / 2);
      const int head = (width - 1) + static_cast<int>(std::floor((length - width + 1) * along * 0.999999));
      // Going back the same lamps are lit with the head at their low end.
      const bool goingBack = frac(phase / 2) >= 0.5;
      if (goingBack) {
        paintTrail(head - (width - 1), width, fade, -1, false);
      } else {
        paintTrail(head, width, fade, 1, false);
      }
      return;
    }
    if (count <= 1) {
      const int head = static_cast<int>(std::floor((length + width - 1) * frac(phase)));
      paintTrail(head, width, fade, 1, false);
      return;
    }
    for (int k = 0; k < count; ++k) {
      const int head = static_cast<int>(std::floor(length * frac(phase))) + k * length / count;
      paintTrail(head % length, width, fade, 1, true);
    }
  }

  // The head at lamp head of the strip and its trail of width lamps behind
  // it (behind: against step); lamps off the strip are left out, or wrap.
  void paintTrail(int head, int width, double fade, int step, bool wrap) {
    const int length = static_cast<int>(strip_.size());
    for (int d = 0; d < width; ++d) {
      int lamp = head - d * step;
      if (wrap) lamp = ((lamp % length) + length) % length;
      if (lamp < 0 || lamp >= length) continue;
      const std::size_t band = static_cast<std::size_t>(d) * colours_.size() / static_cast<std::size_t>(width);
      const double level = 1 - fade * d / width;
      strip_[static_cast<std::size_t>(lamp)] = scaledCell(colours_[band], level);
    }
  }

  int lamps_;
  std::vector<CellColor> colours_;
  Course speed_, size_, fade_, count_;
  int direction_;
  std::vector<CellColor> strip_;
};

}  // namespace

EffectDecl chaseEffect() {
  using namespace effects_text;
  return {.name = "chase",
          .caption = kChase,
          .params = {{.key = "colours", .caption = kColours, .kind = ParamKind::Colours, .defaultText = "FF0000"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "1"},
                     {.key = "count", .caption = kCount, .min = 1, .max = 64, .defaultText = "1", .integer = true},
                     {.key = "size", .caption = kSize, .min = 1, .max = 100, .defaultText = "10"},
                     {.key = "direction", .caption = kDirection, .kind = ParamKind::Choice,
                      .defaultText = "forward", .choices = {"forward", "back", "bounce", "in", "out"}},
                     {.key = "fade", .caption = kFade, .kind = ParamKind::Fraction, .defaultText = "0"}},
          .make = makerOf<Chase>()};
}

}  // namespace hl::fx
