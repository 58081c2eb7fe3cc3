/*
 * Formats the grid's captions, unit names, colour components and cell read-out, and sizes the
 * read-out's width.
 */
#include "editor/captions.h"

#include <algorithm>

#include "editor/editor_texts.h"
#include "editor/grid_map.h"

namespace hl {

std::string withLeadingBlank(const std::string& text) { return text.size() == 1 ? " " + text : text; }

std::string channelCaption(int channel) {
  const std::string number = std::to_string(channel);
  // The gap shrinks as digits grow: 7 gives "  No.    7", 42 gives "  No.  42" and 1234 gives "
  // No.1234".
  const std::string gap = number.size() == 1 ? "    " : number.size() == 2 ? "  " : "";
  return "  No." + gap + number;
}

std::string frameTimeUnitText(std::int32_t unit) {
  switch (unit) {
    case TimeUnit::Default: return "-";
    case TimeUnit::Milliseconds: return "ms";
    case TimeUnit::Seconds: return "s";
    case TimeUnit::Minutes: return "min";
    default: return "";
  }
}

std::string colourComponentText(CellColor colour) {
  // Red is the lowest byte: 0x00FF0080 gives "R:128 G:0 B:255".
  return "R:" + std::to_string(colour & 0xFF) + " G:" + std::to_string((colour >> 8) & 0xFF) +
         " B:" + std::to_string((colour >> 16) & 0xFF);
}

std::string cellReadout(int column, int row, bool singleColour, CellColor value, const Wordings& words) {
  // Full-colour zones leave the levels part of the phrase empty.
  return "   " + words.text(Phrase(editor_text::kCellReadout)
                        .with("channel", channelOfRow(row))
                        .with("frame", frameOfColumn(column))
                        .with("levels", singleColour ? "(" + colourComponentText(value) + ")" : std::string()));
}

int readoutWidth(const std::string& text) {
  constexpr int kDesignedWidth = 290, kCharWidth = 8, kMargin = 8;
  // Eight pixels per character plus an 8-pixel margin: 30 characters need 248 and get 290, while
  // 40 get 328.
  return std::max(kDesignedWidth, static_cast<int>(text.size()) * kCharWidth + kMargin);
}

}  // namespace hl
