#include "link/settings_panels.h"

#include <charconv>

#include "link/link_texts.h"

namespace hl {

std::vector<int> triggerValues(const TriggerSelection& s) {
  std::vector<int> values{s.powerOn};
  for (std::size_t input = 0; input < 3; ++input) {
    values.push_back(s.condition[input]);
    values.push_back(s.function[input]);
    values.push_back(s.afterTrigger[input]);
  }
  return values;
}

std::optional<std::uint8_t> addressByteOf(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end || value < 0 || value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::optional<WirelessAddress> addressOfFields(const std::array<std::string, 5>& fields, std::size_t& badField) {
  WirelessAddress address{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto byte = addressByteOf(fields[i]);
    if (!byte) {
      badField = i;
      return std::nullopt;
    }
    address[i] = *byte;
  }
  return address;
}

std::string dottedAddress(const WirelessAddress& address) {
  std::string text;
  for (std::size_t i = 0; i < address.size(); ++i) text += (i ? "." : "") + std::to_string(address[i]);
  return text;
}

std::optional<WirelessAddress> addressOfDotted(const std::string& text) {
  std::array<std::string, 5> fields;
  std::size_t field = 0;
  for (char c : text) {
    if (c != '.') fields[field] += c;
    else if (++field == fields.size()) return std::nullopt;
  }
  std::size_t bad = 0;
  return field == fields.size() - 1 ? addressOfFields(fields, bad) : std::nullopt;
}

Phrase chipDescription(int index) {
  switch (index) {
    case 0: return link_text::kChipZeroCodeXxxw;
    case 1: return link_text::kChipZeroCodeWxxx;
    case 2: return link_text::kChipOneCodeWrgb;
    default: return verbatim("---");
  }
}

}  // namespace hl
