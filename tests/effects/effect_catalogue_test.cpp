// What every effect of the catalogue must keep: colours that depend on the
// time and not on how the clip is cut into frames, the seed only where the
// effect is random, a ramped speed that never turns a motion back, no
// NaN or overflow at the ends of any parameter's range or at very large t,
// and the layout's positions for the spatial effects.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <set>

#include "effects/effect.h"
#include "effects/effect_math.h"
#include "effects/effect_test_support.h"

namespace hl::fx {
namespace {

using testing::block;
using testing::renderFrames;
using testing::valuesOf;

std::vector<double> frameStarts(int frames, double frameMs) {
  std::vector<double> times;
  for (int k = 0; k < frames; ++k) times.push_back(k * frameMs);
  return times;
}

bool hasParam(const EffectDecl& effect, std::string_view key) {
  for (const ParamDecl& decl : effect.params)
    if (decl.key == key) return true;
  return false;
}

TEST(EffectCatalogue, ListsTheThirteenEffectsInTheirOrderAndOnlyTheLayoutOnesAreSpatial) {
  const std::vector<std::string_view> names = {"wash",  "chase",   "theatre", "bars",   "twinkle", "sparkle", "strobe",
                                               "breathe", "wipe", "scanner", "meteor", "fire",    "plasma"};
  const std::set<std::string_view> spatial = {"wash", "bars", "wipe", "plasma"};
  ASSERT_EQ(effectCatalogue().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(effectCatalogue()[i].name, names[i]);
    EXPECT_EQ(effectCatalogue()[i].spatial, spatial.count(names[i]) > 0) << names[i];
    EXPECT_EQ(findEffect(names[i]), &effectCatalogue()[i]);
  }
  EXPECT_EQ(findEffect("nothing"), nullptr);
}

TEST(EffectCatalogue, FramesCutDifferentlyShowTheSameColoursAtTheSameTime) {
  for (const EffectDecl& effect : effectCatalogue()) {
    std::vector<std::pair<const char*, ParamValues>> variants = {{"defaults", valuesOf(effect)}};
    if (hasParam(effect, "speed")) variants.emplace_back("speed 0.5:3", valuesOf(effect, {{"speed", "0.5:3"}}));
    for (const auto& [variant, values] : variants) {
      SCOPED_TRACE(std::string(effect.name) + " " + variant);
      const ClipSetup setup = block(37, 2000, 7);
      const auto fine = renderFrames(effect, values, setup, frameStarts(40, 50));
      const auto coarse = renderFrames(effect, values, setup, frameStarts(20, 100));
      for (std::size_t k = 0; k < coarse.size(); ++k) EXPECT_EQ(coarse[k], fine[2 * k]) << "t = " << k * 100;
      // Asked backwards, a renderer gives the same colours too.
      std::vector<double> backwards = frameStarts(20, 100);
      std::reverse(backwards.begin(), backwards.end());
      const auto reversed = renderFrames(effect, values, setup, backwards);
      for (std::size_t k = 0; k < coarse.size(); ++k) EXPECT_EQ(reversed[coarse.size() - 1 - k], coarse[k]);
    }
  }
}

TEST(EffectCatalogue, TheSameSeedGivesTheSameColoursAndOnlyRandomEffectsHeedIt) {
  for (const EffectDecl& effect : effectCatalogue()) {
    SCOPED_TRACE(effect.name);
    const ParamValues values = hasParam(effect, "random") ? valuesOf(effect, {{"random", "1"}}) : valuesOf(effect);
    const auto times = frameStarts(30, 70);
    const auto first = renderFrames(effect, values, block(50, 2000, 11), times);
    EXPECT_EQ(renderFrames(effect, values, block(50, 2000, 11), times), first);
    const auto other = renderFrames(effect, values, block(50, 2000, 12), times);
    if (effect.random) {
      EXPECT_NE(other, first);
    } else {
      EXPECT_EQ(other, first);
    }
  }
  // meteor heeds the seed only when its trails are random.
  const EffectDecl& meteor = *findEffect("meteor");
  EXPECT_EQ(renderFrames(meteor, valuesOf(meteor), block(50, 2000, 11), frameStarts(30, 70)),
            renderFrames(meteor, valuesOf(meteor), block(50, 2000, 12), frameStarts(30, 70)));
}

// Where an effect shows its motion, as a position modulo `cycle` lamps that
// grows as the phase does.
struct MotionProbe {
  const char* effect;
  std::vector<testing::Setting> settings;
  int lamps;
  int cycle;
  std::function<int(const std::vector<CellColor>&)> position;
};

int brightest(const std::vector<CellColor>& frame) {
  int best = 0;
  for (std::size_t i = 1; i < frame.size(); ++i)
    if (testing::levelOf(frame[i]) > testing::levelOf(frame[static_cast<std::size_t>(best)]))
      best = static_cast<int>(i);
  return best;
}

TEST(EffectCatalogue, ARampedSpeedNeverTurnsAMotionBack) {
  const auto redStart = [](const std::vector<CellColor>& frame) {
    for (std::size_t i = 0; i < frame.size(); ++i)
      if (frame[i] == testing::kRed && frame[(i + frame.size() - 1) % frame.size()] != testing::kRed)
        return static_cast<int>(i);
    return -1;
  };
  const auto scannerPosition = [](const std::vector<CellColor>& frame) {
    const int head = brightest(frame), last = static_cast<int>(frame.size()) - 1;
    const auto level = [&](int i) {
      return i < 0 || i > last ? 0 : testing::levelOf(frame[static_cast<std::size_t>(i)]);
    };
    return level(head - 1) >= level(head + 1) ? head : 2 * last - head;  // the trail lies behind the head
  };
  const std::vector<MotionProbe> probes = {
      {"wash", {{"colours", "FF0000,000000,000000,000000"}}, 40, 40,
       [](const auto& frame) { return (40 - brightest(frame)) % 40; }},  // the colours run towards lamp 0
      {"chase", {{"size", "1"}}, 40, 40, brightest},
      {"theatre", {{"band", "1"}, {"gap", "7"}}, 8, 8, brightest},
      {"bars", {{"colours", "FF0000,000000"}}, 40, 40, redStart},
      {"scanner", {{"trail", "200"}}, 21, 40, scannerPosition},
      {"meteor", {{"size", "1"}, {"trail", "20"}}, 40, 40, brightest},
  };
  std::set<std::string_view> probed;
  for (const MotionProbe& probe : probes) probed.insert(probe.effect);
  for (const EffectDecl& effect : effectCatalogue()) {
    // twinkle and plasma show no single position to follow; their smoothness is checked with them.
    if (hasParam(effect, "speed") && effect.name != "twinkle" && effect.name != "plasma") {
      EXPECT_TRUE(probed.count(effect.name)) << effect.name << " moves but is not probed";
    }
  }
  for (const MotionProbe& probe : probes) {
    for (const char* ramp : {"1:2", "2:0.5"}) {
      SCOPED_TRACE(std::string(probe.effect) + " speed " + ramp);
      const EffectDecl& effect = *findEffect(probe.effect);
      ParamValues values(effect.params);
      for (const auto& setting : probe.settings) ASSERT_EQ(values.set(setting.key, setting.text), "");
      ASSERT_EQ(values.ramp("speed", std::string(ramp).substr(0, 1), std::string(ramp).substr(2)), "");
      const auto frames = renderFrames(effect, values, block(probe.lamps, 2000), frameStarts(60, 50));
      int travelled = 0;
      for (std::size_t k = 1; k < frames.size(); ++k) {
        const int step = ((probe.position(frames[k]) - probe.position(frames[k - 1])) % probe.cycle + probe.cycle) %
                         probe.cycle;
        ASSERT_LT(step, probe.cycle / 2) << "a step back at t = " << k * 50;
        travelled += step;
      }
      EXPECT_GT(travelled, probe.cycle);  // the probe did follow it
    }
  }
}

// Every value a rampable parameter can take at its ends, ramped both ways,
// with every other at its default; and every parameter at its min or max.
std::vector<ParamValues> extremes(const EffectDecl& effect) {
  std::vector<ParamValues> all;
  ParamValues lowest(effect.params), highest(effect.params);
  for (std::size_t i = 0; i < effect.params.size(); ++i) {
    const ParamDecl& decl = effect.params[i];
    if (!rampable(decl.kind)) continue;
    const double low = decl.kind == ParamKind::Fraction ? 0 : decl.min;
    const double high = decl.kind == ParamKind::Fraction ? 1 : decl.max;
    for (auto [from, to] : {std::pair{low, high}, std::pair{high, low}}) {
      ParamValues values(effect.params);
      values.values()[i] = ParamValue{.from = from, .to = to, .colours = {}};
      all.push_back(values);
    }
    lowest.values()[i] = ParamValue{.from = low, .to = low, .colours = {}};
    highest.values()[i] = ParamValue{.from = high, .to = high, .colours = {}};
  }
  all.push_back(lowest);
  all.push_back(highest);
  // One colour, and the most colours a list may hold.
  for (std::size_t i = 0; i < effect.params.size(); ++i) {
    if (effect.params[i].kind != ParamKind::Colours) continue;
    for (std::size_t count : {std::size_t{1}, static_cast<std::size_t>(kMaxColours)}) {
      ParamValues values(effect.params);
      values.values()[i].colours.assign(count, 0x00FF80);
      all.push_back(values);
    }
  }
  return all;
}

TEST(EffectCatalogue, NoParameterAtTheEndsOfItsRangeNorAVeryLateTimeGivesNaNOrOverflow) {
  for (const EffectDecl& effect : effectCatalogue()) {
    // Fire steps its heat from the start, 32 ms at a time: a late time costs its steps.
    const double late = effect.name == "fire" ? 1e6 : 1e9;
    for (const ParamValues& values : extremes(effect)) {
      for (int lamps : {1, 2, 7}) {
        SCOPED_TRACE(std::string(effect.name) + " lamps " + std::to_string(lamps));
        ClipSetup setup = block(lamps, 3000, 5);
        const auto renderer = effect.make(setup, values);
        for (double t : {0.0, 0.5, 19.99, 1500.0, 2999.9, 3000.0, 3001.0, 1e5 + 0.25, late}) {
          std::vector<CellColor> frame(static_cast<std::size_t>(lamps), 0x123456);
          std::feclearexcept(FE_ALL_EXCEPT);
          renderer->render(t, frame);
          // An invalid operation is a NaN made or a number too large for an integer.
          EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "t = " << t;
          EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << "t = " << t;
          for (CellColor colour : frame) {
            EXPECT_NE(colour, 0x123456) << "a lamp left unpainted at t = " << t;
            EXPECT_EQ(colour & ~0xFFFFFF, 0);
          }
        }
      }
    }
  }
}

TEST(EffectCatalogue, SpatialEffectsFollowTheLayoutsPositions) {
  // Lamps 1 and 3 share x; lamps 0 and 1 share y; lamp 5 hangs where lamp 4 does.
  ClipSetup setup = block(6, 4000);
  setup.spots = {EffectSpot{0, 0}, EffectSpot{3, 0}, EffectSpot{9, 4}, EffectSpot{3, 7}, EffectSpot{6, 2},
                 EffectSpot{6, 2}};
  const struct {
    const char* effect;
    const char* axis;  // nullptr: both
    std::size_t same1, same2, other;
  } cases[] = {
      {"wash", "x", 1, 3, 2},  {"wash", "y", 0, 1, 3},  {"bars", "x", 1, 3, 2},   {"bars", "y", 0, 1, 3},
      {"wipe", "x", 1, 3, 2},  {"wipe", "y", 0, 1, 3},  {"plasma", nullptr, 4, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " " + (c.axis ? c.axis : "x and y"));
    const EffectDecl& effect = *findEffect(c.effect);
    ParamValues values(effect.params);
    if (c.axis) {
      ASSERT_EQ(values.set("axis", c.axis), "");
    }
    bool differs = false;
    for (const auto& frame : renderFrames(effect, values, setup, frameStarts(40, 97))) {
      EXPECT_EQ(frame[c.same1], frame[c.same2]);
      differs = differs || frame[c.same1] != frame[c.other];
    }
    EXPECT_TRUE(differs) << "the other lamp never differs";
  }
  // Plasma uses both coordinates: lamps sharing only x, or only y, differ.
  const EffectDecl& plasma = *findEffect("plasma");
  const auto frame = testing::renderAt(plasma, ParamValues(plasma.params), setup, 1000);
  EXPECT_NE(frame[1], frame[3]);
  EXPECT_NE(frame[0], frame[1]);
}

}  // namespace
}  // namespace hl::fx
