// Onsets, tempo and beat grid of generated click tracks, read back from
// files written with libsndfile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_track.h"
#include "audio/beat_analysis.h"
#include "support/generated_audio.h"
#include "support/temp_dir.h"

namespace hl::audio {
namespace {

using testing::ClickTrack;
using testing::nearestGapMs;
using testing::regularClicks;

// One tolerance serves both directions: each click needs a beat or onset this close, and each beat
// or onset needs a click this close.
constexpr double kToleranceMs = 12;

AudioTrack writtenAndRead(const ClickTrack& made, int format, int channels) {
  hl::test::TempDir dir;
  const std::string path = dir.file("track");
  // Writing to a file and reading it back puts the analysis through the same decoding and channel
  // averaging that a real track gets.
  EXPECT_TRUE(testing::writeAudio(path, testing::render(made), made.sampleRate, format, channels));
  AudioRead read = readAudioFile(path);
  EXPECT_TRUE(read.track.has_value()) << read.problem;
  // A failed write or read is a non-fatal failure, and an empty track lets the case run on instead
  // of stopping the loop.
  return read.track.value_or(AudioTrack{});
}

TEST(AnalyseBeats, SteadyClicksGiveTheirTempoAndAGridThatDoesNotDrift) {
  const struct {
    const char* name;
    int sampleRate;
    double bpm;
    double firstClickMs;
    double durationMs;
    int format;
    int channels;
  } cases[] = {
      {"120 BPM, 44.1 kHz mono WAV, 20 s", 44100, 120, 0, 20000, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
      {"100 BPM, 48 kHz stereo FLAC, 60 s", 48000, 100, 330, 60000, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2},
      {"174 BPM, 22.05 kHz WAV, 45 s", 22050, 174, 90, 45000, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
      {"72 BPM, 44.1 kHz stereo WAV, 90 s", 44100, 72, 1200, 90000, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTrack made;
    made.sampleRate = c.sampleRate;
    made.durationMs = c.durationMs;
    // The period is 60000 / bpm ms: 120 BPM gives 500 ms, 174 BPM about 344.8 ms; the last click
    // comes no later than 100 ms before the end.
    made.clicksMs = regularClicks(c.firstClickMs, 60000.0 / c.bpm, c.durationMs - 100);
    // The noise fades in over 100 ms only in cases whose first click is not at 0.
    made.noiseFadeInMs = c.firstClickMs > 0 ? 100 : 0;
    const AudioTrack track = writtenAndRead(made, c.format, c.channels);
    const BeatAnalysis beats = analyseBeats(track);

    // The tempo must lie within 1 BPM of the one the clicks were written at.
    EXPECT_NEAR(beats.tempoBpm, c.bpm, 1.0);
    EXPECT_GT(beats.confidence, 0.5);
    EXPECT_LE(beats.confidence, 1.0);
    ASSERT_FALSE(beats.beatsMs.empty());
    EXPECT_TRUE(std::is_sorted(beats.beatsMs.begin(), beats.beatsMs.end()));
    EXPECT_GE(beats.beatsMs.front(), 0.0);
    EXPECT_LE(beats.beatsMs.back(), track.durationMs());
    // The grid reaches the end: no more than a beat is left after its last.
    EXPECT_GT(beats.beatsMs.back(), track.durationMs() - 60000.0 / c.bpm);
    // A grid that drifts would leave the late clicks in a 90 s track more than 12 ms from any
    // beat.
    for (double click : made.clicksMs) EXPECT_LE(nearestGapMs(beats.beatsMs, click), kToleranceMs) << "click " << click;
    for (double beat : beats.beatsMs) {
      // Beats extrapolated before the first click or after the last have no click to match, so
      // only beats inside the clicked span are checked back.
      if (beat >= made.clicksMs.front() - kToleranceMs && beat <= made.clicksMs.back() + kToleranceMs) {
        EXPECT_LE(nearestGapMs(made.clicksMs, beat), kToleranceMs) << "beat " << beat;
      }
    }
    // Exactly one onset for each click: none missed and none doubled.
    EXPECT_EQ(beats.onsetsMs.size(), made.clicksMs.size());
  }
}

TEST(DetectOnsets, IrregularClicksAreFoundOnceEach) {
  // Fourteen gaps, as short as 70 and 80 ms and as long as 1500 ms, make 15 clicks; the first is
  // at 200 ms and the last at 200 + 7390 = 7590 ms.
  const std::vector<double> gaps = {300, 700, 450, 1100, 250, 80, 620, 390, 1500, 160, 530, 900, 70, 340};
  const struct {
    const char* name;
    int sampleRate;
    double noiseDb;
  } cases[] = {
      {"44.1 kHz under noise at -30 dB", 44100, -30},
      {"48 kHz under noise at -24 dB", 48000, -24},
      {"22.05 kHz almost silent", 22050, -90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTrack made;
    made.sampleRate = c.sampleRate;
    made.noiseDb = c.noiseDb;
    made.noiseFadeInMs = 100;
    double at = 200;
    for (double gap : gaps) {
      made.clicksMs.push_back(at);
      at += gap;
    }
    made.clicksMs.push_back(at);
    // 800 ms of track after the last click leaves it clear of the end.
    made.durationMs = at + 800;
    const AudioTrack track = writtenAndRead(made, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1);
    const std::vector<double> onsets = detectOnsets(track);
    // The count must match exactly, so two clicks 70 ms apart must still give two onsets.
    EXPECT_EQ(onsets.size(), made.clicksMs.size());
    for (double click : made.clicksMs) EXPECT_LE(nearestGapMs(onsets, click), kToleranceMs) << "click " << click;
    // Every onset must lie near a written click, so noise at -24 dB must not add onsets of its
    // own.
    for (double onset : onsets) EXPECT_LE(nearestGapMs(made.clicksMs, onset), kToleranceMs) << "onset " << onset;
  }
}

// Tracks with nothing to find, or next to nothing to read, give an analysis
// without a tempo and never a crash.
TEST(AnalyseBeats, SilentTinyAndOddTracksGiveNoTempo) {
  ClickTrack shortClicks;
  shortClicks.durationMs = 200;
  // Clicks at 20 and 120 ms in a 200 ms track.
  shortClicks.clicksMs = {20, 120};
  ClickTrack threeClicks;
  threeClicks.durationMs = 3000;
  // Three clicks are found as onsets but still give no tempo.
  threeClicks.clicksMs = {500, 1000, 1500};
  threeClicks.noiseFadeInMs = 100;
  const struct {
    const char* name;
    AudioTrack track;
    std::size_t onsets;
  } cases[] = {
      {"one sample", AudioTrack{44100, {0.9f}}, 0},
      {"one silent sample", AudioTrack{44100, {0.0f}}, 0},
      {"no samples", AudioTrack{44100, {}}, 0},
      {"no sample rate", AudioTrack{0, std::vector<float>(1000, 0.5f)}, 0},
      {"10 s of silence", AudioTrack{44100, std::vector<float>(441000, 0.0f)}, 0},
      {"10 s of a steady hum", AudioTrack{44100, std::vector<float>(441000, 0.25f)}, 1},
      {"0.2 s with two clicks", AudioTrack{44100, testing::render(shortClicks)}, 2},
      {"three clicks", AudioTrack{44100, testing::render(threeClicks)}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BeatAnalysis beats = analyseBeats(c.track);
    // An exact comparison with 0: no tempo at all, not merely a small one.
    EXPECT_EQ(beats.tempoBpm, 0.0);
    EXPECT_EQ(beats.confidence, 0.0);
    EXPECT_TRUE(beats.beatsMs.empty());
    EXPECT_EQ(beats.onsetsMs.size(), c.onsets);
    // detectOnsets on its own must give the same onsets that analyseBeats reports.
    EXPECT_EQ(detectOnsets(c.track), beats.onsetsMs);
  }
}

TEST(AnalyseBeats, NoiseAloneClaimsNoConfidentTempo) {
  ClickTrack noise;
  noise.durationMs = 30000;
  noise.noiseDb = -10;
  noise.noiseFadeInMs = 100;
  // 30 s of noise at -10 dB and no clicks.
  const BeatAnalysis beats = analyseBeats(AudioTrack{44100, testing::render(noise)});
  EXPECT_LT(beats.confidence, 0.5);
  EXPECT_LT(beats.onsetsMs.size(), 60u);  // a rare fluctuation, not one per hop
}

}  // namespace
}  // namespace hl::audio
