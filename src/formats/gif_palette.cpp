/*
 * Builds the single colour map of an animated GIF and turns frame pixels into indexes of it.
 * gifPaletteOf keeps the distinct colours when there are at most 256; otherwise it only marks the
 * palette as dithered. In that case gifMapColours lists the 6×7×6 = 252 level combinations, with
 * red varying slowest. GifPixelIndexer prepares one of two lookups from the same palette: a hash
 * table from colour to index, or per-channel tables of weighted levels for each dither cell.
 * indexFrame then applies whichever was built.
 */
#include "formats/gif_palette.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

// Because at most a quarter of the slots are ever used, some slot is always free, and every probe
// loop ends.
constexpr int kTableSize = 1024;  // at most 256 colours: a quarter full
constexpr int kDitherCells = 64;
constexpr int kChannelValues = 256;

// Indexed as [y & 7][x & 7]; each entry m gives the threshold (m + 0.5) / 64.
constexpr std::uint8_t kBayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};

// Weight of each channel's level in a dithered index: red slowest.
constexpr std::array<int, 3> kLevelWeights = {kGifDitherLevels[1] * kGifDitherLevels[2], kGifDitherLevels[2], 1};

// Rounds level * 255 / (levels - 1) to the nearest integer; with 6 levels, level 1 is (510 + 5) /
// 10 = 51 and level 5 is 255.
int levelValue(int level, int levels) { return (level * 255 * 2 + (levels - 1)) / (2 * (levels - 1)); }

// Takes the top ten bits of the wrapped 32-bit product, one of 1024 slots.
std::size_t slotOf(std::uint32_t colour) { return (colour * 2654435761u) >> 22 & (kTableSize - 1); }

// Packs red into the low byte and ignores alpha.
std::uint32_t packed(const std::uint8_t* rgba) { return rgba[0] | rgba[1] << 8 | rgba[2] << 16; }

}  // namespace

GifPalette gifPaletteOf(std::vector<std::uint32_t> colours) {
  GifPalette palette;
  if (colours.size() > static_cast<std::size_t>(kGifPaletteColours)) {
    palette.dithered = true;
  } else {
    palette.colours = std::move(colours);
  }
  return palette;
}

std::vector<std::uint32_t> gifMapColours(const GifPalette& palette) {
  if (!palette.dithered) return palette.colours;
  std::vector<std::uint32_t> colours;
  // Nesting red, then green, then blue puts colour (r, g, b) at index r*42 + g*6 + b, the same sum
  // kLevelWeights gives.
  for (int r = 0; r < kGifDitherLevels[0]; ++r)
    for (int g = 0; g < kGifDitherLevels[1]; ++g)
      for (int b = 0; b < kGifDitherLevels[2]; ++b)
        colours.push_back(static_cast<std::uint32_t>(levelValue(r, kGifDitherLevels[0]) |
                                                     levelValue(g, kGifDitherLevels[1]) << 8 |
                                                     levelValue(b, kGifDitherLevels[2]) << 16));
  return colours;
}

GifPixelIndexer::GifPixelIndexer(const GifPalette& palette) : dithered_(palette.dithered) {
  if (dithered_) {
    // Level floor(v / step + threshold), the threshold of the dither cell
    // centred in its 1/64th: a value between two levels takes the upper one
    // in as many cells as it is near it.
    levels_.resize(3 * kDitherCells * kChannelValues);
    for (int channel = 0; channel < 3; ++channel) {
      const int top = kGifDitherLevels[channel] - 1;
      for (int cell = 0; cell < kDitherCells; ++cell) {
        const double threshold = (kBayer8[cell / 8][cell % 8] + 0.5) / kDitherCells;
        for (int v = 0; v < kChannelValues; ++v) {
          // With top 5 and v 128, v * 5 / 255 is about 2.51, so the level is 3 in cells whose
          // threshold is at least 0.49 and 2 in the rest; min keeps v 255 at level 5.
          const int level = std::min(top, static_cast<int>(std::floor(v * top / 255.0 + threshold)));
          // Storing the level already multiplied by its weight lets indexFrame sum three lookups;
          // the largest sum is 5*42 + 6*6 + 5 = 251, which fits in a byte.
          levels_[(channel * kDitherCells + cell) * kChannelValues + v] =
              static_cast<std::uint8_t>(level * kLevelWeights[channel]);
        }
      }
    }
    return;
  }
  keys_.assign(kTableSize, 0);
  values_.assign(kTableSize, 0);
  const std::size_t count = std::min<std::size_t>(palette.colours.size(), kGifPaletteColours);
  for (std::size_t i = 0; i < count; ++i) {
    // Adding 1 keeps black apart from an empty slot, which holds 0.
    const std::uint32_t key = (palette.colours[i] & 0xFFFFFF) + 1;
    std::size_t slot = slotOf(key);
    while (keys_[slot] != 0 && keys_[slot] != key) slot = (slot + 1) & (kTableSize - 1);
    // A repeated colour keeps the index of its first occurrence.
    if (keys_[slot] == 0) {
      keys_[slot] = key;
      values_[slot] = static_cast<std::uint8_t>(i);
    }
  }
}

std::uint8_t GifPixelIndexer::exactIndex(std::uint32_t colour) const {
  const std::uint32_t key = colour + 1;
  for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (kTableSize - 1)) {
    if (keys_[slot] == key) return values_[slot];
    // Reaching an empty slot means the colour is absent, so it gets index 0.
    if (keys_[slot] == 0) return 0;
  }
}

void GifPixelIndexer::indexFrame(const PictureFrame& frame, std::vector<std::uint8_t>& out) const {
  const std::size_t width = static_cast<std::size_t>(frame.width);
  out.resize(width * static_cast<std::size_t>(frame.height));
  const std::uint8_t* pixel = frame.rgba.data();
  std::uint8_t* index = out.data();
  if (!dithered_) {
    // Neighbouring pixels mostly share a colour: look up only a new one.
    std::uint32_t last = packed(pixel);
    std::uint8_t lastIndex = exactIndex(last);
    for (std::size_t i = 0; i < out.size(); ++i, pixel += 4) {
      const std::uint32_t colour = packed(pixel);
      if (colour != last) {
        last = colour;
        lastIndex = exactIndex(colour);
      }
      index[i] = lastIndex;
    }
    return;
  }
  const std::uint8_t* red = levels_.data();
  const std::uint8_t* green = red + kDitherCells * kChannelValues;
  const std::uint8_t* blue = green + kDitherCells * kChannelValues;
  for (int y = 0; y < frame.height; ++y) {
    // The dither cell depends only on the pixel's position, so a pixel that keeps its colour keeps
    // its index.
    const int row = (y & 7) * 8;
    for (std::size_t x = 0; x < width; ++x, pixel += 4) {
      const std::size_t cell = static_cast<std::size_t>(row + (x & 7)) * kChannelValues;
      *index++ = static_cast<std::uint8_t>(red[cell + pixel[0]] + green[cell + pixel[1]] + blue[cell + pixel[2]]);
    }
  }
}

}  // namespace hl
