// A 4-minute 44.1 kHz stereo WAV (clicks every 500 ms over three sine tones
// and noise) read and analysed: decode, onsets, tempo and beat grid. The
// goal is under 2 s for the whole.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "audio/audio_track.h"
#include "audio/beat_analysis.h"

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 240;

// Left and right differ (the tones pan), so averaging does real work.
std::vector<float> musicLikeFrames() {
  // 44100 × 240 = 10,584,000 frames; samples are interleaved left/right, so the vector holds twice
  // that many floats.
  const std::size_t frames = std::size_t{kRate} * kSeconds;
  std::vector<float> stereo(frames * 2);
  // A fixed seed makes every run build the same track, so timings stay comparable.
  std::mt19937 random(3);
  std::normal_distribution<float> gauss(0.0f, 0.02f);
  const double tones[] = {110.0, 220.0 * 1.26, 440.0 * 1.5};
  // A click starts every 22050 frames (500 ms) and lasts 220 frames (about 5 ms).
  const std::size_t clickEvery = kRate / 2, clickLength = kRate / 200;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double left = 0, right = 0;
    for (int k = 0; k < 3; ++k) {
      const double tone = 0.1 * std::sin(2 * std::numbers::pi * tones[k] * t);
      // The pan swings between 0 and 1, with each tone offset by k, so the tones move across the
      // channels at different times.
      const double pan = 0.5 + 0.5 * std::sin(0.3 * t + k);
      left += tone * pan;
      right += tone * (1 - pan);
    }
    const std::size_t sinceClick = i % clickEvery;
    // The envelope decays with a 44.1-frame (1 ms) time constant from 0.6. It scales Gaussian
    // noise, so each click is a noise burst rather than a tone.
    const double click = sinceClick < clickLength ? 0.6 * std::exp(-static_cast<double>(sinceClick) / 44.1) : 0.0;
    stereo[2 * i] = static_cast<float>(left + click * gauss(random) * 25) + gauss(random);
    stereo[2 * i + 1] = static_cast<float>(right + click * gauss(random) * 25) + gauss(random);
  }
  return stereo;
}

class TrackFile {
 public:
  TrackFile() : path_((std::filesystem::temp_directory_path() / "hueloom-audio-bench.wav").string()) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::vector<float> frames = musicLikeFrames();
    // If opening fails, no file is written; readAndAnalyse then skips with the reader's problem
    // text.
    SNDFILE* file = sf_open(path_.c_str(), SFM_WRITE, &info);
    if (file) {
      sf_writef_float(file, frames.data(), static_cast<sf_count_t>(frames.size() / 2));
      sf_close(file);
    }
  }
  ~TrackFile() { std::filesystem::remove(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const TrackFile& trackFile() {
  // The file is written once, on first use, and shared by both benchmarks. Its destructor removes
  // it at exit.
  static const TrackFile file;
  return file;
}

void readAndAnalyse(benchmark::State& state) {
  const std::string& path = trackFile().path();
  double bpm = 0;
  for (auto _ : state) {
    const hl::audio::AudioRead read = hl::audio::readAudioFile(path);
    if (!read.track) {
      state.SkipWithError(read.problem.c_str());
      return;
    }
    const hl::audio::BeatAnalysis beats = hl::audio::analyseBeats(*read.track);
    // Clicks every 500 ms correspond to 120 BPM, so the reported counter shows whether the tempo
    // was found.
    bpm = beats.tempoBpm;
    benchmark::DoNotOptimize(beats.beatsMs.data());
  }
  state.counters["bpm"] = bpm;
}
// Each repetition runs exactly one full read and analysis; only the aggregates of the five are
// reported.
BENCHMARK(readAndAnalyse)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void readOnly(benchmark::State& state) {
  for (auto _ : state) {
    const hl::audio::AudioRead read = hl::audio::readAudioFile(trackFile().path());
    benchmark::DoNotOptimize(read.track ? read.track->mono.data() : nullptr);
  }
}
BENCHMARK(readOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
