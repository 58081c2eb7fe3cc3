// The moving effects, each checked against the formula of its motion: where
// the head, band, bar or boundary is at a given time, and what it leaves
// behind.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "effects/effect.h"
#include "effects/effect_math.h"
#include "effects/effect_test_support.h"

namespace hl::fx {
namespace {

using testing::block;
using testing::kBlack;
using testing::kBlue;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;
using testing::levelOf;
using testing::renderAt;

// Collects the index of every lamp that is not black. A set lets tests compare which lamps are lit
// regardless of order or colour.
std::set<int> litLamps(const std::vector<CellColor>& frame) {
  std::set<int> lit;
  for (std::size_t i = 0; i < frame.size(); ++i)
    if (frame[i] != kBlack) lit.insert(static_cast<int>(i));
  return lit;
}

// Inclusive at both ends: range(4, 6) is {4, 5, 6}.
std::set<int> range(int first, int last) {
  std::set<int> lamps;
  for (int i = first; i <= last; ++i) lamps.insert(i);
  return lamps;
}

// The cases fit a palette position equal to the phase plus spread times lamp / lamps, taken round
// the circle; the phase is speed, in turns a second, integrated over time. Speed 0.5 at 1 s gives
// 0.5, and lamp 4 of 10 at spread 0.5 adds 0.2. The ramp 1:3 runs over the 2000 ms clip.
TEST(WashEffect, EachLampShowsThePaletteAtPhasePlusSpreadTimesItsPlace) {
  // Stored with red in the lowest byte, these are red, yellow, green, cyan, blue and magenta, in
  // that order round the circle.
  const std::vector<CellColor> rainbow = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
  const struct {
    const char* speed;
    const char* spread;
    double t;
    int lamps, lamp;
    double expected;  // the palette position
  } cases[] = {
      {"1", "0", 500, 10, 3, 0.5},            // the brief's case: one colour, halfway round
      {"1", "1", 0, 10, 5, 0.5},              // spread 1 lays the circle once along the block
      {"0.5", "1", 1000, 10, 2, 0.5 + 0.2},   // half a turn a second
      {"0.5", "0.5", 1000, 10, 4, 0.5 + 0.2}, // half the circle along the block
      {"0", "1", 123456, 4, 1, 0.25},         // speed 0 stands still
      {"1:3", "0", 2000, 3, 0, 0},            // ramped: the mean speed 2 for 2 s, 4 whole turns
      {"1:3", "0", 1000, 3, 0, 0.5},          // 1.5 turns by halfway
      {"1", "1", 0, 1, 0, 0},                 // a single lamp
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("speed ") + c.speed + " spread " + c.spread + " t " + std::to_string(c.t));
    const auto frame = renderAt("wash", {{"speed", c.speed}, {"spread", c.spread}}, block(c.lamps, 2000), c.t);
    // With no colours given, wash must match this rainbow sampled at the expected position.
    EXPECT_EQ(frame[static_cast<std::size_t>(c.lamp)], cellOf(cyclicPalette(rainbow, c.expected)));
  }
}

// Size is a percentage of the 10 lamps, giving a width w of at least one lamp. The head runs over
// N + w − 1 places in a pass, so the trail can enter and leave. Size 30 is w 3, and at 950 ms 12 ×
// 0.95 = 11.4 puts the head at 11.
TEST(ChaseEffect, TheHeadIsAtFloorOfNPlusWidthLessOneTimesThePhaseWithItsTrailBehind) {
  const struct {
    const char* speed;
    const char* size;
    double t;
    std::set<int> lit;
  } cases[] = {
      {"1", "10", 0, {0}},                       // w = 1: the head alone, entering
      {"1", "10", 450, {4}},                     // floor(10 x 0.45)
      {"1", "10", 999, {9}},
      {"1", "30", 500, range(4, 6)},             // w = 3: floor(12 x 0.5) = 6, lamps 4..6
      {"1", "30", 0, {0}},                       // entering: only the head is on the block
      {"1", "30", 950, {9}},                     // leaving: head 11 is past the end, its tail on 9
      {"1:3", "10", 1000, {5}},                  // ramped over 2 s: 1.5 passes by 1 s
      {"0", "10", 5000, {0}},                    // speed 0 stands at the start
      {"1", "1", 730, {7}},                      // 1 % of 10 lamps is still one lamp wide
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("speed ") + c.speed + " size " + c.size + " t " + std::to_string(c.t));
    const auto frame = renderAt("chase", {{"speed", c.speed}, {"size", c.size}}, block(10, 2000), c.t);
    EXPECT_EQ(litLamps(frame), c.lit);
    // With default settings every lit lamp, trail included, is full red.
    for (int lamp : litLamps(frame)) EXPECT_EQ(frame[static_cast<std::size_t>(lamp)], kRed);
  }
}

