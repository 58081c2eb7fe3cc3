// The beat grid fitted to onset times given directly: drift over long
// songs, off-beat and missing onsets, and the grid's ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/beat_grid.h"

namespace hl::audio {
namespace {

// A regular run of beats: the first beat's time, the period between beats, and how many there are.
struct Beats {
  double firstMs, periodMs;
  int count;
};

// Onsets on beats, each `strength`, with a deterministic jitter of up to jitterMs.
std::vector<Onset> onBeats(const Beats& beats, double jitterMs = 0, double strength = 10) {
  std::vector<Onset> onsets;
  for (int k = 0; k < beats.count; ++k)
    onsets.push_back({beats.firstMs + k * beats.periodMs + jitterMs * std::sin(k * 2.7), strength});
  return onsets;
}

std::vector<Onset> merged(std::vector<Onset> a, const std::vector<Onset>& b) {
  a.insert(a.end(), b.begin(), b.end());
  // The two lists are joined and kept in time order, as single lists from onBeats already are.
  std::sort(a.begin(), a.end(), [](const Onset& x, const Onset& y) { return x.ms < y.ms; });
  return a;
}

std::vector<Onset> withoutEveryThird(std::vector<Onset> onsets) {
  std::vector<Onset> kept;
  for (std::size_t i = 0; i < onsets.size(); ++i)
    if (i % 3 != 2) kept.push_back(onsets[i]);
  return kept;
}

TEST(FitBeatGrid, LandsOnTheBeatsFromAnInexactPeriod) {
  // 60000 / 128 = 468.75 ms, and 512 * 468.75 = 240000 ms.
  const Beats song{600, 468.75, 512};  // 128 BPM for four minutes
  std::vector<Onset> loudOffBeat = onBeats(song);
  loudOffBeat[40].ms += song.periodMs / 2;
  // Onset 40 moves half a period onto the off-beat and becomes ten times as strong as the rest, so
  // the fit must not follow the single loudest onset.
  loudOffBeat[40].strength = 100;
  const struct {
    const char* name;
    std::vector<Onset> onsets;
    double startPeriodMs;
  } cases[] = {
      {"exact onsets, period 0.3 % long", onBeats(song), song.periodMs * 1.003},
      {"exact onsets, period 0.3 % short", onBeats(song), song.periodMs * 0.997},
      {"onsets jittered by 8 ms", onBeats(song, 8), song.periodMs * 1.002},
      {"eighths between the beats, softer",
       merged(onBeats(song), onBeats({song.firstMs + song.periodMs / 2, song.periodMs, song.count - 1}, 0, 4)),
       song.periodMs * 0.998},
      {"every third beat missing", withoutEveryThird(onBeats(song)), song.periodMs * 1.002},
      {"the loudest onset off the beat", loudOffBeat, song.periodMs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BeatGrid grid = fitBeatGrid(c.onsets, c.startPeriodMs);
    // A period 0.3 % off would drift by about 0.003 * 468.75 * 512 ≈ 720 ms over the song, so the
    // fit must bring it to within 0.05 ms.
    EXPECT_NEAR(grid.periodMs, song.periodMs, 0.05);
    // One beat before the first onset, one at the end after the last.
    const std::vector<double> beats = gridBeats(grid, song.firstMs + song.count * song.periodMs + 1);
    ASSERT_EQ(beats.size(), static_cast<std::size_t>(song.count + 2));
    // beats[k + 1] skips the extra beat before the song.
    for (int k = 0; k < song.count; ++k) EXPECT_NEAR(beats[k + 1], song.firstMs + k * song.periodMs, 3.0) << k;
  }
}

TEST(FitBeatGrid, NothingToFitGivesNoGrid) {
  // No onsets, or a starting period of 0 or NaN, give a grid with period 0.
  EXPECT_EQ(fitBeatGrid({}, 500).periodMs, 0.0);
  EXPECT_EQ(fitBeatGrid(onBeats({0, 500, 8}), 0).periodMs, 0.0);
  EXPECT_EQ(fitBeatGrid(onBeats({0, 500, 8}), std::nan("")).periodMs, 0.0);
  const BeatGrid one = fitBeatGrid({{1234, 5}}, 500);
  EXPECT_DOUBLE_EQ(one.periodMs, 500);
  // A single onset keeps the starting period, and its phase puts a beat on that onset: 1234 minus
  // the grid's first beat is a whole number of 500 ms periods.
  EXPECT_NEAR(std::remainder(1234 - one.firstMs, 500), 0, 1e-9);
}

TEST(GridBeats, CoverTheTrackFromZeroToTheEnd) {
  const struct {
    const char* name;
    BeatGrid grid;
    double durationMs;
    std::vector<double> beats;
  } cases[] = {
      {"phase inside the track", {1250, 500}, 2000, {250, 750, 1250, 1750}},
      {"phase far before the track", {-100250, 500}, 1000, {250, 750}},
      {"a hair before 0 is 0", {-3, 500}, 1100, {0, 497, 997}},
      {"last beat exactly at the end", {0, 500}, 1000, {0, 500, 1000}},
      {"empty track", {0, 500}, 0, {0}},
      {"no grid", {0, 0}, 1000, {}},
      {"negative duration", {0, 500}, -1, {}},
  };
  // Worked: phase 1250 with period 500 steps back to 250, then 750, 1250 and 1750, all within
  // 2000; a first beat at -3 is moved to 0 while later beats keep the phase at 497 and 997; a beat
  // exactly at the duration counts; period 0 or a negative duration give no beats.
  for (const auto& c : cases) EXPECT_EQ(gridBeats(c.grid, c.durationMs), c.beats) << c.name;
}

TEST(GridConfidence, OnsetsOnTheBeatBeyondChance) {
  // A grid with a beat every 500 ms from 0.
  const BeatGrid grid{0, 500};
  const struct {
    const char* name;
    std::vector<Onset> onsets;
    double confidence;
  } cases[] = {
      {"all on the beat", onBeats({0, 500, 10}, 20), 1.0},
      {"none", {}, 0.0},
      {"all half a beat off", onBeats({250, 500, 10}), 0.0},
      {"half on, half off", merged(onBeats({0, 500, 5}), onBeats({250, 500, 5})), (0.5 - 0.25) / 0.75},
  };
  // Confidence is expected to rise from 0 at the on-beat share expected by chance (0.25) to 1 when
  // every onset is on the beat: half on gives (0.5 - 0.25) / 0.75 = 1/3, and all off the beat
  // gives 0 rather than a negative value. Onsets jittered by up to 20 ms still count as on the
  // beat.
  for (const auto& c : cases) EXPECT_NEAR(gridConfidence(c.onsets, grid), c.confidence, 1e-9) << c.name;
}

}  // namespace
}  // namespace hl::audio
