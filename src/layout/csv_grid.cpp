// CSV custom grids: cells separated by ",", rows by line ends.
#include "layout/custom_import.h"
#include "layout/grid_text.h"

namespace hl {

CustomGridRead parseCsvGrid(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return parseGridText(text, "\r\n", ',');
}

}  // namespace hl