// Heads are floor(10 / count) apart and wrap modulo 10. At 700 ms the first head is at 7 and the
// second at 12 mod 10 = 2.
TEST(ChaseEffect, SeveralHeadsAreSpacedEvenlyAndWrapRoundTheBlock) {
  const struct {
    const char* count;
    double t;
    std::set<int> lit;
  } cases[] = {
      {"2", 0, {0, 5}},
      {"2", 700, {7, 2}},
      {"5", 100, {1, 3, 5, 7, 9}},
      {"3", 0, {0, 3, 6}},  // 10 / 3 rounds down
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("count ") + c.count + " t " + std::to_string(c.t));
    EXPECT_EQ(litLamps(renderAt("chase", {{"count", c.count}, {"size", "10"}}, block(10), c.t)), c.lit);
  }
}

// On 11 lamps the middle is lamp 5. Back must equal forward read from the far end, and in and out
// must each read the same from both ends.
TEST(ChaseEffect, BackMirrorsForwardAndInAndOutMirrorAboutTheMiddle) {
  for (double t : {0.0, 130.0, 480.0, 910.0}) {
    SCOPED_TRACE(t);
    const auto forward = renderAt("chase", {{"size", "30"}, {"fade", "0.5"}}, block(11), t);
    const auto back = renderAt("chase", {{"size", "30"}, {"fade", "0.5"}, {"direction", "back"}}, block(11), t);
    const auto in = renderAt("chase", {{"size", "30"}, {"direction", "in"}}, block(11), t);
    const auto out = renderAt("chase", {{"size", "30"}, {"direction", "out"}}, block(11), t);
    for (std::size_t i = 0; i < 11; ++i) {
      EXPECT_EQ(back[i], forward[10 - i]) << i;
      EXPECT_EQ(in[i], in[10 - i]) << i;
      EXPECT_EQ(out[i], out[10 - i]) << i;
    }
  }
}

TEST(ChaseEffect, ABouncingHeadTurnsAtTheEndsAndLightsTheSameLampsGoingBack) {
  // Bands red, green, blue behind the head: going forward red leads at the
  // high end; going back the same three lamps are lit with red at the low end.
  const auto at = [](double t) {
    return renderAt("chase", {{"colours", "FF0000,00FF00,0000FF"}, {"size", "30"}, {"direction", "bounce"}},
                    block(10), t);
  };
  // A frame at t and the frame at 2000 − t light the same three lamps with the band order
  // reversed, so the turn at the high end falls at 1000 ms.
  for (double t : {100.0, 250.0, 600.0, 900.0}) {
    SCOPED_TRACE(t);
    const auto forward = at(t), back = at(2000 - t);
    ASSERT_EQ(litLamps(forward), litLamps(back));
    // The lowest lit lamp anchors the band, and the lit lamps must be three in a row from it.
    const int low = *litLamps(forward).begin();
    ASSERT_EQ(litLamps(forward), range(low, low + 2));
    EXPECT_EQ(forward[static_cast<std::size_t>(low + 2)], kRed);
    EXPECT_EQ(forward[static_cast<std::size_t>(low)], kBlue);
    EXPECT_EQ(back[static_cast<std::size_t>(low)], kRed);
    EXPECT_EQ(back[static_cast<std::size_t>(low + 2)], kBlue);
  }
  int lowest = 10, highest = -1;
  // Sampling every 10 ms over 4 s, two round trips, the band never leaves the block and reaches
  // both lamp 0 and lamp 9.
  for (double t = 0; t < 4000; t += 10) {
    const auto lit = litLamps(at(t));
    ASSERT_EQ(lit.size(), 3u) << t;  // always whole on the block
    lowest = std::min(lowest, *lit.begin());
    highest = std::max(highest, *lit.rbegin());
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 9);
}

