// Reading music files: the formats this libsndfile decodes, refusals in
// words, channels averaged; and the peaks drawn under a track.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "audio/audio_track.h"
#include "support/generated_audio.h"
#include "support/temp_dir.h"

namespace hl::audio {
namespace {

using testing::ClickTrack;
using testing::render;
using testing::writeAudio;

// A WAV header for 16-bit PCM claiming the given rate and channel count,
// with `frames` frames of silence behind it.
std::string handMadeWav(std::uint32_t sampleRate, std::uint16_t channels, std::uint32_t frames) {
  // Two bytes per 16-bit sample in every channel, so 80 stereo frames give 80 * 2 * 2 = 320 bytes
  // of data.
  const std::uint32_t dataBytes = frames * channels * 2;
  std::string bytes;
  // Each value is written little-endian, low byte first, as RIFF expects; the char cast keeps only
  // the low eight bits of each shifted value.
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i))); };
  auto put16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>(v >> (8 * i))); };
  bytes += "RIFF";
  // The RIFF size counts everything after itself: "WAVE" (4), the fmt chunk with its header (8 +
  // 16) and the data chunk header (8), which makes 36, plus the samples.
  put32(36 + dataBytes);
  bytes += "WAVEfmt ";
  put32(16);
  // Format tag 1 marks uncompressed PCM.
  put16(1);
  put16(channels);
  put32(sampleRate);
  // Byte rate and then block align, both at two bytes a sample, so the header stays consistent
  // with its own rate and channel count and only the claimed values are under test.
  put32(sampleRate * channels * 2);
  put16(static_cast<std::uint16_t>(channels * 2));
  put16(16);
  bytes += "data";
  put32(dataBytes);
  // The header ends after 44 bytes, which is why the cut-short test keeps 44 bytes plus samples.
  bytes.append(dataBytes, '\0');
  return bytes;
}

TEST(AudioRead, RefusesWhatIsNotAReadableTrackInWords) {
  hl::test::TempDir dir;
  dir.write("x.wav", "these are words, not samples\n");
  dir.write("empty.wav", "");
  // A well-formed header whose rate of one million is expected to be refused for its sample rate
  // rather than for its bytes.
  dir.write("fast.wav", handMadeWav(1000000, 1, 100));
  std::filesystem::create_directories(dir.path() / "folder.wav");
  // A named pipe: mkfifo returns 0 on success, and the reader is expected to refuse it as not a
  // regular file.
  ASSERT_EQ(mkfifo(dir.file("pipe.wav").c_str(), 0600), 0);
  const struct {
    std::string name;
    std::string problemHas;
  } cases[] = {
      {"missing.wav", "no file"},
      {"folder.wav", "folder"},
      {"pipe.wav", "not a regular file"},
      {"x.wav", "not an audio file"},
      {"empty.wav", "not an audio file"},
      {"fast.wav", "sample rate"},
  };
  for (const auto& c : cases) {
    // missing.wav is never written, so its case covers a path with no file behind it.
    const AudioRead read = readAudioFile(dir.file(c.name));
    EXPECT_FALSE(read.track.has_value()) << c.name;
    // The problem only has to contain the phrase, so the wording around it can change; the failure
    // message prints the whole text.
    EXPECT_NE(read.problem.find(c.problemHas), std::string::npos) << c.name << ": " << read.problem;
  }
}

TEST(AudioRead, HandMadeWavWithinBoundsReads) {
  hl::test::TempDir dir;
  dir.write("ok.wav", handMadeWav(8000, 2, 80));
  const AudioRead read = readAudioFile(dir.file("ok.wav"));
  ASSERT_TRUE(read.track.has_value()) << read.problem;
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.track->sampleRate, 8000);
  // Two channels become one mono sample a frame, so 80 frames read as 80 samples, not 160, and
  // last 80 / 8000 s = 10 ms.
  EXPECT_EQ(read.track->mono.size(), 80u);
  EXPECT_DOUBLE_EQ(read.track->durationMs(), 10.0);
}

// A header promising more samples than the file holds: the samples there are.
TEST(AudioRead, CutShortWavReadsTheSamplesItHolds) {
  hl::test::TempDir dir;
  // The header promises 100000 frames (200000 bytes), but only the 44-byte header and 160 bytes
  // stay, which is 80 one-channel 16-bit frames.
  dir.write("cut.wav", handMadeWav(8000, 1, 100000).substr(0, 44 + 160));
  const AudioRead read = readAudioFile(dir.file("cut.wav"));
  ASSERT_TRUE(read.track.has_value()) << read.problem;
  EXPECT_EQ(read.track->mono.size(), 80u);
}

