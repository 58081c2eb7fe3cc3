// The effects that light lamps in place: strobe and breathe by their
// period, twinkle and sparkle by draws keyed by time, fire by its heat.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect.h"
#include "effects/effect_math.h"
#include "effects/effect_test_support.h"

namespace hl::fx {
namespace {

using testing::block;
using testing::kBlack;
using testing::kWhite;
using testing::levelOf;
using testing::renderAt;

// Each case renders a 3-lamp block over a 1000 ms clip, the span over which a ramped period such
// as "200:100" runs. Duty 0 is never on, duty 1 is always on, and at t 200 a fresh period starts
// on.
TEST(StrobeEffect, IsOnForTheFirstDutyOfEachPeriod) {
  const struct {
    const char* period;
    const char* duty;
    double t;
    bool on;
  } cases[] = {
      {"200", "0.5", 0, true},     {"200", "0.5", 99.9, true}, {"200", "0.5", 100, false},
      {"200", "0.5", 199.9, false}, {"200", "0.5", 200, true},  {"200", "0.5", 300, false},
      {"200", "0.1", 19.9, true},  {"200", "0.1", 20.1, false}, {"200", "0", 0, false},
      {"200", "1", 150, true},
      // 200 ms halving to 100 over 1 s: 10 ln 2 = 6.93 periods by then, 0.93 of one gone.
      {"200:100", "0.5", 1000, false}, {"200:100", "0.95", 1000, true},
  };
  for (const auto& c : cases) {
    // Labels any failure with its period, duty and time, since every case shares one test.
    SCOPED_TRACE(std::string(c.period) + " duty " + c.duty + " t " + std::to_string(c.t));
    const auto frame = renderAt("strobe", {{"period", c.period}, {"duty", c.duty}, {"background", "000080"}},
                                block(3, 1000), c.t);
    // While on, every lamp is white. While off it shows the background "000080", which is typed
    // red first and so held as 0x800000, with blue in the highest byte.
    EXPECT_EQ(frame, std::vector<CellColor>(3, c.on ? kWhite : CellColor{0x800000}));
  }
}

// With low 0.2 and high 0.8, the cases fit a level of low + (high − low)(1 − cos 2πt/period)/2 of
// 255. That gives 0.2 × 255 = 51 at t 0, 0.8 × 255 = 204 at half the period, and 0.5 × 255 ≈ 128
// at a quarter. The 4000 ms cases check the same points stretched by the period.
TEST(BreatheEffect, RisesFromLowToHighAtHalfThePeriodAlongACosine) {
  const struct {
    const char* period;
    double t;
    int level;
  } cases[] = {
      {"1000", 0, 51},      // low 0.2
      {"1000", 500, 204},   // high 0.8 halfway
      {"1000", 250, 128},   // midway between
      {"1000", 1000, 51},   // and back
      {"1000", 1500, 204},
      {"4000", 2000, 204},
      {"4000", 1000, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " t " + std::to_string(c.t));
    const auto frame =
        renderAt("breathe", {{"period", c.period}, {"low", "0.2"}, {"high", "0.8"}, {"colour", "FFFFFF"}}, block(4),
                 c.t);
    // Every lamp of a breathe frame is one colour: a grey, white scaled by its own level, so its
    // three channels match.
    for (CellColor colour : frame) {
      EXPECT_EQ(colour, frame[0]);
      EXPECT_EQ(colour, scaledCell(kWhite, levelOf(colour) / 255.0)) << "grey";
      // One step of slack allows for rounding, as with 127.5 at the quarter period.
      EXPECT_NEAR(levelOf(colour), c.level, 1);
    }
  }
  // A single lamp of a coloured breath keeps the colour's hue.
  EXPECT_EQ(renderAt("breathe", {{"period", "1000"}, {"colour", "FF8000"}}, block(1), 500),
            std::vector<CellColor>{0x0080FF});
}

// Over 2000 lamps, at three unrelated times, the number of lit lamps must fall in a window around
// density times 2000. Density 0.3 accepts 479 to 700 lamps.
TEST(TwinkleEffect, LightsAboutDensityOfTheLampsOverTheBackgroundInTheGivenColours) {
  const struct {
    const char* density;
    double low, high;  // the share of lamps lit
  } cases[] = {{"0", 0, 0}, {"0.3", 0.24, 0.35}, {"0.7", 0.62, 0.75}, {"1", 0.94, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.density);
    for (double t : {0.0, 1700.0, 61000.0}) {
      const auto frame = renderAt("twinkle",
                                  {{"density", c.density}, {"colours", "00FF00,0000FF"}, {"background", "200000"}},
                                  block(2000), t);
      int lit = 0;
      for (CellColor colour : frame) {
        // The lowest byte is red. "200000" typed red first gives red 0x20, and neither twinkle
        // colour has any red, so every lamp, lit or dark, keeps exactly the background's red.
        EXPECT_EQ(colour & 0xFF, 0x20) << "the background's red";
        const int green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
        // A lamp shows one of the two twinkle colours, never both at once.
        EXPECT_TRUE(green == 0 || blue == 0) << "one colour a twinkle";
        lit += green > 0 || blue > 0;
      }
      // For density 0 the bounds become −1 and 0, so no lamp may be lit. For the other densities
      // the −1 gives one lamp of slack.
      EXPECT_GE(lit, c.low * 2000 - 1);
      EXPECT_LE(lit, c.high * 2000);
    }
  }
}

TEST(TwinkleEffect, ATwinkleRisesAndFallsWithoutAJump) {
  // At one twinkle a second no lamp may change by more than a few steps in 5 ms.
  const ClipSetup setup = block(300);
  // Steps of 5 ms over 3 s give 600 pairs of frames. Each pair is two separate renders, and a
  // change of at most 8 of 255 per lamp between them counts as smooth.
  for (double t = 0; t < 3000; t += 5) {
    const auto now = renderAt("twinkle", {{"density", "1"}, {"colours", "FFFFFF"}}, setup, t);
    const auto next = renderAt("twinkle", {{"density", "1"}, {"colours", "FFFFFF"}}, setup, t + 5);
    // ASSERT stops at the first jump, so one fault is not reported again for every remaining lamp
    // and time.
    for (std::size_t i = 0; i < now.size(); ++i)
      ASSERT_LE(std::abs(levelOf(now[i]) - levelOf(next[i])), 8) << t << " lamp " << i;
  }
}

TEST(SparkleEffect, ASparkFadesFromItsTickWithTheDecayOrLastsItsTickWithoutOne) {
  // Rate 50 on one lamp: exactly one spark every 20 ms tick, on lamp 0.
  const struct {
    const char* decay;
    double t;
    int level;
  } cases[] = {
      {"100", 10, static_cast<int>(std::lround(255 * std::exp(-0.1)))},
      {"100", 20, 255},
      {"100", 39.9, static_cast<int>(std::lround(255 * std::exp(-0.199)))},
      {"0", 10, 255},
      {"0", 0, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.decay) + " t " + std::to_string(c.t));
    // A black background makes the lamp's level the spark's alone.
    const auto frame =
        renderAt("sparkle", {{"rate", "50"}, {"decay", c.decay}, {"background", "000000"}}, block(1), c.t);
    EXPECT_EQ(levelOf(frame[0]), c.level);
  }
}

// With decay 0, a frame shows only the sparks of its current 20 ms tick. Rate 1000 gives 20 sparks
// a tick, so at t 510 at most 20 lamps are full, and fewer when two sparks land on one lamp; rate
// 2000 doubles both bounds.
TEST(SparkleEffect, SparksFollowTheRateAndFadeOutWithinTheWindowAfterItStops) {
  const struct {
    const char* rate;
    double t;
    int lowest, highest;  // lamps lit at full
  } cases[] = {
      {"0", 500, 0, 0},
      {"1000", 510, 17, 20},    // 20 sparks a tick without decay, a few on the same lamp
      {"2000", 1010, 34, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rate) + " t " + std::to_string(c.t));
    const auto frame = renderAt("sparkle", {{"rate", c.rate}, {"decay", "0"}, {"colour", "00FF00"}}, block(1000), c.t);
    int full = 0;
    for (CellColor colour : frame) {
      // Without decay, a lamp is either the spark colour at full or black, never in between.
      EXPECT_TRUE(colour == 0x00FF00 || colour == kBlack);
      full += colour == 0x00FF00;
    }
    EXPECT_GE(full, c.lowest);
    EXPECT_LE(full, c.highest);
  }
  // Sparking stops at 1 s; with a decay of 100 ms all is dark 6.3 decays later.
  const auto settings = {testing::Setting{"rate", "500:0"}, testing::Setting{"decay", "100"}};
  // The rate ramps to 0 over the 1000 ms clip. At 1100 ms sparks from just before the stop still
  // glow; by 1700 ms every lamp must have faded to black.
  int glowing = 0;
  for (CellColor colour : renderAt("sparkle", settings, block(100, 1000), 1100)) glowing += colour != kBlack;
  EXPECT_GT(glowing, 0);
  EXPECT_EQ(renderAt("sparkle", settings, block(100, 1000), 1700), std::vector<CellColor>(100, kBlack));
}