// Bands of band lamps are separated by gap dark lamps, and each band takes the next colour in
// turn, starting at lamp 0 at t 0. A 0 in the expected rows is black; band 3 with gap 5 fills the
// 8 lamps with exactly one band and gap.
TEST(TheatreEffect, BandsAndGapsTakeTheColoursInTurn) {
  const struct {
    const char* band;
    const char* gap;
    const char* colours;
    std::vector<CellColor> expected;  // lamps 0..7 at t = 0
  } cases[] = {
      {"1", "2", "FF0000", {kRed, 0, 0, kRed, 0, 0, kRed, 0}},
      {"2", "1", "FF0000,00FF00", {kRed, kRed, 0, kGreen, kGreen, 0, kRed, kRed}},
      {"1", "0", "FF0000,00FF00,0000FF", {kRed, kGreen, kBlue, kRed, kGreen, kBlue, kRed, kGreen}},
      {"3", "5", "FFFFFF", {kWhite, kWhite, kWhite, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.band) + "/" + c.gap + " " + c.colours);
    EXPECT_EQ(renderAt("theatre", {{"band", c.band}, {"gap", c.gap}, {"colours", c.colours}}, block(8), 0),
              c.expected);
  }
}

TEST(TheatreEffect, ThePatternShiftsByOneLampAfterOneOverSpeedTimesNSeconds) {
  const struct {
    const char* speed;
    int lamps;
    const char* reverse;
  } cases[] = {{"0.5", 12, "0"}, {"0.5", 12, "1"}, {"2", 30, "0"}, {"0.1", 7, "1"}, {"1", 2, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("speed ") + c.speed + " lamps " + std::to_string(c.lamps) + " reverse " + c.reverse);
    // One lamp of shift takes 1000 / (speed × lamps) ms, for example 166.7 ms for speed 0.5 on 12
    // lamps.
    const double stepMs = 1000 / (std::stod(c.speed) * c.lamps);
    const auto settings = {testing::Setting{"speed", c.speed}, testing::Setting{"reverse", c.reverse},
                           testing::Setting{"colours", "FF0000,00FF00"}, testing::Setting{"gap", "1"}};
    const ClipSetup setup = block(c.lamps);
    // Starting 0.3 and 5.2 steps in, adding 0.6 of a step stays inside the same step, so the frame
    // must not change. Adding a whole step crosses exactly one boundary.
    for (double t : {0.3 * stepMs, 5.2 * stepMs}) {
      const auto before = renderAt("theatre", settings, setup, t);
      EXPECT_EQ(renderAt("theatre", settings, setup, t + 0.6 * stepMs), before);
      const auto after = renderAt("theatre", settings, setup, t + stepMs);
      // Forward lamp i shows what lamp i - 1 showed; reversed, lamp i + 1.
      for (int i = 0; i < c.lamps; ++i) {
        const int source = c.reverse[0] == '1' ? i + 1 : i - 1;
        // End lamps whose source lies off the block take new content, so they are skipped.
        if (source < 0 || source >= c.lamps) continue;
        EXPECT_EQ(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(source)]) << i;
      }
      // Rules out a frame that would pass the shift check only because nothing moved.
      EXPECT_NE(after, before);
    }
  }
}

// Each bar is 12 / (bars × 3 colours) lamps long: 4 for bars 1 and 2 for bars 2. At speed 1 the
// pattern moves the whole 12 lamps a second, so after 3.5 lamps red covers 3.5 to 7.5 and holds
// lamps 4 to 7.
TEST(BarsEffect, BarsOfExtentOverBarsTimesColoursMoveOneBlockACycle) {
  // Single letters keep each expected row on one line.
  const auto R = kRed, G = kGreen, B = kBlue, W = kWhite;
  const struct {
    const char* direction;
    const char* bars;
    const char* highlight;
    double t;
    std::vector<CellColor> expected;  // 12 lamps
  } cases[] = {
      {"forward", "1", "0", 0, {R, R, R, R, G, G, G, G, B, B, B, B}},
      // 3.5 lamps on (of 12 a second): half a lamp clear of every edge.
      {"forward", "1", "0", 3500.0 / 12, {B, B, B, B, R, R, R, R, G, G, G, G}},
      {"back", "1", "0", 3500.0 / 12, {R, G, G, G, G, B, B, B, B, R, R, R}},
      {"forward", "2", "0", 0, {R, R, G, G, B, B, R, R, G, G, B, B}},
      {"forward", "1", "1", 0, {W, R, R, R, W, G, G, G, W, B, B, B}},
      {"in", "1", "0", 0, {R, R, G, G, B, B, B, B, G, G, R, R}},        // mirrored halves of 6
      // 1.5 lamps on (of 6 a second) towards the middle, or outwards.
      {"in", "1", "0", 250, {B, B, R, R, G, G, G, G, R, R, B, B}},
      {"out", "1", "0", 250, {R, G, G, B, B, R, R, B, B, G, G, R}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + " bars " + c.bars + " highlight " + c.highlight + " t " +
                 std::to_string(c.t));
    EXPECT_EQ(renderAt("bars",
                       {{"colours", "FF0000,00FF00,0000FF"}, {"speed", "1"}, {"direction", c.direction},
                        {"bars", c.bars}, {"highlight", c.highlight}},
                       block(12), c.t),
              c.expected);
  }
}

