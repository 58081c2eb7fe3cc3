/*
 * Decodes an audio file through libsndfile into a mono track, and reduces a track to per-bucket
 * peaks for drawing. readAudioFile checks what kind of path it got, opens the file, vets the
 * header with checkedHeader, then has readMono decode it block by block. Each failure returns
 * refused with an English problem and no track. peakEnvelope works on any track, not only one read
 * here.
 */
#include "audio/audio_track.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>

namespace hl::audio {

namespace {

// Bounds checked before any sample is read, so a forged header cannot make
// the reader allocate or loop without end.
constexpr std::int64_t kMaxSamples = std::int64_t{60} * 60 * 192000 * 2;
constexpr int kMaxSampleRate = 768000;
constexpr int kMaxChannels = 64;
constexpr sf_count_t kBlockFrames = 8192;
// Reserved up front at most: a header may claim more frames than follow.
constexpr sf_count_t kMaxReservedFrames = sf_count_t{1} << 24;

// Lets the handle close the file on every return path of readAudioFile, including the early
// refusals and the bad_alloc catch.
struct SndfileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

AudioRead refused(std::string problem) { return AudioRead{std::nullopt, std::move(problem)}; }

std::string checkedHeader(const SF_INFO& info) {
  if (info.samplerate < 1 || info.samplerate > kMaxSampleRate)
    return "the sample rate " + std::to_string(info.samplerate) + " Hz is outside 1 to 768000 Hz";
  if (info.channels < 1 || info.channels > kMaxChannels)
    return "the file has " + std::to_string(info.channels) + " channels; at most 64 are read";
  // This check runs only after channels is known to be 1..64, so the division never divides by
  // zero. For stereo the limit is 1,382,400,000 / 2 = 691,200,000 frames.
  if (info.frames < 0 || info.frames > kMaxSamples / info.channels)
    return "the file is longer than 60 minutes of 192 kHz stereo";
  return "";
}

// Averages the channels of each frame, block by block.
std::string readMono(SNDFILE* file, const SF_INFO& info, std::vector<float>& mono) {
  const int channels = info.channels;
  const std::int64_t maxFrames = kMaxSamples / channels;
  // The reservation is capped at 2^24 frames because the header's frame count is not trusted;
  // reading past the cap grows the vector as needed.
  mono.reserve(static_cast<std::size_t>(std::min(info.frames, kMaxReservedFrames)));
  // The block holds interleaved samples, so it needs kBlockFrames frames times the channel count.
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames * channels));
  for (;;) {
    // Returns the frames read, which is 0 at the end or on a read error; the error is told apart
    // after the loop.
    const sf_count_t got = sf_readf_float(file, block.data(), kBlockFrames);
    if (got <= 0) break;
    // This checks the frames actually decoded, because a file can deliver more than its header
    // claimed.
    if (static_cast<std::int64_t>(mono.size()) + got > maxFrames)
      return "the file is longer than 60 minutes of 192 kHz stereo";
    for (sf_count_t f = 0; f < got; ++f) {
      const float* frame = block.data() + f * channels;
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += frame[c];
      const float value = sum / static_cast<float>(channels);
      // A non-finite average becomes 0 and every other value is clamped, so mono stays within
      // -1..1.
      mono.push_back(std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f);
    }
  }
  if (sf_error(file) != SF_ERR_NO_ERROR)
    return std::string("the audio file is damaged: ") + sf_strerror(file);
  return "";
}

}  // namespace

// For example, 44100 samples at 44100 Hz give 1000 ms; a zero rate gives 0 instead of dividing by
// it.
double AudioTrack::durationMs() const {
  return sampleRate > 0 ? static_cast<double>(mono.size()) * 1000.0 / sampleRate : 0.0;
}

AudioRead readAudioFile(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // The error_code overload reports failure through ec instead of throwing.
  if (ec || !std::filesystem::exists(status)) return refused("there is no file " + path);
  if (std::filesystem::is_directory(status)) return refused(path + " is a folder, not an audio file");
  // A pipe or a device could keep the reader waiting or reading for ever.
  if (!std::filesystem::is_regular_file(status)) return refused(path + " is not a regular file");
  SF_INFO info{};
  SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
  // Passing null to sf_strerror reports why the last open failed.
  if (!file) return refused(std::string("not an audio file libsndfile can read: ") + sf_strerror(nullptr));
  if (std::string problem = checkedHeader(info); !problem.empty()) return refused(std::move(problem));
  AudioTrack track;
  track.sampleRate = info.samplerate;
  // The catch covers both the reserve and the later growth of mono.
  try {
    if (std::string problem = readMono(file.get(), info, track.mono); !problem.empty())
      return refused(std::move(problem));
  } catch (const std::bad_alloc&) {
    return refused("there is not enough memory to read " + path);
  }
  return AudioRead{std::move(track), ""};
}

std::vector<float> peakEnvelope(const AudioTrack& track, double msPerBucket) {
  if (track.sampleRate <= 0 || !std::isfinite(msPerBucket) || msPerBucket <= 0) return {};
  // The bucket size may be fractional. At 44100 Hz, 1 ms is 44.1 samples, so bucket 0 covers
  // samples 0..43 and bucket 1 covers samples 44..87.
  const double samplesPerBucket = msPerBucket * track.sampleRate / 1000.0;
  if (samplesPerBucket < 1) return {};
  const std::size_t total = track.mono.size();
  // Rounding up keeps a partial last bucket. For example, 100 samples at 44.1 per bucket give 3
  // buckets, the last covering samples 88..99.
  const auto buckets = static_cast<std::size_t>(std::ceil(static_cast<double>(total) / samplesPerBucket));
  std::vector<float> peaks(buckets, 0.0f);
  for (std::size_t b = 0; b < buckets; ++b) {
    const auto from = static_cast<std::size_t>(std::floor(b * samplesPerBucket));
    const auto to = std::min(total, static_cast<std::size_t>(std::floor((b + 1) * samplesPerBucket)));
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(track.mono[i]));
    // Caps each peak at 1 whatever the samples hold.
    peaks[b] = std::min(peak, 1.0f);
  }
  return peaks;
}

}  // namespace hl::audio
