#pragma once
// The one colour map of an animated GIF and the pixels of its frames turned
// into indexes of it.
#include <array>
#include <cstdint>
#include <vector>

#include "formats/picture.h"

namespace hl {

// Levels of red, green and blue of the fixed palette (252 colours) used when
// an animation holds more than 256 colours; pixels are spread between the
// two nearest levels by an 8x8 ordered dither fixed to the picture, so a
// pixel that keeps its colour keeps its index from frame to frame.
inline constexpr std::array<int, 3> kGifDitherLevels = {6, 7, 6};
inline constexpr int kGifPaletteColours = 256;

struct GifPalette {
  // Every colour the frames hold, packed as cell colours (red in bits 0-7),
  // at most 256 of them; unused when dithered.
  std::vector<std::uint32_t> colours;
  bool dithered = false;
};

// The exact palette of these distinct colours when at most 256, else the
// dithered one.
GifPalette gifPaletteOf(std::vector<std::uint32_t> colours);

// The colours of the palette's map in index order, packed as above.
std::vector<std::uint32_t> gifMapColours(const GifPalette& palette);

// Turns pixels into palette indexes. A colour the exact palette lacks is
// written as index 0.
class GifPixelIndexer {
 public:
  explicit GifPixelIndexer(const GifPalette& palette);
  // The whole frame into out (resized to its pixel count).
  void indexFrame(const PictureFrame& frame, std::vector<std::uint8_t>& out) const;

 private:
  std::uint8_t exactIndex(std::uint32_t colour) const;

  bool dithered_ = false;
  // Exact: open-addressed table of colour + 1 (0 free) and its index.
  std::vector<std::uint32_t> keys_;
  std::vector<std::uint8_t> values_;
  // Dithered: per channel, dither cell and value, the level times its weight
  // in the index.
  std::vector<std::uint8_t> levels_;
};

}  // namespace hl
