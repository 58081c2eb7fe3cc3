/*
 * Converts between RRGGBB text and cell colours by swapping the first and third bytes, because a
 * cell keeps red in its lowest byte.
 */
#include "model/colour_text.h"

#include <charconv>

namespace hl {

std::optional<CellColor> colourOfHexText(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  unsigned rgb = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + 6, rgb, 16);
  if (error != std::errc() || end != text.data() + 6) return std::nullopt;
  // For example, "FF8000" parses to 0xFF8000 and becomes the cell value 0x0080FF.
  return static_cast<CellColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

std::string hexTextOfColour(CellColor colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const unsigned c = static_cast<unsigned>(colour);
  std::string text;
  // The low byte, which is red, is written first, so 0x0080FF prints as "FF8000".
  for (unsigned byte : {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

}  // namespace hl