// Eight bars of three colours on 5 lamps would each be 5 / 24 of a lamp, so each is widened to one
// lamp and the colours follow lamp by lamp.
TEST(BarsEffect, BarsShorterThanALampAreOneLampLong) {
  const auto frame = renderAt("bars", {{"colours", "FF0000,00FF00,0000FF"}, {"bars", "8"}, {"speed", "0"}},
                              block(5), 0);
  EXPECT_EQ(frame, (std::vector<CellColor>{kRed, kGreen, kBlue, kRed, kGreen}));
}

// With period 1000, the boundary crosses the 10 lamps in 500 ms, 5 lamps by 250 ms. In the second
// half, sweep 0 brings the background in from the start and sweep 1 pulls the colour back; reverse
// 1 starts from the far end.
TEST(WipeEffect, TheBoundaryRunsAcrossOncePerHalfPeriod) {
  const CellColor C = kRed, K = kBlack;
  const struct {
    const char* reverse;
    const char* sweep;
    double t;
    std::vector<CellColor> expected;  // 10 lamps, period 1000
  } cases[] = {
      {"0", "0", 1, {K, K, K, K, K, K, K, K, K, K}},
      {"0", "0", 250, {C, C, C, C, C, K, K, K, K, K}},
      {"0", "0", 499, {C, C, C, C, C, C, C, C, C, C}},
      {"0", "0", 750, {K, K, K, K, K, C, C, C, C, C}},  // the background follows
      {"0", "1", 750, {C, C, C, C, C, K, K, K, K, K}},  // the colour recedes
      {"0", "1", 999, {K, K, K, K, K, K, K, K, K, K}},
      {"1", "0", 250, {K, K, K, K, K, C, C, C, C, C}},
      {"1", "0", 750, {C, C, C, C, C, K, K, K, K, K}},
      {"0", "0", 1250, {C, C, C, C, C, K, K, K, K, K}},  // the next period
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("reverse ") + c.reverse + " sweep " + c.sweep + " t " + std::to_string(c.t));
    EXPECT_EQ(renderAt("wipe", {{"period", "1000"}, {"reverse", c.reverse}, {"sweep", c.sweep}}, block(10), c.t),
              c.expected);
  }
}

// Halfway through the first half, the block must fall from white at lamp 0 to black at lamp 9
// without ever rising. Just before each half ends, the soft edge must still leave the block wholly
// white or wholly black.
TEST(WipeEffect, ASoftBoundaryBlendsAndStillCoversTheBlockByHalfPeriod) {
  const auto soft = [](double t) {
    return renderAt("wipe", {{"period", "1000"}, {"soft", "0.4"}, {"colour", "FFFFFF"}}, block(10), t);
  };
  const auto halfway = soft(250);
  EXPECT_EQ(halfway.front(), kWhite);
  EXPECT_EQ(halfway.back(), kBlack);
  int blended = 0;
  for (std::size_t i = 1; i < halfway.size(); ++i) {
    EXPECT_LE(levelOf(halfway[i]), levelOf(halfway[i - 1])) << i;
    blended += halfway[i] != kWhite && halfway[i] != kBlack;
  }
  EXPECT_GE(blended, 3);  // 0.4 of 10 lamps
  EXPECT_EQ(soft(499.9), std::vector<CellColor>(10, kWhite));
  EXPECT_EQ(soft(999.9), std::vector<CellColor>(10, kBlack));
}

