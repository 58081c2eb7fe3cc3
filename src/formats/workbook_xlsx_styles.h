#pragma once
// The fills of an .xlsx workbook's cell formats: its palette (the standard
// one or its own indexed colours), its theme colours, and each format's fill
// resolved to a colour index and the exact colour shown. Both entries are read
// as a stream, keeping only what the fills need.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/workbook.h"
#include "formats/workbook_xml.h"

namespace hl {

// Fills and cell formats a style sheet may hold: well over the 60000 colours
// (one fill and one format each, beside the two fills and the one format
// every workbook has) an export writes, and over the 65490 formats a
// spreadsheet application allows.
inline constexpr std::size_t kMaxCellFormats = 1u << 17;

// Theme colours in the order fills refer to them: light 1, dark 1, light 2,
// dark 2, accents 1-6, hyperlink, followed hyperlink.
using ThemeColours = std::array<CellColor, 12>;
ThemeColours defaultThemeColours();

// Reads the theme entry's colour scheme over the defaults.
class ThemeReader : public XmlElementReader {
 public:
  bool start(std::string_view name, int depth, const XmlAttributes& attributes) override;
  bool end(std::string_view name, int depth) override;
  // nullopt when the entry is not a theme.
  std::optional<ThemeColours> colours() const;

 private:
  bool isTheme_ = false;
  XmlFirstChildren scheme_{"themeElements", "clrScheme"};
  ThemeColours colours_ = defaultThemeColours();
  std::array<bool, 12> seen_{};
  int entry_ = -1;  // the scheme entry being read, the first of its name
  std::optional<std::optional<CellColor>> rgb_, system_;
};

struct CellFormatFills {
  WorkbookPalette palette{};
  std::vector<CellFill> byFormat;  // one per cell format, by its index
};

// Reads the styles entry; the fills are resolved at its end, once its
// palette, which may come after them, is known.
class CellFormatFillsReader : public XmlElementReader {
 public:
  explicit CellFormatFillsReader(const ThemeColours& theme);
  bool start(std::string_view name, int depth, const XmlAttributes& attributes) override;
  bool end(std::string_view name, int depth) override;
  // Set when the entry holds more fills or formats than kMaxCellFormats; the
  // read stopped there.
  bool tooMany() const { return tooMany_; }
  // nullopt when the entry is not a style sheet.
  std::optional<CellFormatFills> fills() const;

  // A fill's colour as written: an indexed colour needs the palette.
  struct WrittenFill {
    int indexed = -1;                // an indexed colour, or -1
    std::optional<CellColor> exact;  // otherwise the colour, if any
  };

 private:
  ThemeColours theme_;
  bool isStyleSheet_ = false, tooMany_ = false;
  XmlFirstChildren indexedColours_{"colors", "indexedColors"}, fillList_{"fills"}, formatList_{"cellXfs"};
  WorkbookPalette palette_;
  int paletteEntry_ = 0;
  std::vector<WrittenFill> fills_;
  std::vector<long long> formatFillIds_;
  // Inside a fill: the pattern's colour element that counts ("fgColor" of a
  // solid pattern, else "bgColor"); empty before the pattern or without one.
  std::string_view patternColour_;
  bool inFill_ = false, inPattern_ = false, patternSeen_ = false, colourSeen_ = false;
};

}  // namespace hl
