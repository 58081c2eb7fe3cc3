/*
 * Checks that a frame's byte array matches its stated size, and reads one pixel as a packed cell
 * colour with each channel scaled by alpha.
 */
#include "formats/picture.h"

namespace hl {

bool PictureFrame::wellFormed() const {
  if (width <= 0 || height <= 0) return false;
  // Width times height is computed in 64 bits, so large sizes cannot overflow an int.
  const auto pixels = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
  return rgba.size() / 4 == pixels && rgba.size() % 4 == 0;
}

std::int32_t PictureFrame::colourOverBlack(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  const unsigned alpha = rgba[at + 3];
  // Rounds to nearest: red 200 at alpha 128 gives (25600 + 127) / 255 = 100.
  auto over = [alpha](unsigned v) { return static_cast<std::int32_t>((v * alpha + 127) / 255); };
  return over(rgba[at]) | over(rgba[at + 1]) << 8 | over(rgba[at + 2]) << 16;
}

}  // namespace hl
