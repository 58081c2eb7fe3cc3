// Construction, reset, default times, clearing a zone and the capacity
// applied to the project.
#include "model/project.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// These are the highest lamp and frame indexes, used to reach the far corners of the store.
constexpr int kLastLamp = kStoreLamps - 1;
constexpr int kLastFrame = kStoreFrames - 1;

// Writes cells, hold times and settings of one zone away from their reset
// values, at the corners of the store.
void dirtyZone(Project& project, int zone) {
  // The values include a colour and -1, so a reset that kept any bits set would show.
  project.setCell(zone, kLastLamp, 0, 0x11);
  project.setCell(zone, 0, 0, 0x0000FF);
  project.setCell(zone, kLastLamp, kLastFrame, -1);
  // Hold times are written at the first and last frame, in two different units.
  project.setFrameTime(zone, 0, 500, TimeUnit::Milliseconds);
  project.setFrameTime(zone, kLastFrame, 3, TimeUnit::Default);
  // The settings are edited through the returned reference, so the changes land in the project's
  // own record for the zone.
  ZoneSettings& settings = project.zoneSettings(zone);
  settings.loopMode = LoopMode::Counted;
  settings.loopCount = 7;
  settings.endAction = EndAction::AllOff;
}

// Only the corner cells and hold times that dirtyZone writes are checked, not the whole zone.
// Settings are checked separately.
bool zoneIsAtResetValues(const Project& project, int zone) {
  return project.cell(zone, kLastLamp, 0) == 0 && project.cell(zone, 0, 0) == 0 &&
         project.cell(zone, kLastLamp, kLastFrame) == 0 && project.frameTime(zone, 0) == kResetFrameTime &&
         project.frameTime(zone, kLastFrame) == kResetFrameTime;
}

// A fresh project reads zero in every cell. Unwritten hold times read kResetFrameTime, not an
// all-zero value.
TEST(ProjectLifecycle, FreshProjectIsZeroButUnwrittenFrameTimesUseDefaultTime1) {
  Project project;
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    EXPECT_EQ(project.zoneSettings(zone), ZoneSettings{}) << "zone " << zone;
    EXPECT_TRUE(zoneIsAtResetValues(project, zone)) << "zone " << zone;
  }
  EXPECT_EQ(project.familyMode, FamilyMode::Standard);
  EXPECT_EQ(project.memoryBytes, 0);
  // blockSize is the only window-wide value here that does not start at zero.
  EXPECT_EQ(project.blockSize, 500);
  EXPECT_EQ(project.lastUploadZone, 0);
  EXPECT_EQ(project.maxFrames, 0);
  EXPECT_EQ(project.englishCaptions, 0);
}

// initDefaultTimes overwrites the five default times of every zone with 1000 down to 200 in steps
// of 200. The unit field is 0, which KeepsDefaultTimes shows is Milliseconds.
TEST(ProjectLifecycle, InitDefaultTimesSetsEveryZoneInMilliseconds) {
  Project project;
  // Zone 4's default time is edited so it can be overwritten, and its loop count so that it can be
  // seen to stay.
  project.zoneSettings(4).defaultTimes[2] = {9, DefaultTimeUnit::Minutes};
  project.zoneSettings(4).loopCount = 3;
  project.initDefaultTimes();
  const DefaultTime expected[kDefaultTimeCount] = {{1000, 0}, {800, 0}, {600, 0}, {400, 0}, {200, 0}};
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    for (int i = 0; i < kDefaultTimeCount; ++i)
      EXPECT_EQ(project.zoneSettings(zone).defaultTimes[i], expected[i]) << "zone " << zone << " time " << i;
  }
  EXPECT_EQ(project.zoneSettings(4).loopCount, 3) << "only default times change";
}

// A project with every zone written, then reset.
class ResetProject : public testing::Test {
 protected:
  // memoryInUse is read before any write, so after the reset it can be compared with an empty
  // store.
  void SetUp() override {
    baselineMemory = project.memoryInUse();
    project.initDefaultTimes();
    for (int zone = 0; zone < kZoneSlots; ++zone) {
      dirtyZone(project, zone);
      // Every zone's first default time is changed, so the tests can see whether the reset keeps
      // default times.
      project.zoneSettings(zone).defaultTimes[0] = {5, DefaultTimeUnit::Seconds};
    }
    project.familyMode = FamilyMode::SingleBank;
    project.lastUploadZone = 6;
    project.memoryBytes = 122000;
    project.maxFrames = 795;
    project.englishCaptions = 1;
    // This assertion makes sure the writes really grew the storage. Without it, ReleasesAllStorage
    // could pass with nothing written.
    ASSERT_GT(project.memoryInUse(), baselineMemory);
    project.resetProject();
  }

  Project project;
  std::size_t baselineMemory = 0;
};

TEST_F(ResetProject, EveryZoneBackToResetValues) {
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    EXPECT_TRUE(zoneIsAtResetValues(project, zone)) << "zone " << zone;
    const ZoneSettings& settings = project.zoneSettings(zone);
    // After a reset the settings are infinite looping, a count of 0, and moving on to the next
    // zone at the end.
    EXPECT_EQ(settings.loopMode, LoopMode::Infinite) << "zone " << zone;
    EXPECT_EQ(settings.loopCount, 0) << "zone " << zone;
    EXPECT_EQ(settings.endAction, EndAction::NextZone) << "zone " << zone;
  }
}

