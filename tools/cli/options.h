#pragma once
// Option values the commands share.
#include <optional>
#include <string>

#include "formats/image_layout.h"

namespace hl::cli {

// A whole number in [low, high] written as the window takes it (strict
// integer conversion), or nullopt.
std::optional<int> integerIn(const std::string& text, int low, int high);

// Colour orders are named as kColourOrders names them (colourOrderNamed,
// colourOrderNameList); the default is the window's, kDefaultColourOrder.

}  // namespace hl::cli
