// The music strip: a loud burst shows in the column of the frame that
// plays over it, however long the frames before it hold, and the marks fall
// where their times do.
#include "editor/track_strip.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// 4 s of quiet with a burst at 2.0-2.05 s, peaks of 10 ms.
TrackSummary burstAtTwoSeconds() {
  TrackSummary track{.durationMs = 4000, .msPerPeak = 10, .peaks = std::vector<float>(400, 0.02f), .beatsMs = {},
                     .onsetsMs = {}};
  for (int i = 200; i < 205; ++i) track.peaks[static_cast<std::size_t>(i)] = 1.0f;
  track.beatsMs = {500, 1000, 1500, 2000, 2500};
  track.onsetsMs = {2003};
  return track;
}

// Columns of 20 pixels side by side for frames of the given holds.
std::vector<FrameColumn> columnsOf(const std::vector<double>& holds) {
  std::vector<FrameColumn> columns;
  double at = 0;
  int left = 0;
  for (double hold : holds) {
    columns.push_back({at, hold, left, left + 20});
    at += hold;
    left += 20;
  }
  return columns;
}

int loudestColumn(const StripDrawing& drawing) {
  int x = -1, loudest = -1;
  for (const auto& line : drawing.wave)
    if (line.halfHeight > loudest) loudest = line.halfHeight, x = line.x;
  return x / 20;
}

TEST(TrackStrip, ABurstShowsUnderTheFrameWhoseStartAndEndEncloseIt) {
  const struct {
    std::vector<double> holds;
    int frame;  // the frame that starts at or before 2.0 s and ends after it
  } cases[] = {
      {{1000, 1000, 1000, 1000}, 2},
      {{500, 500, 500, 500, 500, 500}, 4},
      {{1500, 400, 300, 800}, 2},    // starts 1500, 1900, 2200: frame 2 holds 1900-2200
      {{250, 1750, 1000}, 2},        // frame 2 starts exactly at 2.0 s
      {{3000, 1000}, 0},
  };
  for (const auto& c : cases) {
    const StripDrawing drawing = drawTrackStrip(burstAtTwoSeconds(), columnsOf(c.holds), 30);
    EXPECT_EQ(loudestColumn(drawing), c.frame) << c.holds.size() << " frames";
  }
}

TEST(TrackStrip, MarksFallWhereTheirTimesDoAndNothingIsDrawnPastTheTrack) {
  const StripDrawing drawing = drawTrackStrip(burstAtTwoSeconds(), columnsOf({1000, 1000, 1000, 1000, 1000}), 30);
  std::vector<int> beats, onsets;
  for (const auto& mark : drawing.marks) (mark.beat ? beats : onsets).push_back(mark.x);
  EXPECT_EQ(beats, (std::vector<int>{10, 20, 30, 40, 50}));
  EXPECT_EQ(onsets, (std::vector<int>{40}));
  for (const auto& line : drawing.wave) EXPECT_LT(line.x, 80) << "the track ends with frame 4";
  for (const auto& line : drawing.wave) EXPECT_LE(line.halfHeight, 14);
}

}  // namespace
}  // namespace hl
