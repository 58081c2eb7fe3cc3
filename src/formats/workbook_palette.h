#pragma once
// The workbook formats' standard 56-colour palette and the colour
// arithmetic of fills: nearest colour index, tint of a theme colour.
#include <optional>
#include <string_view>

#include "formats/workbook.h"

namespace hl {

// The palette of a workbook that carries none of its own: index 3 red,
// 4 green, 5 blue, 6 yellow, 7 magenta, 8 cyan, 45 orange, ...
const WorkbookPalette& standardWorkbookPalette();

// The colour index 1..56 of palette whose colour is nearest to colour
// (the first of equals).
int nearestColorIndex(const WorkbookPalette& palette, CellColor colour);

// colour lightened (tint > 0) or darkened (tint < 0) by tint in -1..1, as
// theme colours are: the lightness is scaled in the hue-lightness-saturation
// model.
CellColor tintedColour(CellColor colour, double tint);

// A colour from six hexadecimal digits RRGGBB, or eight AARRGGBB (the alpha
// ignored); nullopt for anything else.
std::optional<CellColor> colourFromRgbHex(std::string_view text);

}  // namespace hl
