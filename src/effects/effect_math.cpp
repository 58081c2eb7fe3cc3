/*
 * Shared helpers for the effects. They pack and unpack cells, with red in bits 0..7, green in
 * 8..15 and blue in 16..23. They also cover linear colour mixing and scaling, exponential decay
 * with a cut-off, and wrapping helpers such as frac and triangle. The rest are a cyclic palette, a
 * stateless 64-bit hash to [0, 1), and lamp coordinates along one layout axis.
 */
#include "effects/effect_math.h"

#include <algorithm>
#include <cmath>

namespace hl::fx {

Rgb rgbOf(CellColor colour) {
  // Bits above 23 are ignored.
  const unsigned c = static_cast<unsigned>(colour);
  return {static_cast<double>(c & 0xFF), static_cast<double>((c >> 8) & 0xFF), static_cast<double>((c >> 16) & 0xFF)};
}

CellColor cellOf(const Rgb& colour) {
  // Clamped first, then rounded half up: the same as lround on 0..255 and
  // much cheaper on the hot path of every effect.
  const auto byte = [](double v) { return static_cast<unsigned>(std::clamp(v, 0.0, 255.0) + 0.5); };
  return static_cast<CellColor>(byte(colour.r) | (byte(colour.g) << 8) | (byte(colour.b) << 16));
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb& colour, double level) { return {colour.r * level, colour.g * level, colour.b * level}; }

CellColor scaledCell(CellColor colour, double level) { return cellOf(scaled(rgbOf(colour), level)); }

double decay(double dtMs, double tauMs) {
  if (dtMs <= 0) return 1;
  // The !(tauMs > 0) test also sends a NaN tau to 0. Past the window the level is cut to 0 instead
  // of a tiny exponential.
  if (!(tauMs > 0) || dtMs >= kDecayWindow * tauMs) return 0;
  return std::exp(-dtMs / tauMs);
}

double frac(double x) { return x - std::floor(x); }

// For example, x = 0.25 gives 0.5, x = 0.5 gives 1, and x = 1 gives 0 again.
double triangle(double x) { return 1 - std::abs(1 - 2 * frac(x)); }

Rgb cyclicPalette(const std::vector<CellColor>& colours, double x) {
  if (colours.empty()) return {};
  const double count = static_cast<double>(colours.size());
  // With three colours and x = 0.9, position is 2.7. Then first is 2, second wraps to 0, and the
  // mix weight is 0.7.
  const double position = frac(x) * count;
  // The min keeps first within range even if position reaches count.
  const auto first = static_cast<std::size_t>(std::min(std::floor(position), count - 1));
  const std::size_t second = (first + 1) % colours.size();
  return mix(rgbOf(colours[first]), rgbOf(colours[second]), position - static_cast<double>(first));
}

double hashUnit(std::uint64_t seed, std::int64_t lamp, std::int64_t tick, std::uint32_t salt) {
  // splitmix64's finaliser over the inputs folded in one by one: fast, and
  // every input bit reaches every output bit.
  const auto mixBits = [](std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  std::uint64_t h = mixBits(seed + 0x9E3779B97F4A7C15ULL);
  h = mixBits(h ^ static_cast<std::uint64_t>(lamp));
  h = mixBits(h ^ static_cast<std::uint64_t>(tick) * 0x9E3779B97F4A7C15ULL);
  h = mixBits(h ^ salt);
  // The top 53 bits scaled by 2^-53 give a double in [0, 1) that never reaches 1.
  return static_cast<double>(h >> 11) * 0x1.0p-53;
}

AxisCoordinates axisCoordinates(const ClipSetup& setup, Axis axis) {
  AxisCoordinates result;
  const int lamps = std::max(setup.lamps, 1);
  result.at.resize(static_cast<std::size_t>(lamps));
  if (setup.spots.empty()) {
    for (int i = 0; i < lamps; ++i) result.at[static_cast<std::size_t>(i)] = i;
    result.extent = lamps;
    return result;
  }
  const auto along = [axis](const EffectSpot& spot) { return axis == Axis::X ? spot.x : spot.y; };
  // Only placed spots set low and high. With none placed, both stay 0 and the extent is 1.
  double low = 0, high = 0;
  bool any = false;
  for (const auto& spot : setup.spots) {
    if (!spot) continue;
    low = any ? std::min(low, along(*spot)) : along(*spot);
    high = any ? std::max(high, along(*spot)) : along(*spot);
    any = true;
  }
  // Lamps with no spot, or past the end of spots, stay at 0. For x values 3, 5 and 9, lamps get 0,
  // 2 and 6, and the extent is 7.
  for (std::size_t i = 0; i < result.at.size() && i < setup.spots.size(); ++i)
    if (setup.spots[i]) result.at[i] = along(*setup.spots[i]) - low;
  result.extent = high - low + 1;
  return result;
}

}  // namespace hl::fx
