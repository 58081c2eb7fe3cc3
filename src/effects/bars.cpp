// Bars: `bars` bars of each colour laid along the block (its lamps, or the
// layout's x or y), all moving by one block length a cycle. Along the
// coordinate x in [0, extent) a bar is L = extent / (bars C) long (at least
// one lamp); lamp x shows colour floor(n / L) mod C with n = x - frac(phase)
// extent going forward (the bars move towards higher x) and x + ... going
// back; in and out take x as the distance from the nearer end, so the bars
// run towards the middle or away from it. highlight shows the first lamp of
// every bar in white.
#include <algorithm>
#include <cmath>

#include "effects/effect_list.h"
#include "effects/effect_math.h"
#include "effects/effects_texts.h"

namespace hl::fx {
namespace {

enum Direction { kForward, kBack, kIn, kOut };
constexpr CellColor kWhite = 0xFFFFFF;

class Bars final : public EffectRenderer {
 public:
  Bars(const ClipSetup& setup, const ParamValues& values)
      : colours_(values.value("colours").colours),
        speed_(values.value("speed"), setup.clipMs),
        bars_(values.value("bars"), setup.clipMs),
        highlight_(values.value("highlight").from != 0) {
    const int direction = static_cast<int>(values.value("direction").from);
    const AxisCoordinates along = axisCoordinates(setup, values.value("axis").from == 0 ? Axis::X : Axis::Y);
    extent_ = along.extent;
    position_ = along.at;
    const bool mirrored = direction == kIn || direction == kOut;
    if (mirrored) {
      for (double& x : position_) x = std::min(x, extent_ - 1 - x);
      extent_ = std::max(1.0, std::ceil(extent_ / 2));
    }
    // Whether n grows or shrinks with the phase: away from where the bars go.
    sign_ = direction == kForward || direction == kIn ? -1 : 1;
  }

  void render(double tMs, std::span<CellColor> out) override {
    const double count = static_cast<double>(colours_.size());
    const double bars = std::max(1.0, std::round(bars_.at(tMs)));
    const double length = std::max(1.0, extent_ / (bars * count));
    const double offset = sign_ * frac(speed_.integral(tMs)) * extent_;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double n = position_[i] + offset;
      const double bar = std::floor(n / length);
      if (highlight_ && n - bar * length < 1) {
        out[i] = kWhite;
        continue;
      }
      out[i] = colours_[static_cast<std::size_t>(bar - count * std::floor(bar / count))];
    }
  }

 private:
  std::vector<CellColor> colours_;
  Course speed_, bars_;
  bool highlight_;
  std::vector<double> position_;
  double extent_ = 1;
  double sign_ = 1;
};

}  // namespace

EffectDecl barsEffect() {
  using namespace effects_text;
  return {.name = "bars",
          .caption = kBars,
          .params = {{.key = "colours", .caption = kColours, .kind = ParamKind::Colours,
                      .defaultText = "FF0000,00FF00,0000FF"},
                     {.key = "speed", .caption = kSpeed, .min = 0, .max = 50, .defaultText = "0.25"},
                     {.key = "bars", .caption = kBarsPerColour, .min = 1, .max = 64, .defaultText = "1",
                      .integer = true},
                     {.key = "direction", .caption = kDirection, .kind = ParamKind::Choice,
                      .defaultText = "forward", .choices = {"forward", "back", "in", "out"}},
                     {.key = "highlight", .caption = kHighlight, .kind = ParamKind::Switch, .defaultText = "0"},
                     axisParam()},
          .spatial = true,
          .make = makerOf<Bars>()};
}

}  // namespace hl::fx
