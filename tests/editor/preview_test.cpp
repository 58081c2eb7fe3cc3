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

// Ticks spent on frame 0 before frame 1 shows, when frame 0 holds time and
// the frame shown before it held before.
int ticksOnFirstFrame(const FrameTime& time, const ZoneSettings& settings, PreviewHold before = {}) {
  PreviewState state;
  restartPreview(state, 1);
  state.hold = before;
  const FrameTime noFrameYet{0, 9};  // an invalid time keeps the hold, so frame 0 shows on the first tick
  EXPECT_TRUE(previewTick(state, noFrameYet, settings));
  EXPECT_EQ(state.frame, 0);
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
  restartPreview(state, 7);
  const ZoneSettings settings = settingsWithDefaults();
  previewTick(state, {1000, TimeUnit::Milliseconds}, settings);
  for (int frame = 0; frame < 3; ++frame) {
    int ticks = 1;
    while (!previewTick(state, {0, TimeUnit::Default}, settings)) ++ticks;
    EXPECT_EQ(ticks, 10) << "frame " << frame;
  }
}

TEST(PreviewSteps, WrapsAfterTheLastFrameHoldingItsOwnTime) {
  PreviewState state;
  restartPreview(state, 2);  // frames 0..2
  const ZoneSettings settings = settingsWithDefaults();
  const FrameTime times[] = {{100, 1}, {200, 1}, {3, 2}};  // by frame
  auto timeOf = [&](int frame) { return frame < 0 ? FrameTime{} : times[frame]; };
  std::vector<int> shown;
  for (int tick = 0; tick < 40; ++tick)
    if (previewTick(state, timeOf(state.frame), settings)) shown.push_back(state.frame);
  // Frame 0 shows at once, then 1, 2 and 30 ticks per frame.
  const std::vector<int> expected{0, 1, 2, 0, 1, 2};
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 6), expected);
  // The last frame (3 s = 30 ticks) is held its own time before the wrap.
  PreviewState held;
  restartPreview(held, 2);
  held.frame = 2;
  held.elapsed = 0;
  int ticks = 1;
  while (!previewTick(held, times[2], settings)) ++ticks;
  EXPECT_EQ(ticks, 30);
  EXPECT_EQ(held.frame, 0);
}

TEST(PreviewSteps, ASingleFrameOrAnEmptyZoneShowsFrameZeroEveryStep) {
  for (const int lastFrame : {0, -1}) {
    PreviewState state;
    restartPreview(state, lastFrame);
    EXPECT_EQ(state.frame, -1) << "no frame shown before the first tick";
    const ZoneSettings settings = settingsWithDefaults();
    for (int tick = 0; tick < 5; ++tick) {
      EXPECT_TRUE(previewTick(state, {50, TimeUnit::Milliseconds}, settings));
      EXPECT_EQ(state.frame, 0) << "last frame " << lastFrame;
    }
  }
}

}  // namespace
}  // namespace hl::test
