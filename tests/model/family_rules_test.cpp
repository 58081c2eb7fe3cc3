/*
 * Checks the zone rules of each family mode: which settings slot a zone uses, which zones hold
 * brightness levels, which zone a tab and pair select, and how many frames a controller's memory
 * holds. Fixed tables of cases drive each test, and every failing case reports its mode and zone,
 * or its name, so one wrong rule shows which input broke it.
 */
#include "model/family_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace hl {
namespace {

// Every family mode is listed, so the per-zone loops below cover each mode against each of the
// kZoneSlots zones.
constexpr FamilyMode kAllModes[] = {FamilyMode::Standard, FamilyMode::PortPairs, FamilyMode::SingleBank,
                                    FamilyMode::SingleAlternate};

TEST(FamilyRules, SettingsIndexSharedByPortPairsOnly) {
  // Under port pairs, zones 2k and 2k+1 share settings index 2k, so zone 9 uses index 8; every
  // other mode maps a zone to itself.
  constexpr int kPairedIndex[kZoneSlots] = {0, 0, 2, 2, 4, 4, 6, 6, 8, 8};
  for (FamilyMode mode : kAllModes) {
    for (int zone = 0; zone < kZoneSlots; ++zone) {
      const int expected = mode == FamilyMode::PortPairs ? kPairedIndex[zone] : zone;
      EXPECT_EQ(settingsIndexOf(mode, zone), expected) << "mode " << int(mode) << " zone " << zone;
    }
  }
}

TEST(FamilyRules, SingleColourZonesPerMode) {
  struct Case {
    FamilyMode mode;
    const char* singleColour;  // character z is '1' when zone z holds brightness levels
  };
  // Only the two single-colour modes differ: bank makes zones 0..4 single-colour, and alternate
  // makes the even zones 0, 2, 4 and 6 single-colour.
  const Case cases[] = {
      {FamilyMode::Standard, "0000000000"},
      {FamilyMode::PortPairs, "0000000000"},
      {FamilyMode::SingleBank, "1111100000"},
      {FamilyMode::SingleAlternate, "1010101000"},
  };
  for (const Case& c : cases) {
    for (int zone = 0; zone < kZoneSlots; ++zone)
      EXPECT_EQ(isSingleColourZone(c.mode, zone), c.singleColour[zone] == '1')
          << "mode " << int(c.mode) << " zone " << zone;
  }
}

TEST(FamilyRules, ZoneOfTab) {
  struct Case {
    FamilyMode mode;
    int tab, pair, zone;
  };
  // Under port pairs the zone is 2 * pair + tab, so pair 4, tab 1 gives zone 9; the other modes
  // ignore the pair and return the tab itself.
  const Case cases[] = {
      {FamilyMode::PortPairs, 0, 0, 0},       {FamilyMode::PortPairs, 1, 0, 1},
      {FamilyMode::PortPairs, 0, 1, 2},       {FamilyMode::PortPairs, 1, 4, 9},
      {FamilyMode::Standard, 1, 4, 1},        {FamilyMode::Standard, 7, 2, 7},
      {FamilyMode::SingleBank, 3, 2, 3},      {FamilyMode::SingleAlternate, 0, 3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zoneOfTab(c.mode, c.tab, c.pair), c.zone) << "mode " << int(c.mode) << " tab " << c.tab << " pair " << c.pair;
}

// The name doubles as the generated test name, and the lamp count may be zero or negative on
// purpose.
struct CapacityCase {
  const char* name;
  int memoryBytes;
  int lampCount;
  FamilyMode mode;
  int zone;
  int frames;
};

class FrameCapacity : public testing::TestWithParam<CapacityCase> {};

// By the cases: 120053 bytes is one 6-byte record past the exact limit of 120047 and is still cut
// to 20001, while 120041 is one record short and gives 20000. SingleAlternate gives 401 for any
// memory, even 0. A lamp count of 0 or below counts as one, INT_MAX lamps give 0 without
// overflowing, and 28 bytes, under the 29-byte head, give 0.
TEST_P(FrameCapacity, Frames) {
  const CapacityCase& c = GetParam();
  EXPECT_EQ(frameCapacity(c.memoryBytes, c.lampCount, c.mode, c.zone), c.frames);
}

// 120047 = 29 + 6 * 20003: 20003 records of one lamp, two of them headings,
// exactly the frame limit. 41 and 47 bytes hold two and three records.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameCapacity,
    testing::Values(
        CapacityCase{"Model0MaxLamps", 589824, 1024, FamilyMode::Standard, 0, 189},
        CapacityCase{"Model0TenLamps", 589824, 10, FamilyMode::Standard, 0, 17870},
        CapacityCase{"OneLampCutToLimit", 67108864, 1, FamilyMode::Standard, 0, 20001},
        CapacityCase{"AtLimit", 120047, 1, FamilyMode::Standard, 0, 20001},
        CapacityCase{"JustAboveLimit", 120053, 1, FamilyMode::Standard, 0, 20001},
        CapacityCase{"JustBelowLimit", 120041, 1, FamilyMode::Standard, 0, 20000},
        CapacityCase{"PortPairsComputed", 589824, 1024, FamilyMode::PortPairs, 3, 189},
        CapacityCase{"AlternateManyLamps", 589824, 1024, FamilyMode::SingleAlternate, 1, 401},
        CapacityCase{"AlternateOneLamp", 67108864, 1, FamilyMode::SingleAlternate, 7, 401},
        CapacityCase{"AlternateNoMemory", 0, 1, FamilyMode::SingleAlternate, 2, 401},
        CapacityCase{"BankSingleZone", 589824, 1024, FamilyMode::SingleBank, 4, 401},
        CapacityCase{"BankColourZone5", 122000, 50, FamilyMode::SingleBank, 5, 795},
        CapacityCase{"BankColourZone6", 122000, 50, FamilyMode::SingleBank, 6, 795},
        CapacityCase{"ZeroLampsCountAsOne", 1229, 0, FamilyMode::Standard, 0, 198},
        CapacityCase{"MinusOneLampCountsAsOne", 1229, -1, FamilyMode::Standard, 0, 198},
        CapacityCase{"NegativeLampsCountAsOne", 1229, -7, FamilyMode::Standard, 0, 198},
        CapacityCase{"HugeLampCountNoOverflow", 589824, INT_MAX, FamilyMode::Standard, 0, 0},
        CapacityCase{"NoMemoryNoFrames", 0, 10, FamilyMode::Standard, 0, 0},
        CapacityCase{"MemoryBelowHeader", 28, 1, FamilyMode::Standard, 0, 0},
        CapacityCase{"HeadingRecordsOnly", 41, 1, FamilyMode::Standard, 0, 0},
        CapacityCase{"OneRecordPastHeadings", 47, 1, FamilyMode::Standard, 0, 1}),
    [](const testing::TestParamInfo<CapacityCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hl
