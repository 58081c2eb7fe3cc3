// Preview steps: how many ticks each hold lasts, which holds are kept from
// the frame before, and the wrap to the first frame.
#include "editor/preview.h"

#include <gtest/gtest.h>

namespace hl::test {
namespace {

ZoneSettings settingsWithDefaults() {
  ZoneSettings s;
  const DefaultTime times[] = {{1000, 0}, {3, 1}, {600, 0}, {400, 0}, {200, 0}};
  for (int k = 0; k < 5; ++k) s.defaultTimes[k] = times[k];
  return s;
}

// Ticks spent on frame 1 (column 2) before frame 2 shows, when frame 1 holds
// time and the frame shown before it held before.
int ticksOnFirstFrame(const FrameTime& time, const ZoneSettings& settings, PreviewHold before = {}) {
  PreviewState state;
  restartPreview(state, 3);
  state.hold = before;
  const FrameTime spacer{0, 9};  // column 1: kept hold, so frame 1 shows on the first tick
  EXPECT_TRUE(previewTick(state, spacer, settings));
  EXPECT_EQ(state.column, 2);
  for (int ticks = 1; ticks <= 100000; ++ticks)
    if (previewTick(state, time, settings)) return ticks;
  return -1;
}

TEST(PreviewHolds, TicksPerFrameTime) {
  const ZoneSettings settings = settingsWithDefaults();
  const struct {
    FrameTime time;
    int ticks;
    const char* what;
  } cases[] = {
      {{1000, TimeUnit::Milliseconds}, 10, "1000 ms"},
      {{2, TimeUnit::Seconds}, 20, "2 s"},
      {{1, TimeUnit::Minutes}, 600, "1 min"},
      {{50, TimeUnit::Milliseconds}, 1, "50 ms: 0 counts, reached at once"},
      {{1, TimeUnit::Default}, 10, "default 1: 1000 ms"},
      {{2, TimeUnit::Default}, 30, "default 2: 3 s, with its own unit"},
      {{3, TimeUnit::Default}, 6, "default 3: 600 ms"},
  };
  for (const auto& c : cases) EXPECT_EQ(ticksOnFirstFrame(c.time, settings), c.ticks) << c.what;
}

TEST(PreviewHolds, InvalidTimesKeepThePreviousHold) {
  ZoneSettings settings = settingsWithDefaults();
  settings.defaultTimes[3] = {7, 3};  // a unit byte no list offers
  const PreviewHold twoSeconds{2, 1};
  const struct {
    FrameTime time;
    const char* what;
  } cases[] = {
      {{0, TimeUnit::Default}, "default number 0"},
      {{6, TimeUnit::Default}, "default number 6"},
      {{4, TimeUnit::Default}, "default time with unit 3"},
      {{5, 4}, "frame unit 4"},
      {{5, -1}, "frame unit -1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ticksOnFirstFrame(c.time, settings, twoSeconds), 20) << c.what;
}

TEST(PreviewHolds, KeptMillisecondsAreNotDividedAgain) {
  PreviewState state;
  restartPreview(state, 9);
  const ZoneSettings settings = settingsWithDefaults();
  previewTick(state, {1000, TimeUnit::Milliseconds}, settings);
  for (int frame = 0; frame < 3; ++frame) {
    int ticks = 1;
    while (!previewTick(state, {0, TimeUnit::Default}, settings)) ++ticks;
    EXPECT_EQ(ticks, 10) << "frame " << frame;
  }
}

TEST(PreviewSteps, WrapsAfterTheLastColumnHoldingItsOwnTime) {
  PreviewState state;
  restartPreview(state, 4);  // frames 1..3
  const ZoneSettings settings = settingsWithDefaults();
  const FrameTime times[] = {{}, {}, {100, 1}, {200, 1}, {3, 2}};  // by column
  std::vector<int> shown;
  for (int tick = 0; tick < 40; ++tick)
    if (previewTick(state, times[state.column], settings)) shown.push_back(state.column);
  // Frame 1 shows at once, then 1, 2 and 30 ticks per frame.
  const std::vector<int> expected{2, 3, 4, 2, 3, 4};
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 6), expected);
  // The last frame (3 s = 30 ticks) is held its own time before the wrap.
  PreviewState held;
  restartPreview(held, 4);
  held.column = 4;
  held.elapsed = 0;
  int ticks = 1;
  while (!previewTick(held, times[4], settings)) ++ticks;
  EXPECT_EQ(ticks, 30);
  EXPECT_EQ(held.column, 2);
}

TEST(PreviewSteps, SingleFrameZoneShowsFrameOneEveryStep) {
  PreviewState state;
  restartPreview(state, 2);
  const ZoneSettings settings = settingsWithDefaults();
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_TRUE(previewTick(state, {50, TimeUnit::Milliseconds}, settings));
    EXPECT_EQ(state.column, 2);
  }
}

}  // namespace
}  // namespace hl::test
