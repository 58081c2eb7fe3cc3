#pragma once
// Small pieces every effect shares: colour arithmetic, palettes, the
// stateless random hash and the lamps' coordinates along an axis.
#include <cstdint>
#include <vector>

#include "effects/effect.h"

namespace hl::fx {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..255
};
Rgb rgbOf(CellColor colour);
// Rounded and clamped to 0..255 per channel.
CellColor cellOf(const Rgb& colour);
Rgb mix(const Rgb& a, const Rgb& b, double t);  // a at t = 0, b at t = 1
Rgb scaled(const Rgb& colour, double level);
CellColor scaledCell(CellColor colour, double level);

// The colour at x of colours spread round a circle: colour k at x = k / C,
// blended linearly between neighbours and from the last back to the first.
// x is taken modulo 1.
Rgb cyclicPalette(const std::vector<CellColor>& colours, double x);

// e^(-dtMs / tauMs), the level of a trail or spark dtMs after it was full;
// 0 once it has fallen below 1/512 (after kDecayWindow tau), and for
// tauMs <= 0 (no trail) as soon as dtMs > 0.
inline constexpr double kDecayWindow = 6.238324625039508;  // ln 512
double decay(double dtMs, double tauMs);

// The fractional part, in [0, 1) also for negative x.
double frac(double x);
// 1 - |1 - 2 frac(x)|: 0 at whole x, 1 halfway.
double triangle(double x);

// A stateless hash of (seed, lamp, tick) to [0, 1): the only source of
// randomness of the effects. salt tells apart draws of the same tick.
double hashUnit(std::uint64_t seed, std::int64_t lamp, std::int64_t tick, std::uint32_t salt = 0);
// Random draws are made on fixed ticks of this length from the clip's start.
inline constexpr double kRandomTickMs = 20;

// The lamps' coordinates along one axis of the layout, in lamp units from
// 0, and their extent (one more than the largest). Without a layout
// lamp i is at i and the extent is N; an unplaced lamp is at 0.
enum class Axis { X, Y };
struct AxisCoordinates {
  std::vector<double> at;
  double extent = 1;
};
AxisCoordinates axisCoordinates(const ClipSetup& setup, Axis axis);

}  // namespace hl::fx