// Rate 300 and decay 50: t 1001 and 1016 lie in the same 20 ms tick, 1000 to 1020, so no spark
// starts between them. Each measurable lamp must therefore fall by exp(−15/50) ≈ 0.74, for example
// from 200 to about 148.
TEST(SparkleEffect, BetweenTicksEveryLampFadesByTheSameFactor) {
  const ClipSetup setup = block(60);
  const auto settings = {testing::Setting{"rate", "300"}, testing::Setting{"decay", "50"},
                         testing::Setting{"colour", "FFFFFF"}};
  const auto early = renderAt("sparkle", settings, setup, 1001);
  const auto late = renderAt("sparkle", settings, setup, 1016);
  for (std::size_t i = 0; i < early.size(); ++i) {
    if (levelOf(early[i]) < 40) continue;  // too dim to measure the ratio
    // Slack of 1.5 covers the rounding of both levels.
    EXPECT_NEAR(levelOf(late[i]), levelOf(early[i]) * std::exp(-15.0 / 50), 1.5) << i;
  }
}

// Whether a colour lies on the heat palette black -> red -> yellow -> white.
bool onHeatPalette(CellColor colour) {
  // Channels unpack with red in the lowest byte.
  const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  // Blue appears only in the yellow-to-white stretch, where red and green are both full.
  if (b > 0) return r == 255 && g == 255;
  // Green appears only from red onwards, where red is full; anything with only red, black
  // included, is on the palette.
  if (g > 0) return r == 255;
  return true;
}

