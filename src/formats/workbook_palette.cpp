/*
 * Holds the standard 56-colour palette and the colour arithmetic that fills need, all on colours
 * packed with red in the low byte, green in the next and blue in the third, as rgb builds them.
 * tintedColour converts a colour with toHls, scales its lightness, and rebuilds the channels with
 * channelOf and byteOf. nearestColorIndex compares palette entries by squared channel distance.
 * colourFromRgbHex parses text into the same packing, so all functions here share one layout.
 */
#include "formats/workbook_palette.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace hl {
namespace {

// Packs with red lowest, so rgb(255, 128, 0) is 0x0080FF; callers must pass channels of at most
// 255, since nothing masks them.
constexpr CellColor rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }

constexpr WorkbookPalette kStandard = {
    rgb(0, 0, 0),       rgb(255, 255, 255), rgb(255, 0, 0),     rgb(0, 255, 0),     rgb(0, 0, 255),     // 1..5
    rgb(255, 255, 0),   rgb(255, 0, 255),   rgb(0, 255, 255),   rgb(128, 0, 0),     rgb(0, 128, 0),     // 6..10
    rgb(0, 0, 128),     rgb(128, 128, 0),   rgb(128, 0, 128),   rgb(0, 128, 128),   rgb(192, 192, 192), // 11..15
    rgb(128, 128, 128), rgb(153, 153, 255), rgb(153, 51, 102),  rgb(255, 255, 204), rgb(204, 255, 255), // 16..20
    rgb(102, 0, 102),   rgb(255, 128, 128), rgb(0, 102, 204),   rgb(204, 204, 255), rgb(0, 0, 128),     // 21..25
    rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(0, 255, 255),   rgb(128, 0, 128),   rgb(128, 0, 0),     // 26..30
    rgb(0, 128, 128),   rgb(0, 0, 255),     rgb(0, 204, 255),   rgb(204, 255, 255), rgb(204, 255, 204), // 31..35
    rgb(255, 255, 153), rgb(153, 204, 255), rgb(255, 153, 204), rgb(204, 153, 255), rgb(255, 204, 153), // 36..40
    rgb(51, 102, 255),  rgb(51, 204, 204),  rgb(153, 204, 0),   rgb(255, 204, 0),   rgb(255, 153, 0),   // 41..45
    rgb(255, 102, 0),   rgb(102, 102, 153), rgb(150, 150, 150), rgb(0, 51, 102),    rgb(51, 153, 102),  // 46..50
    rgb(0, 51, 0),      rgb(51, 51, 0),     rgb(153, 51, 0),    rgb(153, 51, 102),  rgb(51, 51, 153),   // 51..55
    rgb(51, 51, 51),                                                                                    // 56
};

struct Hls {
  double hue, lightness, saturation;  // hue in 0..6, the others in 0..1
};

// Channels come in as 0..1. Hue is measured in sixths of the circle, with red's sector around 0,
// green's around 2 and blue's around 4; a negative red-sector hue is wrapped into 0..6.
Hls toHls(double r, double g, double b) {
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double lightness = (high + low) / 2;
  // A grey has no hue or saturation, and returning here also avoids dividing by a zero span below.
  if (high == low) return {0, lightness, 0};
  const double span = high - low;
  const double saturation = lightness <= 0.5 ? span / (high + low) : span / (2 - high - low);
  double hue = high == r ? (g - b) / span : high == g ? 2 + (b - r) / span : 4 + (r - g) / span;
  if (hue < 0) hue += 6;
  return {hue, lightness, saturation};
}

// Gives one channel of the rebuilt colour from its hue position: a rise over one sixth, a plateau
// at m2 over two sixths, a fall over one sixth, and m1 for the rest, after wrapping the hue once
// into 0..6.
double channelOf(double m1, double m2, double hue) {
  if (hue < 0) hue += 6;
  if (hue >= 6) hue -= 6;
  if (hue < 1) return m1 + (m2 - m1) * hue;
  if (hue < 3) return m2;
  if (hue < 4) return m1 + (m2 - m1) * (4 - hue);
  return m1;
}

// Clamping first keeps rounding errors such as 1.0000001 from giving 256.
unsigned byteOf(double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const WorkbookPalette& standardWorkbookPalette() { return kStandard; }

int nearestColorIndex(const WorkbookPalette& palette, CellColor colour) {
  const auto distance = [colour](CellColor entry) {
    long long sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const long long d = static_cast<long long>(colour >> shift & 0xFF) - static_cast<long long>(entry >> shift & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  // The index starts at the first entry and is replaced only by a strictly smaller distance, so
  // ties keep the lower index; the returned index is 1-based.
  int best = 0;
  for (int i = 1; i < kWorkbookPaletteSize; ++i)
    if (distance(palette[i]) < distance(palette[best])) best = i;
  return best + 1;
}

CellColor tintedColour(CellColor colour, double tint) {
  if (!(tint >= -1 && tint <= 1) || tint == 0) return colour;  // NaN and out-of-range tints change nothing
  Hls hls = toHls((colour & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour >> 16 & 0xFF) / 255.0);
  // A negative tint scales lightness towards 0, a positive one moves it towards 1: lightness 0.4
  // with tint 0.5 becomes 0.4 * 0.5 + 0.5 = 0.7, and with tint -0.5 becomes 0.2.
  hls.lightness = tint < 0 ? hls.lightness * (1 + tint) : hls.lightness * (1 - tint) + tint;
  const double l = hls.lightness, s = hls.saturation;
  if (s == 0) return rgb(byteOf(l), byteOf(l), byteOf(l));
  const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double m1 = 2 * l - m2;
  // Red sits two sixths ahead of the hue and blue two sixths behind, the reverse of the offsets
  // toHls used to place them.
  return rgb(byteOf(channelOf(m1, m2, hls.hue + 2)), byteOf(channelOf(m1, m2, hls.hue)),
             byteOf(channelOf(m1, m2, hls.hue - 2)));
}

std::optional<CellColor> colourFromRgbHex(std::string_view text) {
  // With eight digits the first two are dropped unread, so a bad character there is not refused.
  if (text.size() == 8) text.remove_prefix(2);
  if (text.size() != 6) return std::nullopt;
  unsigned value = 0;
  for (char c : text) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    value = value << 4 | unsigned(d);
  }
  return rgb(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
}

}  // namespace hl
