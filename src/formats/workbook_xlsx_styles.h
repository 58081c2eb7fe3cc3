#pragma once
// The fills of an .xlsx workbook's cell formats: its palette (the standard
// one or its own indexed colours), its theme colours, and each format's fill
// resolved to a colour index and the exact colour shown.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "formats/workbook.h"

namespace hl {

// Theme colours in the order fills refer to them: light 1, dark 1, light 2,
// dark 2, accents 1-6, hyperlink, followed hyperlink.
using ThemeColours = std::array<CellColor, 12>;
ThemeColours defaultThemeColours();
// The theme part's colour scheme over the defaults; nullopt when the part is
// not a theme.
std::optional<ThemeColours> readThemeColours(const pugi::xml_document& theme);

struct CellFormatFills {
  WorkbookPalette palette{};
  std::vector<CellFill> byFormat;  // one per cell format, by its index
};

// nullopt when the styles part is not a style sheet.
std::optional<CellFormatFills> readCellFormatFills(const pugi::xml_document& styles, const ThemeColours& theme);

}  // namespace hl