// The edited first default time and the initialised last one both survive the reset.
TEST_F(ResetProject, KeepsDefaultTimes) {
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    EXPECT_EQ(project.zoneSettings(zone).defaultTimes[0], (DefaultTime{5, DefaultTimeUnit::Seconds})) << "zone " << zone;
    EXPECT_EQ(project.zoneSettings(zone).defaultTimes[4], (DefaultTime{200, DefaultTimeUnit::Milliseconds}));
  }
}

// The reset does not touch these project-wide values set in SetUp.
TEST_F(ResetProject, KeepsWindowWideValues) {
  EXPECT_EQ(project.familyMode, FamilyMode::SingleBank);
  EXPECT_EQ(project.lastUploadZone, 6);
  EXPECT_EQ(project.memoryBytes, 122000);
  EXPECT_EQ(project.maxFrames, 795);
  EXPECT_EQ(project.englishCaptions, 1);
}

// Memory after the reset equals that of a fresh project, so every chunk written in SetUp has been
// freed.
TEST_F(ResetProject, ReleasesAllStorage) { EXPECT_EQ(project.memoryInUse(), baselineMemory); }

// withoutCleared is dirtied in every zone except the cleared one. Its memory use is what the
// cleared project must match afterwards.
TEST(ProjectLifecycle, ClearZoneTouchesOnlyThatZonesCellsAndTimes) {
  constexpr int kCleared = 3;
  Project project;
  Project withoutCleared;
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    dirtyZone(project, zone);
    if (zone != kCleared) dirtyZone(withoutCleared, zone);
  }
  project.clearZone(kCleared);

  EXPECT_TRUE(zoneIsAtResetValues(project, kCleared));
  // clearZone resets cells and hold times but leaves the zone's settings as they were.
  EXPECT_EQ(project.zoneSettings(kCleared).loopCount, 7) << "settings stay";
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    if (zone == kCleared) continue;
    EXPECT_EQ(project.cell(zone, 0, 0), 0x0000FF) << "zone " << zone;
    EXPECT_EQ(project.frameTime(zone, 0), (FrameTime{500, TimeUnit::Milliseconds})) << "zone " << zone;
  }
  EXPECT_EQ(project.memoryInUse(), withoutCleared.memoryInUse()) << "the cleared zone's storage is released";
}

// The frame capacity depends on family mode, zone and memory size. The lamp count stored in the
// pattern is bounded: 0 becomes 1, and 5000 becomes 1024.
TEST(ProjectLifecycle, ApplyFrameCapacityUsesProjectFamilyAndZone) {
  struct Case {
    FamilyMode mode;
    int zone;
    int memoryBytes;
    int lampCount;
    int maxFrames;
    int lamps;
  };
  const Case cases[] = {
      {FamilyMode::Standard, 0, 589824, 1024, 189, 1024},
      {FamilyMode::Standard, 0, 589824, 10, 17870, 10},
      {FamilyMode::SingleBank, 2, 589824, 1024, 401, 1024},
      {FamilyMode::SingleBank, 6, 122000, 50, 795, 50},
      {FamilyMode::SingleAlternate, 5, 67108864, 1, 401, 1},
      {FamilyMode::Standard, 0, 1229, 0, 198, 1},          // no lamps counts as one
      {FamilyMode::Standard, 0, 589824, 5000, 189, 1024},  // more lamps than the store has room for
  };
  for (const Case& c : cases) {
    Project project;
    project.familyMode = c.mode;
    project.memoryBytes = c.memoryBytes;
    // Each case starts from a new project, so capacities from earlier cases cannot carry over.
    project.applyFrameCapacity(c.lampCount, c.zone);
    EXPECT_EQ(project.maxFrames, c.maxFrames) << "lamps " << c.lampCount << " zone " << c.zone;
    EXPECT_EQ(project.pattern.lampCount, c.lamps) << "lamps " << c.lampCount;
  }
}

// In PortPairs mode zones 0 and 1 resolve to one settings record, so an edit through zone 1's
// index shows at zone 0. In the other two modes each zone has its own record.
TEST(ProjectLifecycle, ZoneSettingsEditedThroughSettingsIndex) {
  struct Case {
    FamilyMode mode;
    bool zone0SeesZone1Edit;
  };
  const Case cases[] = {{FamilyMode::PortPairs, true}, {FamilyMode::Standard, false}, {FamilyMode::SingleBank, false}};
  for (const Case& c : cases) {
    Project project;
    // resetProject first puts every loop mode at Infinite. Zone 0 can then read Once only through
    // a shared record.
    project.resetProject();
    project.familyMode = c.mode;
    project.zoneSettings(project.settingsIndexOf(1)).loopMode = LoopMode::Once;
    const int zone0LoopMode = project.zoneSettings(project.settingsIndexOf(0)).loopMode;
    EXPECT_EQ(zone0LoopMode, c.zone0SeesZone1Edit ? LoopMode::Once : LoopMode::Infinite) << "mode " << int(c.mode);
  }
}

// Changing familyMode on the same project changes the zone rules. In PortPairs, tab 1 with 2 gives
// zone 5, and zone 5 uses settings record 4.
TEST(ProjectLifecycle, RulesFollowTheProjectsFamilyMode) {
  Project project;
  project.familyMode = FamilyMode::SingleAlternate;
  EXPECT_TRUE(project.isSingleColourZone(6));
  EXPECT_FALSE(project.isSingleColourZone(8));
  project.familyMode = FamilyMode::PortPairs;
  EXPECT_EQ(project.zoneOfTab(1, 2), 5);
  EXPECT_EQ(project.settingsIndexOf(5), 4);
}

}  // namespace
}  // namespace hl