// The lamp shown full, -1 when none or several are.
int fullLamp(const std::vector<CellColor>& frame, CellColor colour) {
  int found = -1;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    if (frame[i] != colour) continue;
    // A second match returns −1 at once.
    if (found >= 0) return -1;
    found = static_cast<int>(i);
  }
  return found;
}

// Speed 1 makes a pass take 1000 ms, and the head stands at the lamp nearest the pass's fraction
// times 9. At 500 ms, 4.5 gives 5; at 1900 ms the return pass is 0.9 done, and 9 − 8.1 = 0.9 gives
// lamp 1.
TEST(ScannerEffect, TheHeadRunsToTheEndAndBackEachPassTakingOneOverSpeed) {
  const struct {
    double t;
    int head;
  } cases[] = {{0, 0}, {500, 5}, {999, 9}, {1000, 9}, {1500, 5}, {1900, 1}, {2000, 0}, {2100, 1}, {3000, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const auto frame = renderAt("scanner", {{"speed", "1"}, {"trail", "0"}}, block(10), c.t);
    EXPECT_EQ(fullLamp(frame, kRed), c.head);
    EXPECT_EQ(litLamps(frame).size(), 1u);  // trail 0: the head alone
  }
}

// Lamp i is crossed outwards at i × 1000 / 9 ms and on the way back at 1000 + (9 − i) × 1000 / 9
// ms. Its level fades from the last crossing, so at 1100 ms lamp 7, not recrossed until about 1222
// ms, still fades from 777.8 ms.
TEST(ScannerEffect, TheTrailFadesWithTheTimeSinceTheHeadCrossedEachLampAlsoAcrossATurn) {
  const double tau = 100;
  // The expected level after dtMs of fading, rounded as a lamp level is.
  const auto level = [&](double dtMs) { return static_cast<int>(std::lround(255 * std::exp(-dtMs / tau))); };
  const struct {
    double t;
    int lamp;
    int expected;
  } cases[] = {
      {500, 4, level(500 - 4000.0 / 9)},  // crossed at phase 4/9
      {500, 2, level(500 - 2000.0 / 9)},
      {500, 6, 0},                        // not reached yet
      {1100, 9, level(100)},              // the turn at t = 1000
      {1100, 7, level(1100 - 7000.0 / 9)},  // ahead of the head: crossed on the way out
      {1100, 0, 0},                       // long ago
      {2100, 0, level(100)},              // the turn at the start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.t) + " lamp " + std::to_string(c.lamp));
    const auto frame = renderAt("scanner", {{"speed", "1"}, {"trail", "100"}, {"colour", "FFFFFF"}}, block(10), c.t);
    // Within one level, for rounding.
    EXPECT_NEAR(levelOf(frame[static_cast<std::size_t>(c.lamp)]), c.expected, 1);
  }
}

// On 9 lamps, lamp 4 is the middle; dual must read the same from both ends at every sampled time.
TEST(ScannerEffect, DualMirrorsTheHeadAndItsTrail) {
  for (double t : {0.0, 230.0, 780.0, 1420.0}) {
    const auto frame = renderAt("scanner", {{"dual", "1"}}, block(9), t);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(frame[i], frame[8 - i]) << t << " " << i;
  }
}

// A single lamp always holds the head, so it is red at any time. With two lamps at speed 1, 1010
// ms is 0.01 into the return pass, leaving the head nearest lamp 1 and lamp 0 dark with no trail.
TEST(ScannerEffect, OneAndTwoLampsAreAlwaysAtTheEnds) {
  EXPECT_EQ(renderAt("scanner", {{"trail", "0"}}, block(1), 777), std::vector<CellColor>{kRed});
  const auto two = renderAt("scanner", {{"trail", "0"}, {"speed", "1"}}, block(2), 1010);
  EXPECT_EQ(two, (std::vector<CellColor>{kBlack, kRed}));
}

// Size is a percentage of the 20 lamps, at least one lamp, and at speed 1 the head is at floor(20
// × the pass's fraction). At 525 ms, 10.5 gives 10, with a 2-lamp body on 9 and 10. At 1025 ms the
// new pass puts the head at 0, and the body's other lamp wraps to 19.
TEST(MeteorEffect, TheHeadIsAtFloorOfPhaseTimesNWithTheBodyFullBehindIt) {
  const struct {
    const char* size;
    double t;
    std::set<int> full;
  } cases[] = {
      {"10", 0, {0}},                // entering: nothing behind the head yet
      {"10", 525, {9, 10}},          // 2 lamps of 20
      {"10", 1025, {19, 0}},         // the body wraps round into the next pass
      {"25", 990, {15, 16, 17, 18, 19}},
      {"1", 260, {5}},               // 1 % of 20 is still a lamp
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("size ") + c.size + " t " + std::to_string(c.t));
    const auto frame = renderAt("meteor", {{"speed", "1"}, {"size", c.size}, {"trail", "0"}}, block(20), c.t);
    EXPECT_EQ(litLamps(frame), c.full);
    // Body lamps are full white in the default colour.
    for (int lamp : c.full) EXPECT_EQ(frame[static_cast<std::size_t>(lamp)], kWhite);
  }
}

