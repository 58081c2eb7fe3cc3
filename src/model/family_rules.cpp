#include "model/family_rules.h"

#include <algorithm>
#include <cstdint>

namespace hl {

namespace {

// Bytes of pattern memory taken by the zone header before the first frame.
constexpr std::int64_t kZoneHeaderBytes = 29;

// Records of the memory count that were always heading columns, no frames.
constexpr std::int64_t kHeadingRecords = 2;

bool capacityFixedForSingleColour(FamilyMode mode, int zone) {
  return mode == FamilyMode::SingleAlternate || (mode == FamilyMode::SingleBank && zone < 5);
}

}  // namespace

int settingsIndexOf(FamilyMode mode, int zone) noexcept {
  if (mode == FamilyMode::PortPairs) return zone - zone % 2;
  return zone;
}

bool isSingleColourZone(FamilyMode mode, int zone) noexcept {
  switch (mode) {
    case FamilyMode::SingleBank:
      return zone >= 0 && zone < 5;
    case FamilyMode::SingleAlternate:
      return zone == 0 || zone == 2 || zone == 4 || zone == 6;
    default:
      return false;
  }
}

int zoneOfTab(FamilyMode mode, int tab, int pair) noexcept {
  if (mode == FamilyMode::PortPairs) return tab + 2 * pair;
  return tab;
}

int frameCapacity(int memoryBytes, int lampCount, FamilyMode mode, int zone) noexcept {
  if (capacityFixedForSingleColour(mode, zone)) return kSingleColourCapacityFrames;
  // 64-bit so that no lamp count can overflow the divisor.
  const std::int64_t lamps = std::max(lampCount, 1);
  const std::int64_t records = (memoryBytes - kZoneHeaderBytes) / (3 * lamps + 3);
  return static_cast<int>(std::clamp<std::int64_t>(records - kHeadingRecords, 0, kMaxFrames));
}

}  // namespace hl
