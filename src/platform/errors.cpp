/*
 * Implements the strict integer parsing shared by StrToInt, StrToIntInRange and StrToIntDef. One
 * parser gives an empty optional on bad text; StrToInt turns that into EConvertError, and
 * StrToIntInRange then checks the bounds and raises again with the range in its message.
 */
#include "platform/errors.h"

#include <cctype>
#include <cstdint>
#include <optional>

namespace hl {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<int> parseInteger(const std::string& text) {
  std::size_t i = 0, end = text.size();
  while (i < end && isBlank(text[i])) ++i;
  while (end > i && isBlank(text[end - 1])) --end;
  bool negative = false;
  // Only one sign is taken; a second sign then fails as a non-digit.
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < end && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Blank text, a lone sign, or a bare prefix such as "$" has no digits and is refused.
  if (i == end) return std::nullopt;
  std::int64_t value = 0;
  for (; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int digit;
    if (std::isdigit(c)) digit = c - '0';
    else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
    else return std::nullopt;
    value = value * base + digit;
    // Checking after each digit keeps the 64-bit accumulator from overflowing on long digit
    // strings.
    if (value > 0xFFFFFFFFll) return std::nullopt;
  }
  // Unsigned hex keeps the 32-bit pattern, so "$FFFFFFFF" gives -1, while decimal "4294967295"
  // fails the range check below instead.
  if (base == 16 && !negative) return static_cast<int>(static_cast<std::uint32_t>(value));
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

EConvertError::EConvertError(std::string text, std::optional<std::pair<int, int>> range)
    : Exception("'" + text + "' is not a valid integer value" +
                (range ? " (" + std::to_string(range->first) + " to " + std::to_string(range->second) + ")" : "")),
      text_(std::move(text)),
      range_(range) {}

int StrToInt(const std::string& text) {
  if (auto v = parseInteger(text)) return *v;
  throw EConvertError(text);
}

int StrToIntInRange(const std::string& text, int low, int high) {
  const int value = StrToInt(text);
  if (value < low || value > high) throw EConvertError(text, std::pair{low, high});
  return value;
}

// No EConvertError is built here; bad text goes straight to fallback.
int StrToIntDef(const std::string& text, int fallback) { return parseInteger(text).value_or(fallback); }

std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace hl
