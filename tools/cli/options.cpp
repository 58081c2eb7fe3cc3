#include "cli/options.h"

#include "platform/errors.h"

namespace hl::cli {

std::optional<int> integerIn(const std::string& text, int low, int high) {
  try {
    const int value = StrToInt(text);
    if (value >= low && value <= high) return value;
  } catch (const EConvertError&) {
  }
  return std::nullopt;
}

}  // namespace hl::cli
