#pragma once
// Audio made by the tests: clicks over white noise, written with libsndfile.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace hl::audio::testing {

struct ClickTrack {
  int sampleRate = 44100;
  double durationMs = 1000;
  std::vector<double> clicksMs;
  double noiseDb = -30;          // white noise under the clicks, RMS in dBFS
  double noiseFadeInMs = 0;      // 0: the noise starts at full level
};

// Each click is a 5 ms burst of noise decaying from 0.8 with an e-fold of
// 1.5 ms, so its flux rises within one hop.
inline std::vector<float> render(const ClickTrack& made) {
  const auto total = static_cast<std::size_t>(made.durationMs * made.sampleRate / 1000.0);
  std::vector<float> mono(total, 0.0f);
  std::mt19937 random(7);
  std::normal_distribution<float> gauss(0.0f, 1.0f);
  const float noiseRms = static_cast<float>(std::pow(10.0, made.noiseDb / 20.0));
  const double fadeSamples = made.noiseFadeInMs * made.sampleRate / 1000.0;
  for (std::size_t i = 0; i < total; ++i) {
    const double fade = fadeSamples > 0 ? std::min(1.0, i / fadeSamples) : 1.0;
    mono[i] = noiseRms * static_cast<float>(fade) * gauss(random);
  }
  const int burst = made.sampleRate * 5 / 1000;
  const double decay = 1.5 * made.sampleRate / 1000.0;
  for (double clickMs : made.clicksMs) {
    const auto start = static_cast<std::size_t>(std::llround(clickMs * made.sampleRate / 1000.0));
    for (int i = 0; i < burst && start + i < total; ++i)
      mono[start + i] += static_cast<float>(0.8 * std::exp(-i / decay)) * std::clamp(gauss(random) / 2, -1.0f, 1.0f);
  }
  return mono;
}

// Clicks every periodMs from firstMs to before untilMs.
inline std::vector<double> regularClicks(double firstMs, double periodMs, double untilMs) {
  std::vector<double> clicks;
  for (double ms = firstMs; ms < untilMs; ms += periodMs) clicks.push_back(ms);
  return clicks;
}

// Writes mono samples as `channels` channels (the first carries the signal,
// the others the signal scaled by 1 - c / channels, so averaging matters).
// False when this libsndfile cannot write the format.
inline bool writeAudio(const std::string& path, const std::vector<float>& mono, int sampleRate, int format,
                       int channels = 1) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = format;
  if (!sf_format_check(&info)) return false;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  std::vector<float> frames(mono.size() * channels);
  for (std::size_t i = 0; i < mono.size(); ++i)
    for (int c = 0; c < channels; ++c) frames[i * channels + c] = mono[i] * (1.0f - static_cast<float>(c) / channels);
  const sf_count_t written = sf_writef_float(file, frames.data(), static_cast<sf_count_t>(mono.size()));
  sf_close(file);
  return written == static_cast<sf_count_t>(mono.size());
}

// The distance from ms to the nearest of times (ascending), or a large number.
inline double nearestGapMs(const std::vector<double>& times, double ms) {
  double best = 1e12;
  for (double t : times) best = std::min(best, std::fabs(t - ms));
  return best;
}

}  // namespace hl::audio::testing
