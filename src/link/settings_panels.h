#pragma once
// What the trigger, zone-mode, address and chip panels compute from their
// controls, kept apart from the controls so every front end uses the same rules.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "link/frames.h"
#include "link/link_phase.h"
#include "model/wording.h"

namespace hl {

// An input whose condition is push-button (closed then opened) has no
// after-trigger choice: its list is held at the first item and disabled.
inline constexpr int kPushButtonCondition = 3;
inline bool afterTriggerLocked(int conditionIndex) { return conditionIndex == kPushButtonCondition; }

// The trigger panel's selected indexes (-1: nothing selected), inputs 1 to 3.
struct TriggerSelection {
  int powerOn = 0;
  std::array<int, 3> condition{};
  std::array<int, 3> function{};
  std::array<int, 3> afterTrigger{};
};

// The ten values in the order of the trigger frame.
std::vector<int> triggerValues(const TriggerSelection& selection);

// The ten trigger values as they go out: a push-button input's after-trigger
// value is its list's first item, as the panel shows it.
std::vector<int> withPushButtonRule(std::vector<int> triggerValues);

// Items of the zone-mode panel's number lists: zones 1..150 for a
// single-colour row, 1..50 for a full-colour row.
inline constexpr int kSingleColourZoneItems = 150;
inline constexpr int kFullColourZoneItems = 50;

// How many items each value's list offers, in frame order; a value is an
// item's index, -1 for none. The window's lists offer exactly these, in
// every language.
const std::array<int, kTriggerValueCount>& triggerItemCounts();
const std::array<int, kSettingsValueCount>& zoneModeItemCounts();

// The command-line texts of a panel's values, read as the window's strict
// integer conversion reads them, into values (one per list, frame order).
// Gives "" or the problem in English: "takes N values" for a wrong count,
// "value I ('T') takes -1..M" for the first text that is no item index of
// its list (I counts from 1); values is left empty on a problem.
std::string settingsValueProblem(SettingsPanel panel, const std::vector<std::string>& texts, std::vector<int>& values);

// Names of the address fields, first byte first.
inline constexpr std::array<const char*, 5> kAddressFieldNames{"add1", "add2", "add3", "add4", "add5"};

// One address byte as the user typed it: a whole number 0..255, or nullopt.
std::optional<std::uint8_t> addressByteOf(const std::string& text);

// The five fields as an address; on a bad field, its index in badField.
std::optional<WirelessAddress> addressOfFields(const std::array<std::string, 5>& fields, std::size_t& badField);

// A1.A2.A3.A4.A5 in decimal, and back (nullopt unless five good bytes).
std::string dottedAddress(const WirelessAddress& address);
std::optional<WirelessAddress> addressOfDotted(const std::string& text);

// The description of a pixel chip by its list index; "---" for none.
Phrase chipDescription(int index);

}  // namespace hl