// Each format written by libsndfile here reads back at its rate and length,
// with a click where it was written; lossy formats may pad or shift a little.
TEST(AudioRead, EveryWritableFormatReadsBack) {
  const struct {
    const char* name;
    int format;
    int channels;
    bool lossy;
  } cases[] = {
      {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, false},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, false},
      {"stereo.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, false},
      {"six.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 6, false},
      {"vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, true},
      {"layer3.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, true},
  };
  ClickTrack made;
  made.durationMs = 1000;
  made.clicksMs = {500};
  made.noiseDb = -60;
  // One second of low noise at -60 dB with a single click at 500 ms.
  const std::vector<float> mono = render(made);
  hl::test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Some libsndfile builds cannot write every format; such a case is skipped with a note instead
    // of failing.
    if (!writeAudio(dir.file(c.name), mono, made.sampleRate, c.format, c.channels)) {
      std::cout << "[ NOTE     ] this libsndfile cannot write " << c.name << "; its reading is not tested\n";
      continue;
    }
    const AudioRead read = readAudioFile(dir.file(c.name));
    ASSERT_TRUE(read.track.has_value()) << read.problem;
    EXPECT_EQ(read.track->sampleRate, made.sampleRate);
    // Lossless formats must keep the length to within 0.01 ms; lossy ones may pad up to 60 ms.
    const double lengthSlackMs = c.lossy ? 60 : 0;
    EXPECT_NEAR(read.track->durationMs(), made.durationMs, lengthSlackMs + 0.01);
    const std::vector<float> peaks = peakEnvelope(*read.track, 50);
    const auto loudest = std::max_element(peaks.begin(), peaks.end()) - peaks.begin();
    // The loudest 50 ms bucket times 50 gives its start in ms: the click at 500 ms falls in bucket
    // 10, exactly for lossless files and within one bucket for lossy ones.
    EXPECT_NEAR(loudest * 50.0, 500.0, c.lossy ? 50.0 : 0.0);
    // The signal is scaled by 1 - c / channels in channel c: the mean of those.
    double gain = 0;
    for (int ch = 0; ch < c.channels; ++ch) gain += 1.0 - static_cast<double>(ch) / c.channels;
    // Worked: 1 channel gives 1; 2 channels give (1 + 0.5) / 2 = 0.75; 6 channels give (6 + 5 + 4
    // + 3 + 2 + 1) / 36 ≈ 0.583.
    gain /= c.channels;
    if (!c.lossy) {
      // The sample at half the rate is the one at 500 ms, on the click; only lossless formats are
      // compared sample for sample, since lossy ones may shift it.
      const std::size_t at = static_cast<std::size_t>(made.sampleRate / 2);
      EXPECT_NEAR(read.track->mono[at], mono[at] * gain, 1e-3);
    }
  }
}

TEST(PeakEnvelope, BurstShowsInItsBucketOnly) {
  ClickTrack made;
  made.durationMs = 3000;
  made.clicksMs = {2000};
  made.noiseDb = -60;
  // The track is built straight from the rendered samples, with no file in between.
  AudioTrack track{made.sampleRate, render(made)};
  const std::vector<float> peaks = peakEnvelope(track, 10);
  // 3000 ms in 10 ms buckets gives 300 peaks; the click at 2000 ms falls in bucket 200, and
  // buckets 100 ms either side hold only the -60 dB noise.
  ASSERT_EQ(peaks.size(), 300u);
  EXPECT_GT(peaks[200], 0.1f);
  EXPECT_LT(peaks[190], 0.01f);
  EXPECT_LT(peaks[210], 0.01f);
  // Peaks are magnitudes, so each must lie between 0 and 1.
  for (float p : peaks) EXPECT_TRUE(p >= 0 && p <= 1);
}

TEST(PeakEnvelope, OddBucketsAndTracks) {
  // A single negative sample checks that the peak is its absolute value, 0.5.
  const AudioTrack oneSample{44100, {-0.5f}};
  const AudioTrack none{44100, {}};
  const AudioTrack noRate{0, {0.5f}};
  const struct {
    const char* name;
    const AudioTrack* track;
    double ms;
    std::vector<float> peaks;
  } cases[] = {
      {"one sample", &oneSample, 10, {0.5f}},
      {"empty track", &none, 10, {}},
      {"no sample rate", &noRate, 10, {}},
      {"zero bucket", &oneSample, 0, {}},
      {"negative bucket", &oneSample, -5, {}},
      {"not a number", &oneSample, std::nan(""), {}},
      {"shorter than a sample", &oneSample, 0.001, {}},
  };
  // Vectors are compared element by element and exactly, so an unexpected extra bucket or a
  // rounded peak fails.
  for (const auto& c : cases) EXPECT_EQ(peakEnvelope(*c.track, c.ms), c.peaks) << c.name;
}

TEST(PeakEnvelope, ShortLastBucketCounts) {
  // At 1000 Hz a 10 ms bucket holds 10 samples, so 25 samples make buckets [0,10), [10,20) and the
  // short [20,25), and sample 24 must show in that third bucket.
  AudioTrack track{1000, std::vector<float>(25, 0.0f)};
  track.mono[24] = 0.75f;
  EXPECT_EQ(peakEnvelope(track, 10), (std::vector<float>{0, 0, 0.75f}));
}

}  // namespace
}  // namespace hl::audio
