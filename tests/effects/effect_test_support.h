#pragma once
// Small helpers of the effects' tests: an effect's values from typed text,
// a block of lamps, and frames rendered with a fresh renderer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "effects/effect.h"
#include "effects/effect_math.h"

namespace hl::fx::testing {

struct Setting {
  const char* key;
  const char* text;  // a value, or FROM:TO for a ramp
};

inline ParamValues valuesOf(const EffectDecl& effect, std::initializer_list<Setting> settings = {}) {
  ParamValues values(effect.params);
  for (const Setting& setting : settings) {
    const std::string text = setting.text;
    const std::size_t colon = text.find(':');
    const std::string problem = colon == std::string::npos
                                    ? values.set(setting.key, text)
                                    : values.ramp(setting.key, text.substr(0, colon), text.substr(colon + 1));
    EXPECT_EQ(problem, "") << effect.name << " " << setting.key << "=" << text;
  }
  return values;
}

inline ClipSetup block(int lamps, double clipMs = 10000, std::uint64_t seed = 1) {
  ClipSetup setup;
  setup.lamps = lamps;
  setup.clipMs = clipMs;
  setup.seed = seed;
  return setup;
}

// The colours of every lamp at each of times, from one renderer in order.
inline std::vector<std::vector<CellColor>> renderFrames(const EffectDecl& effect, const ParamValues& values,
                                                        const ClipSetup& setup, const std::vector<double>& times) {
  const auto renderer = effect.make(setup, values);
  std::vector<std::vector<CellColor>> frames;
  for (double t : times) {
    std::vector<CellColor> frame(static_cast<std::size_t>(setup.lamps), 0x123456);
    renderer->render(t, frame);
    frames.push_back(std::move(frame));
  }
  return frames;
}

inline std::vector<CellColor> renderAt(const EffectDecl& effect, const ParamValues& values, const ClipSetup& setup,
                                       double t) {
  return renderFrames(effect, values, setup, {t}).front();
}

inline std::vector<CellColor> renderAt(const char* name, std::initializer_list<Setting> settings,
                                       const ClipSetup& setup, double t) {
  const EffectDecl* effect = findEffect(name);
  EXPECT_NE(effect, nullptr) << name;
  return renderAt(*effect, valuesOf(*effect, settings), setup, t);
}

// The brightest channel of a colour.
inline int levelOf(CellColor colour) {
  return std::max({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
}

inline constexpr CellColor kRed = 0x0000FF;  // red in the lowest byte
inline constexpr CellColor kGreen = 0x00FF00;
inline constexpr CellColor kBlue = 0xFF0000;
inline constexpr CellColor kWhite = 0xFFFFFF;
inline constexpr CellColor kBlack = 0;

}  // namespace hl::fx::testing