// For each cooling and sparking pair, the first frame is black. Every later frame up to 3 s must
// lie on the heat palette, and some lamp must light exactly when sparking is above zero. Blocks of
// 1 and 2 lamps cover the smallest sizes.
TEST(FireEffect, BurnsInThePaletteDiffersBetweenSeedsAndStaysDarkWithoutSparks) {
  const struct {
    const char* cooling;
    const char* sparking;
    int lamps;
    bool lit;  // anything other than black by 3 s
  } cases[] = {{"55", "120", 60, true}, {"55", "0", 60, false}, {"255", "255", 1, true},
               {"0", "255", 2, true},   {"100", "200", 300, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cooling) + "/" + c.sparking + " lamps " + std::to_string(c.lamps));
    const auto settings = {testing::Setting{"cooling", c.cooling}, testing::Setting{"sparking", c.sparking}};
    // At t 0 no heat has built up yet, so every lamp is black.
    EXPECT_EQ(renderAt("fire", settings, block(c.lamps), 0), std::vector<CellColor>(c.lamps, kBlack));
    bool lit = false;
    // renderFrames draws the listed times in order on one running effect, so heat carries from
    // frame to frame.
    const auto frames =
        testing::renderFrames(*findEffect("fire"), testing::valuesOf(*findEffect("fire"), settings), block(c.lamps),
                              {100, 500, 1000, 2000, 3000});
    for (const auto& frame : frames)
      for (CellColor colour : frame) {
        EXPECT_TRUE(onHeatPalette(colour)) << std::hex << colour;
        lit = lit || colour != kBlack;
      }
    EXPECT_EQ(lit, c.lit);
  }
  // The third block argument is the seed; with default settings, two seeds must give different
  // fires at 3 s.
  EXPECT_NE(renderAt("fire", {}, block(60, 10000, 1), 3000), renderAt("fire", {}, block(60, 10000, 2), 3000));
}

// After 5000 ms, stepping back to 1000 ms must restart the heat and match a fresh render at 1000
// ms. 1010 falls in the same 32 ms step as 1000 (1000/32 = 31.25 and 1010/32 = 31.56), so it
// matches too, as does a repeat of 1000.
TEST(FireEffect, GoingBackInTimeStartsTheHeatAgainFromTheStart) {
  const EffectDecl& fire = *findEffect("fire");
  const auto values = testing::valuesOf(fire);
  const auto fresh = renderAt(fire, values, block(40), 1000);
  const auto frames = testing::renderFrames(fire, values, block(40), {5000, 1000, 1010, 1000});
  EXPECT_EQ(frames[1], fresh);
  EXPECT_EQ(frames[2], fresh);  // the same 32 ms step
  EXPECT_EQ(frames[3], fresh);
}

}  // namespace
}  // namespace hl::fx
