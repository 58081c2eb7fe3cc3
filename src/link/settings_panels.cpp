/*
 * Turns the settings panels' choices into the values the frames carry and checks them. Per-list
 * item counts bound every value, and command-line texts are read against those counts. Trigger
 * selections are flattened into frame order, with the push-button rule applied separately.
 * Wireless addresses are parsed from five fields or from dotted text and printed back. The two
 * count tables are built once and returned by reference.
 */
#include "link/settings_panels.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "link/link_texts.h"
#include "platform/errors.h"

namespace hl {
namespace {

constexpr int kPowerOnActionItems = 6;
constexpr int kConditionItems = 4;
constexpr int kFunctionItems = 6;
constexpr int kAfterTriggerItems = 3;
constexpr int kSingleColourProgramItems = 5;
constexpr int kFullColourProgramItems = 4;
constexpr std::size_t kSingleColourRows = 8;
constexpr std::size_t kFullColourRows = 4;

// Fills 24 slots in order: 8 entries of 150, then 4 of 50, then 8 of 5, then 4 of 4.
std::array<int, kSettingsValueCount> zoneModeCounts() {
  // Zones of the single-colour rows, then of the full-colour rows, then
  // their programs in the same order.
  std::array<int, kSettingsValueCount> counts{};
  auto at = counts.begin();
  at = std::fill_n(at, kSingleColourRows, kSingleColourZoneItems);
  at = std::fill_n(at, kFullColourRows, kFullColourZoneItems);
  at = std::fill_n(at, kSingleColourRows, kSingleColourProgramItems);
  std::fill_n(at, kFullColourRows, kFullColourProgramItems);
  return counts;
}

}  // namespace

const std::array<int, kTriggerValueCount>& triggerItemCounts() {
  // Power-on action, then condition, function and after-trigger of inputs 1 to 3.
  static constexpr std::array<int, kTriggerValueCount> counts{
      kPowerOnActionItems, kConditionItems, kFunctionItems, kAfterTriggerItems, kConditionItems,
      kFunctionItems,      kAfterTriggerItems, kConditionItems, kFunctionItems, kAfterTriggerItems};
  return counts;
}

const std::array<int, kSettingsValueCount>& zoneModeItemCounts() {
  // Built on the first call and then reused for every later call.
  static const std::array<int, kSettingsValueCount> counts = zoneModeCounts();
  return counts;
}

std::string settingsValueProblem(SettingsPanel panel, const std::vector<std::string>& texts, std::vector<int>& values) {
  values.clear();
  // Any panel other than Trigger is checked against the zone-mode counts.
  const std::span<const int> counts = panel == SettingsPanel::Trigger ? std::span<const int>(triggerItemCounts())
                                                                      : std::span<const int>(zoneModeItemCounts());
  if (texts.size() != counts.size()) return "takes " + std::to_string(counts.size()) + " values";
  std::vector<int> read;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    try {
      // A list of N items accepts -1..N-1. For example, a condition list has 4 items, so it
      // accepts -1..3, and "4" fails.
      read.push_back(StrToIntInRange(texts[i], -1, counts[i] - 1));
    } catch (const EConvertError&) {
      return "value " + std::to_string(i + 1) + " ('" + texts[i] + "') takes -1.." + std::to_string(counts[i] - 1);
    }
  }
  // Values are set only after every text has been read, so a problem leaves values empty.
  values = std::move(read);
  return {};
}

std::vector<int> triggerValues(const TriggerSelection& s) {
  std::vector<int> values{s.powerOn};
  // One power-on value plus three per input gives 1 + 3*3 = 10 values.
  for (std::size_t input = 0; input < 3; ++input) {
    values.push_back(s.condition[input]);
    values.push_back(s.function[input]);
    values.push_back(s.afterTrigger[input]);
  }
  return values;
}

std::vector<int> withPushButtonRule(std::vector<int> values) {
  // Power-on action first, then condition, function and after-trigger per input.
  for (std::size_t condition = 1; condition + 2 < values.size(); condition += 3)
    if (afterTriggerLocked(values[condition])) values[condition + 2] = 0;
  return values;
}

std::optional<std::uint8_t> addressByteOf(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars with a trailing-text check rejects a sign, spaces, "12a", "256" and "-1". The empty
  // check comes first in the condition, so "" is rejected too.
  if (text.empty() || error != std::errc() || at != end || value < 0 || value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::optional<WirelessAddress> addressOfFields(const std::array<std::string, 5>& fields, std::size_t& badField) {
  WirelessAddress address{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto byte = addressByteOf(fields[i]);
    // Stops at the first bad field, so later fields are not looked at. badField is written only on
    // failure.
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
  // For example, {10,0,0,1,255} gives "10.0.0.1.255", with no leading or trailing dot.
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
  // Any index other than 0..2, including -1, gives "---".
  switch (index) {
    case 0: return link_text::kChipZeroCodeXxxw;
    case 1: return link_text::kChipZeroCodeWxxx;
    case 2: return link_text::kChipOneCodeWrgb;
    default: return verbatim("---");
  }
}

}  // namespace hl
