#pragma once
// Colours as people type them: six hexadecimal digits RRGGBB, red first,
// while a cell keeps red in its lowest byte.
#include <optional>
#include <string>
#include <string_view>

#include "model/types.h"

namespace hl {

// The colour of exactly six hex digits (either case); none for anything else.
std::optional<CellColor> colourOfHexText(std::string_view text);
// The colour as RRGGBB in capitals.
std::string hexTextOfColour(CellColor colour);

}  // namespace hl
