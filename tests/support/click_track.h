#pragma once
// Test music written by the tests themselves: a mono 16-bit PCM WAV of
// short clicks at given times, with quiet noise under them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace hl::test {

struct ClickTrack {
  int sampleRate = 44100;
  double seconds = 20;
  std::vector<double> clicksMs;
  double noise = 0.01;  // amplitude of the noise under the clicks
};

// Clicks every periodMs from firstMs to the end.
inline std::vector<double> clicksEvery(double periodMs, double seconds, double firstMs = 0) {
  std::vector<double> clicks;
  for (double t = firstMs; t < seconds * 1000; t += periodMs) clicks.push_back(t);
  return clicks;
}

inline void writeClickTrack(const std::string& path, const ClickTrack& track) {
  const auto frames = static_cast<std::uint32_t>(track.seconds * track.sampleRate);
  std::vector<double> samples(frames);
  std::uint32_t noise = 12345;
  for (double& s : samples) {
    noise = noise * 1664525u + 1013904223u;
    s = track.noise * ((noise >> 8) / double(1 << 24) * 2 - 1);
  }
  // A 5 ms burst of a 2 kHz tone, decaying, at each click.
  for (double click : track.clicksMs) {
    const auto first = static_cast<std::size_t>(click * track.sampleRate / 1000);
    for (std::size_t i = 0; i < std::size_t(track.sampleRate / 200) && first + i < samples.size(); ++i)
      samples[first + i] += 0.9 * std::exp(-double(i) / (track.sampleRate / 1000.0)) *
                            std::sin(2 * M_PI * 2000 * double(i) / track.sampleRate);
  }
  std::ofstream out(path, std::ios::binary);
  const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  put32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<std::uint32_t>(track.sampleRate));
  put32(static_cast<std::uint32_t>(track.sampleRate * 2));
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(frames * 2);
  for (double s : samples) put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767))));
}

}  // namespace hl::test
