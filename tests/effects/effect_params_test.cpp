// Parameter values typed as the command line types them, and the course of
// a ramped value over a clip.
#include "effects/effect_params.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect.h"

namespace hl::fx {
namespace {

// Builds a number that runs from from to to over the clip and carries no colours; equal ends make
// it steady.
ParamValue ramped(double from, double to) { return ParamValue{.from = from, .to = to, .colours = {}}; }

// Building the values parses every default. Formatting each one back must give its default text
// exactly, so parsing and formatting agree for every declared parameter.
TEST(EffectParams, EveryDeclaredDefaultIsAValueOfItsOwnParameter) {
  for (const EffectDecl& effect : effectCatalogue()) {
    SCOPED_TRACE(effect.name);
    const ParamValues values(effect.params);  // throws on a default outside its range
    for (std::size_t i = 0; i < effect.params.size(); ++i)
      EXPECT_EQ(formatParamValue(effect.params[i], values.values()[i]), effect.params[i].defaultText);
  }
}

// set returns an empty string when it accepts the text and a problem otherwise. After a refusal,
// the values must equal the copy taken before, so no part of a bad entry sticks.
TEST(EffectParams, TypedValuesAreReadOrRefusedLeavingTheValueAsItWas) {
  const EffectDecl& chase = *findEffect("chase");
  const struct {
    const char* key;
    const char* text;
    bool accepted;
  } cases[] = {
      {"speed", "2.5", true},       {"speed", "-1", false},     {"speed", "51", false},  {"speed", "", false},
      {"speed", "1e400", false},    {"speed", "nan", false},    {"speed", "2x", false},  {"count", "3", true},
      {"count", "2.5", false},      {"colours", "FF0000,00ff00", true}, {"colours", "#0000FF", true},
      {"colours", "FF000", false},  {"colours", "FF0000,", false},     {"colours", "GG0000", false},
      {"direction", "bounce", true}, {"direction", "sideways", false}, {"fade", "0.25", true},
      {"fade", "1.5", false},       {"nothing", "1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    // Fresh values for each case, so an accepted entry never carries into the next case.
    ParamValues values(chase.params);
    const ParamValues before = values;
    const std::string problem = values.set(c.key, c.text);
    EXPECT_EQ(problem.empty(), c.accepted) << problem;
    if (!c.accepted) {
      EXPECT_EQ(values, before);
    }
  }
}

// Typed FF0000 is red, held as 0x0000FF. Formatting the first chase parameter, the colours, writes
// them back red first and in upper case.
TEST(EffectParams, ColoursAreTypedRedFirstAndKeptRedInTheLowestByte) {
  ParamValues values(findEffect("chase")->params);
  ASSERT_EQ(values.set("colours", "FF0000,00FF00,0000FF"), "");
  EXPECT_EQ(values.value("colours").colours, (std::vector<CellColor>{0x0000FF, 0x00FF00, 0xFF0000}));
  EXPECT_EQ(formatParamValue(findEffect("chase")->params[0], values.value("colours")), "FF0000,00FF00,0000FF");
}

// ramp accepts only numbers and checks the range at both ends, so 99 is refused for speed.
TEST(EffectParams, OnlyNumbersRampAndBothEndsMustBeInRange) {
  ParamValues values(findEffect("chase")->params);
  EXPECT_EQ(values.ramp("speed", "1", "2"), "");
  EXPECT_EQ(values.value("speed").from, 1);
  EXPECT_EQ(values.value("speed").to, 2);
  EXPECT_NE(values.ramp("speed", "1", "99"), "");
  EXPECT_NE(values.ramp("direction", "forward", "back"), "");
  EXPECT_NE(values.ramp("colours", "FF0000", "00FF00"), "");
}

// at gives the value along the 2000 ms ramp and holds the last value after it; integral adds the
// value up per second. timeOfIntegral inverts integral past the ramp's end and for a falling ramp.
// A value of 0 throughout never reaches a phase, giving infinity.
TEST(EffectCourse, ARampedSpeedIntegratesToAPhaseThatNeverJumpsAndInvertsBack) {
  const Course course(ramped(1, 3), 2000);
  EXPECT_DOUBLE_EQ(course.at(0), 1);
  EXPECT_DOUBLE_EQ(course.at(1000), 2);
  EXPECT_DOUBLE_EQ(course.at(5000), 3);
  EXPECT_DOUBLE_EQ(course.integral(2000), 4);         // the mean speed 2 for 2 s
  EXPECT_DOUBLE_EQ(course.integral(3000), 4 + 3);     // then 3 a second
  for (double phase : {0.5, 1.0, 3.9, 4.0, 6.5}) EXPECT_NEAR(course.integral(course.timeOfIntegral(phase)), phase, 1e-9);
  const Course falling(ramped(3, 1), 2000);
  for (double phase : {0.5, 2.0, 3.9}) EXPECT_NEAR(falling.integral(falling.timeOfIntegral(phase)), phase, 1e-9);
  EXPECT_TRUE(std::isinf(Course(ramped(0, 0), 1000).timeOfIntegral(0.5)));
}

// reciprocalIntegral adds 1 / value per millisecond, so a steady 200 ms period gives 1000 / 200 =
// 5 cycles. After the ramp the period holds at 100, adding 500 / 100 = 5 more by 1500 ms.
TEST(EffectCourse, ARampedPeriodCountsCyclesAsTheIntegralOfItsRate) {
  const Course steady(ramped(200, 200), 1000);
  EXPECT_DOUBLE_EQ(steady.reciprocalIntegral(1000), 5);
  const Course halving(ramped(200, 100), 1000);
  // The integral of 1 / (200 - 0.1 t) from 0 to 1000 is 10 ln 2.
  EXPECT_NEAR(halving.reciprocalIntegral(1000), 10 * std::log(2.0), 1e-12);
  EXPECT_NEAR(halving.reciprocalIntegral(1500), 10 * std::log(2.0) + 5, 1e-12);
}

}  // namespace
}  // namespace hl::fx
