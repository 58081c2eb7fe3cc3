/*
 * Scales a frame in two separable passes. The first sums weighted source rows into a float buffer,
 * covering only the source columns that the kept output columns reach. The second combines that
 * buffer along each row and packs rounded bytes. Both passes take their weights from tapsOf, which
 * uses area coverage when shrinking and a tent of radius one otherwise.
 */
#include "formats/picture_scale.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

// The source pixels one output pixel takes, with their weights (summing to 1).
struct Taps {
  int first = 0;  // source index of weights[0]
  std::vector<float> weights;
};

// Shrinking: the source pixels [outIndex, outIndex + 1) x scale covers.
Taps coveredTaps(int inSize, double scale, long long outIndex) {
  const double from = static_cast<double>(outIndex) * scale, to = from + scale;
  Taps taps;
  taps.first = static_cast<int>(std::clamp<double>(std::floor(from), 0, inSize - 1));
  const int last = static_cast<int>(std::clamp<double>(std::ceil(to) - 1, taps.first, inSize - 1));
  // Example: 10 source pixels to 4 gives scale 2.5, and output 1 covers [2.5, 5), so pixels 2, 3
  // and 4 weigh 0.2, 0.4 and 0.4.
  for (int x = taps.first; x <= last; ++x)
    taps.weights.push_back(static_cast<float>((std::min<double>(x + 1, to) - std::max<double>(x, from)) / scale));
  return taps;
}

Taps tapsOf(int inSize, long long outSize, long long outIndex) {
  const double scale = static_cast<double>(inSize) / static_cast<double>(outSize);
  if (scale > 1.0) return coveredTaps(inSize, scale, outIndex);
  const double radius = 1.0;
  // Maps the output pixel's centre into source coordinates; at scale 1 it lands exactly on source
  // pixel outIndex.
  const double centre = (static_cast<double>(outIndex) + 0.5) * scale - 0.5;
  const long long lo = static_cast<long long>(std::ceil(centre - radius));
  const long long hi = static_cast<long long>(std::floor(centre + radius));
  Taps taps;
  taps.first = static_cast<int>(std::clamp<long long>(lo, 0, inSize - 1));
  const int last = static_cast<int>(std::clamp<long long>(hi, 0, inSize - 1));
  taps.weights.assign(static_cast<std::size_t>(last - taps.first + 1), 0.0f);
  double sum = 0;
  // Enlarging 2 to 4, output 0 has centre -0.25, so pixel -1 weighs 0.25 and pixel 0 weighs 0.75,
  // both landing on pixel 0.
  for (long long x = lo; x <= hi; ++x) {
    const double w = 1.0 - std::abs(static_cast<double>(x) - centre) / radius;
    // At scale 1 the neighbours one away weigh 0 and are skipped, so the frame comes back
    // unchanged.
    if (w <= 0) continue;
    // Beyond an edge the edge pixel stands in.
    const int at = static_cast<int>(std::clamp<long long>(x, 0, inSize - 1));
    taps.weights[static_cast<std::size_t>(at - taps.first)] += static_cast<float>(w);
    sum += w;
  }
  for (float& w : taps.weights) w = static_cast<float>(w / sum);
  return taps;
}

// Rounds to nearest and clamps, since float sums can stray slightly outside 0..255.
std::int32_t channelByte(float v) { return static_cast<std::int32_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

ScaledColours scaleFrame(const PictureFrame& frame, long long outWidth, int outHeight, int keepColumns) {
  std::vector<Taps> across;
  across.reserve(static_cast<std::size_t>(keepColumns));
  for (int x = 0; x < keepColumns; ++x) across.push_back(tapsOf(frame.width, outWidth, x));
  // Source columns the kept output columns read.
  const int sourceFirst = across.front().first;
  const int sourceLast = across.back().first + static_cast<int>(across.back().weights.size()) - 1;
  const int span = sourceLast - sourceFirst + 1;

  // Down the columns: outHeight rows of span source columns, three floats each.
  std::vector<float> column(static_cast<std::size_t>(outHeight) * span * 3, 0.0f);
  for (int y = 0; y < outHeight; ++y) {
    const Taps down = tapsOf(frame.height, outHeight, y);
    float* out = &column[static_cast<std::size_t>(y) * span * 3];
    for (std::size_t k = 0; k < down.weights.size(); ++k) {
      const int sy = down.first + static_cast<int>(k);
      const float w = down.weights[k];
      for (int i = 0; i < span; ++i) {
        // Each source pixel is laid over black before weighting, so transparency darkens its
        // colour.
        const std::int32_t c = frame.colourOverBlack(sourceFirst + i, sy);
        out[3 * i] += w * static_cast<float>(c & 0xFF);
        out[3 * i + 1] += w * static_cast<float>(c >> 8 & 0xFF);
        out[3 * i + 2] += w * static_cast<float>(c >> 16 & 0xFF);
      }
    }
  }

  // Along the rows.
  ScaledColours scaled{keepColumns, outHeight, {}};
  scaled.colours.resize(static_cast<std::size_t>(keepColumns) * outHeight);
  for (int y = 0; y < outHeight; ++y) {
    const float* row = &column[static_cast<std::size_t>(y) * span * 3];
    for (int x = 0; x < keepColumns; ++x) {
      const Taps& t = across[static_cast<std::size_t>(x)];
      float rgb[3] = {0, 0, 0};
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        // Shifts the column's tap indices into the buffer, which starts at source column
        // sourceFirst.
        const float* p = row + 3 * (t.first - sourceFirst + static_cast<int>(k));
        for (int c = 0; c < 3; ++c) rgb[c] += t.weights[k] * p[c];
      }
      scaled.colours[static_cast<std::size_t>(y) * keepColumns + x] =
          channelByte(rgb[0]) | channelByte(rgb[1]) << 8 | channelByte(rgb[2]) << 16;
    }
  }
  return scaled;
}

}  // namespace hl
