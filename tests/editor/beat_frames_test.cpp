// Frames cut on the beat: from frame F on, each frame ends on the next
// chosen mark, boundaries rounded cumulatively, up to the last lit frame or
// the track's end; nothing else changes.
#include "editor/beat_frames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/preview_render.h"

namespace hl {
namespace {

class BeatFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    project.resetProject();
    project.initDefaultTimes();  // unwritten frames hold default time 1: 1000 ms
    project.fillCells(0, 0, 0, 0, 29, 0x0000FF);  // frames 1-30 lit
  }
  // When each frame starts, from the zone's first frame.
  std::vector<long long> starts(int frames) {
    std::vector<long long> at;
    long long t = 0, previous = 0;
    for (int f = 0; f < frames; ++f) {
      at.push_back(t);
      t += previewHoldMs(project, 0, f, previous);
    }
    return at;
  }
  Project project;
};

// Beats every 500.4 ms from 250.2 ms: rounding each hold on its own would drift.
std::vector<double> beats(int count, double first = 250.2, double period = 500.4) {
  std::vector<double> marks;
  for (int i = 0; i < count; ++i) marks.push_back(first + i * period);
  return marks;
}

TEST_F(BeatFrames, FramesFromFEndOnTheBeatsWithinAMillisecondAndEarlierFramesKeepTheirTimes) {
  const BeatFramesResult result = setFramesOnBeats(
      project, {.zone = 0, .fromFrame = 2, .marksMs = beats(100), .every = 1, .trackEndMs = 60000, .lastFrame = 29});
  EXPECT_EQ(result.framesSet, 28);
  const auto at = starts(31);
  EXPECT_EQ(at[2], 2000) << "frame 3 keeps its start";
  EXPECT_EQ(project.frameTime(0, 1), kResetFrameTime);
  // Frame 3 (index 2) ends on the first beat after 2000 ms: 2251.8, beat 4.
  for (int f = 3; f <= 30; ++f) EXPECT_NEAR(at[f], 250.2 + (f + 1) * 500.4, 1.0) << "frame " << f + 1 << " starts";
  EXPECT_EQ(project.frameTime(0, 30), kResetFrameTime) << "past the last lit frame nothing changes";
}

TEST_F(BeatFrames, EveryKthMarkTheTracksEndAndMarksBeforeTheStartAreHeeded) {
  setFramesOnBeats(project, {.zone = 0, .fromFrame = 0, .marksMs = beats(100), .every = 2, .trackEndMs = 60000,
                             .lastFrame = 29});
  auto at = starts(4);
  EXPECT_NEAR(at[1], 250.2, 1.0);
  EXPECT_NEAR(at[2], 250.2 + 2 * 500.4, 1.0);
  EXPECT_NEAR(at[3], 250.2 + 4 * 500.4, 1.0);

  // The track ends at 3 s: the beats within it cut frames 1-6, the rest keep 1000 ms.
  SetUp();
  const BeatFramesResult result = setFramesOnBeats(
      project, {.zone = 0, .fromFrame = 0, .marksMs = beats(100), .every = 1, .trackEndMs = 3000, .lastFrame = 29});
  EXPECT_EQ(result.framesSet, 6);
  EXPECT_EQ(project.frameTime(0, 6), kResetFrameTime);
}

TEST_F(BeatFrames, AHoldTooLongForMillisecondsIsWrittenInSecondsAndTheNextBoundariesMakeUpForIt) {
  const std::vector<double> marks = {100000.4, 100500.2, 101000.7};
  setFramesOnBeats(project, {.zone = 0, .fromFrame = 0, .marksMs = marks, .every = 1, .trackEndMs = 200000,
                             .lastFrame = 29});
  EXPECT_EQ(project.frameTime(0, 0), (FrameTime{100, TimeUnit::Seconds}));
  const auto at = starts(4);
  EXPECT_NEAR(at[2], 100500.2, 1.0);
  EXPECT_NEAR(at[3], 101000.7, 1.0);
}

TEST_F(BeatFrames, NothingChangesWithoutAMarkAfterTheStartOrAFrameToSet) {
  const struct {
    int from, last;
    std::vector<double> marks;
  } cases[] = {
      {0, 29, {}},
      {5, 29, {1000, 4999.6}},  // frame 6 starts at 5000: both marks lie before it (4999.6 rounds to it)
      {31, 29, beats(100)},      // F past the last lit frame
      {-1, 29, beats(100)},
  };
  for (const auto& c : cases) {
    SetUp();
    const BeatFramesResult result = setFramesOnBeats(
        project, {.zone = 0, .fromFrame = c.from, .marksMs = c.marks, .every = 1, .trackEndMs = 60000, .lastFrame = c.last});
    EXPECT_EQ(result.framesSet, 0) << c.from;
    for (int f = 0; f < 31; ++f) EXPECT_EQ(project.frameTime(0, f), kResetFrameTime);
  }
}

}  // namespace
}  // namespace hl