TEST(MeteorEffect, TheTrailFadesFromWhenTheBodyLeftALampAndRandomScalesIt) {
  // Size 2 of 20 lamps at a pass a second: lamp i is left at (i + 2) x 50 ms.
  const auto frameAt = [](const char* random, std::uint64_t seed) {
    return renderAt("meteor", {{"speed", "1"}, {"size", "10"}, {"trail", "100"}, {"random", random}},
                    block(20, 10000, seed), 525);
  };
  // With random 0, lamp 8 was left at 500 ms and is 25 ms old at 525, and lamp 6, left at 400 ms,
  // is 125 ms old.
  const auto steady = frameAt("0", 1);
  EXPECT_NEAR(levelOf(steady[8]), 255 * std::exp(-25.0 / 100), 1);
  EXPECT_NEAR(levelOf(steady[6]), 255 * std::exp(-125.0 / 100), 1);
  EXPECT_EQ(steady[15], kBlack);  // not reached
  // With random on, lamp 8's level must lie between what a 30 ms and a 170 ms trail give after 25
  // ms, with one level of slack, for each of four seeds.
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    const auto random = frameAt("1", seed);
    EXPECT_GE(levelOf(random[8]), static_cast<int>(255 * std::exp(-25.0 / 30)) - 1);
    EXPECT_LE(levelOf(random[8]), static_cast<int>(255 * std::exp(-25.0 / 170)) + 1);
  }
  // Random trails depend on the seed, while a steady trail is the same for any seed.
  EXPECT_NE(frameAt("1", 1), frameAt("1", 2));
  EXPECT_EQ(frameAt("0", 1), frameAt("0", 2));
}

// Each channel of each lamp may change by at most 8 of 255 over 1 ms, checked at four times up to
// 1e7 ms. Speed 0 must freeze the frame, speed 1 must change it over 700 ms, and a one-colour
// palette paints every lamp that colour.
TEST(PlasmaEffect, ColoursChangeSmoothlyInTimeAndStandStillAtSpeedZero) {
  const ClipSetup setup = block(50, 4000);
  for (double t : {0.0, 333.0, 2999.0, 1e7}) {
    const auto now = renderAt("plasma", {{"speed", "1"}}, setup, t);
    const auto next = renderAt("plasma", {{"speed", "1"}}, setup, t + 1);
    for (std::size_t i = 0; i < now.size(); ++i)
      for (int shift : {0, 8, 16})
        EXPECT_LE(std::abs(((now[i] >> shift) & 0xFF) - ((next[i] >> shift) & 0xFF)), 8) << t << " " << i;
  }
  EXPECT_EQ(renderAt("plasma", {{"speed", "0"}}, setup, 0), renderAt("plasma", {{"speed", "0"}}, setup, 5000));
  EXPECT_NE(renderAt("plasma", {{"speed", "1"}}, setup, 0), renderAt("plasma", {{"speed", "1"}}, setup, 700));
  EXPECT_EQ(renderAt("plasma", {{"colours", "00FF00"}}, setup, 123), std::vector<CellColor>(50, kGreen));
}

TEST(PlasmaEffect, ColoursChangeSmoothlyAlongTheLamps) {
  const auto frame = renderAt("plasma", {{"scale", "1"}}, block(1000), 1234);
  // With scale 1 on 1000 lamps, neighbouring lamps may differ by at most 12 in any channel.
  for (std::size_t i = 1; i < frame.size(); ++i)
    for (int shift : {0, 8, 16})
      EXPECT_LE(std::abs(((frame[i] >> shift) & 0xFF) - ((frame[i - 1] >> shift) & 0xFF)), 12) << i;
}

}  // namespace
}  // namespace hl::fx
