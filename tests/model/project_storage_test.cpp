// Cells and hold times: reading back what was written across chunk and lamp
// borders, bulk fills, storage use and indexes outside the store.
#include "model/project.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <tuple>

namespace hl {
namespace {

constexpr int kLastLamp = kStoreLamps - 1;
constexpr int kLastFrame = kStoreFrames - 1;

// The defaulted three-way comparison orders cells by zone, then lamp, then frame, which lets Cell
// key the std::map of written values.
struct Cell {
  int zone, lamp, frame;
  auto operator<=>(const Cell&) const = default;
};

// The cells around c, c included, that lie in the store.
std::vector<Cell> neighbourhood(Cell c) {
  // This returns up to 27 positions, with zone, lamp and frame each moved by -1, 0 or +1.
  // Positions outside the store are dropped, so the corner cell {0, 0, 0} yields 8.
  std::vector<Cell> cells;
  for (int dz = -1; dz <= 1; ++dz)
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const Cell n{c.zone + dz, c.lamp + dr, c.frame + dc};
        if (Project::cellInStore(n.zone, n.lamp, n.frame)) cells.push_back(n);
      }
  return cells;
}

class ProjectStorage : public testing::Test {
 protected:
  Project project;
  // Members initialise in declaration order, so this is read right after the project is built and
  // gives the footprint of an empty store.
  const std::size_t emptyMemory = project.memoryInUse();
};

// Every neighbour of a written cell that was not itself written must read 0. This shows that no
// write spills into a nearby frame, lamp or zone.
TEST_F(ProjectStorage, CellsReadBackAcrossChunkLampAndZoneBorders) {
  // Positions at the edges of the 512-frame chunks, of lamps and of zones,
  // with values that would show truncation or sign loss.
  const std::map<Cell, CellColor> written = {
      {{0, 0, 0}, 1},           {{0, 0, 511}, 2},         {{0, 0, 512}, 3},         {{0, 1, 0}, 4},
      {{1, 0, 0}, 0x00FF0000},  {{4, 500, 20479}, -1},    {{4, 500, 20480}, INT_MIN}, {{5, 0, 0}, INT_MAX},
      {{9, kLastLamp, kLastFrame}, 0x00ABCDEF}, {{9, kLastLamp - 1, kLastFrame}, 6},
  };
  // Each position is written once. Keys that were not written are what the checks below expect to
  // read 0.
  for (const auto& [c, value] : written) project.setCell(c.zone, c.lamp, c.frame, value);

  for (const auto& entry : written) {
    for (const Cell& n : neighbourhood(entry.first)) {
      const auto found = written.find(n);
      // A position missing from the map was never written, so it must read the fallback 0.
      const CellColor expected = found == written.end() ? 0 : found->second;
      EXPECT_EQ(project.cell(n.zone, n.lamp, n.frame), expected) << n.zone << "," << n.lamp << "," << n.frame;
    }
  }
}

// Writing the reset values (cell 0, hold time kResetFrameTime, unit Default) to storage never
// written must not allocate anything. The single non-zero cell that follows must allocate.
TEST_F(ProjectStorage, WritingResetValuesToUnwrittenStorageAllocatesNothing) {
  project.setCell(2, 0, 0, 0);
  project.fillCells(2, 0, kLastLamp, 0, kLastFrame, 0);
  project.setFrameTime(2, 0, kResetFrameTime.value, kResetFrameTime.unit);
  project.setFrameTimeUnit(2, 1, TimeUnit::Default);
  EXPECT_EQ(project.memoryInUse(), emptyMemory);

  project.setCell(2, 0, 0, 9);
  EXPECT_GT(project.memoryInUse(), emptyMemory);
}

// A hold time's value and unit can be set on their own. Setting only the unit keeps the unwritten
// value 1, and setting only the value keeps the unit that was set.
TEST_F(ProjectStorage, FrameTimeHalvesWrittenAlone) {
  project.setFrameTimeUnit(0, 0, TimeUnit::Seconds);
  EXPECT_EQ(project.frameTime(0, 0), (FrameTime{1, TimeUnit::Seconds})) << "value of an unwritten entry is 1";

  project.setFrameTimeValue(0, 0, 250);
  EXPECT_EQ(project.frameTime(0, 0), (FrameTime{250, TimeUnit::Seconds}));

  // At frame 598 a full write is followed by a value write and then a unit write. The last call of
  // each kind wins.
  project.setFrameTime(0, 598, 40, TimeUnit::Minutes);
  project.setFrameTimeValue(0, 598, 7);
  project.setFrameTimeUnit(0, 598, TimeUnit::Milliseconds);
  EXPECT_EQ(project.frameTime(0, 598), (FrameTime{7, TimeUnit::Milliseconds}));

  // Neighbouring frames, and the same frames in zone 1, stay at the reset value. This shows that
  // each half-write touches only its own entry.
  for (const auto& [zone, frame] : {std::pair{0, 1}, {0, 599}, {1, 0}, {1, 598}})
    EXPECT_EQ(project.frameTime(zone, frame), kResetFrameTime) << zone << "," << frame;
}

// Negative values and the Default unit are stored as given. Zone 8's last frame checks that the
// write at zone 9's first frame did not land next to it.
TEST_F(ProjectStorage, FrameTimesAtBothEndsOfTheTable) {
  project.setFrameTime(9, kLastFrame, 5, TimeUnit::Default);
  project.setFrameTime(9, 0, -3, TimeUnit::Minutes);
  EXPECT_EQ(project.frameTime(9, kLastFrame), (FrameTime{5, TimeUnit::Default}));
  EXPECT_EQ(project.frameTime(9, 0), (FrameTime{-3, TimeUnit::Minutes}));
  EXPECT_EQ(project.frameTime(8, kLastFrame), kResetFrameTime);
}

// The lamp and frame bounds are inclusive and lie in a single zone.
struct Rect {
  int zone, lamp0, lamp1, frame0, frame1;
  bool contains(int zone_, int lamp, int frame) const {
    return zone_ == zone && lamp >= lamp0 && lamp <= lamp1 && frame >= frame0 && frame <= frame1;
  }
};

// Every cell in the rectangle plus a margin of one holds value inside, 0 outside.
void expectOnlyRectFilled(const Project& project, const Rect& r, CellColor value) {
  // The scan covers the rectangle grown by one in every direction and skips positions outside the
  // store. Every mismatch is counted, but only the first five are reported.
  int mismatches = 0;
  for (int zone = r.zone - 1; zone <= r.zone + 1; ++zone)
    for (int lamp = r.lamp0 - 1; lamp <= r.lamp1 + 1; ++lamp)
      for (int frame = r.frame0 - 1; frame <= r.frame1 + 1; ++frame) {
        if (!Project::cellInStore(zone, lamp, frame)) continue;
        const CellColor expected = r.contains(zone, lamp, frame) ? value : 0;
        if (project.cell(zone, lamp, frame) != expected && ++mismatches <= 5)
          ADD_FAILURE() << "cell " << zone << "," << lamp << "," << frame << " is " << project.cell(zone, lamp, frame);
      }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(ProjectStorage, FillCellsCoversExactlyTheRectangle) {
  const Rect cases[] = {
      {2, 3, 5, 500, 1100},                   // three chunks, partial at both ends
      {0, 0, kLastLamp, 511, 512},            // one frame each side of a chunk border, every lamp
      {9, kLastLamp, kLastLamp, 20000, kLastFrame},  // up to the end of the last, short chunk
      {5, 7, 7, 1024, 1535},                  // exactly one chunk
      {1, 4, 4, 9, 9},                        // one cell
  };
  for (const Rect& r : cases) {
    // Each rectangle uses its own fresh project, so the fills cannot overlap.
    Project fresh;
    fresh.fillCells(r.zone, r.lamp0, r.lamp1, r.frame0, r.frame1, 0x00123456);
    SCOPED_TRACE(testing::Message() << "zone " << r.zone << " lamps " << r.lamp0 << ".." << r.lamp1 << " frames "
                                    << r.frame0 << ".." << r.frame1);
    expectOnlyRectFilled(fresh, r, 0x00123456);
  }
}

// Lamps 10 to 20 are filled over frames 0 to 2047, four whole chunks per lamp, and then an inner
// block is cleared. The checks cover the block's edges, 100 and 1500, and the untouched 99 and
// 1501.
TEST_F(ProjectStorage, FillingWithZeroClearsAndReleasesWholeChunks) {
  project.fillCells(3, 10, 20, 0, 2047, 7);
  project.setCell(3, 15, kLastFrame, 7);  // in the last, shorter chunk of its lamp
  project.fillCells(3, 12, 18, 100, 1500, 0);
  for (int lamp : {10, 12, 18, 20})
    for (int frame : {0, 99, 100, 1500, 1501, 2047}) {
      const bool cleared = lamp >= 12 && lamp <= 18 && frame >= 100 && frame <= 1500;
      EXPECT_EQ(project.cell(3, lamp, frame), cleared ? 0 : 7) << lamp << "," << frame;
    }

  // Zeroing the whole zone must free every chunk, including lamp 15's last, shorter chunk, which
  // brings memory back to empty.
  project.fillCells(3, 0, kLastLamp, 0, kLastFrame, 0);
  EXPECT_EQ(project.memoryInUse(), emptyMemory);
}

// A range whose first index is above its last, in lamps (5 to 4) or in frames (10 to 2), fills
// nothing and allocates nothing.
TEST_F(ProjectStorage, EmptyFillRangeDoesNothing) {
  project.fillCells(0, 5, 4, 2, 10, 1);
  project.fillCells(0, 4, 5, 10, 2, 1);
  EXPECT_EQ(project.memoryInUse(), emptyMemory);
}

// A debug build stops at the assertion; a release build must ignore the call.
#ifdef NDEBUG
#define EXPECT_REJECTED(statement) statement
#else
// The death test passes only if the assertion's output contains "outside".
#define EXPECT_REJECTED(statement) EXPECT_DEATH(statement, "outside")
#endif

TEST_F(ProjectStorage, CellIndexesOutsideTheStoreAreRejected) {
  // Lamps and frames just past the store would alias a neighbouring lamp or
  // zone in a flat layout; 20992 is past the last chunk of a lamp.
  const Cell outside[] = {{-1, 0, 0},           {kZoneSlots, 0, 0}, {0, -1, 0}, {0, kStoreLamps, 0},
                          {9, kStoreLamps, 0},  {0, 0, -1},         {0, 0, kStoreFrames}, {0, 0, 20992}};
  for (const Cell& c : outside) {
    SCOPED_TRACE(testing::Message() << c.zone << "," << c.lamp << "," << c.frame);
    EXPECT_REJECTED(project.setCell(c.zone, c.lamp, c.frame, 42));
    // read starts at -1, so in a release build the check below sees the value the outside read
    // actually returned.
    [[maybe_unused]] CellColor read = -1;
    EXPECT_REJECTED(read = project.cell(c.zone, c.lamp, c.frame));
#ifdef NDEBUG
    EXPECT_EQ(read, 0);
#endif
  }
  // No outside write, in either build, may leave a chunk allocated.
  EXPECT_EQ(project.memoryInUse(), emptyMemory) << "nothing was written anywhere";
}

// In a release build, a fill that runs past the last lamp and frame is cut to the 2-by-2 corner
// inside the store. A fill in a zone past the last writes nothing.
TEST_F(ProjectStorage, FillPartlyOutsideTheStoreWritesOnlyTheInsidePart) {
  EXPECT_REJECTED(project.fillCells(4, kLastLamp - 1, kStoreLamps + 1, kLastFrame - 1, kStoreFrames + 600, 5));
  EXPECT_REJECTED(project.fillCells(kZoneSlots, 0, 3, 0, 3, 5));
#ifdef NDEBUG
  expectOnlyRectFilled(project, Rect{4, kLastLamp - 1, kLastLamp, kLastFrame - 1, kLastFrame}, 5);
  // Where the overflowing lamps and frames would land in a flat layout.
  for (const auto& [zone, lamp, frame] :
       {std::tuple{4, kLastLamp, 0}, {5, 0, 0}, {5, 0, kLastFrame - 1}, {5, 0, kLastFrame}})
    EXPECT_EQ(project.cell(zone, lamp, frame), 0) << zone << "," << lamp << "," << frame;
#else
  // In a debug build the death tests run their statements in a child process, so this project
  // never sees the fills.
  EXPECT_EQ(project.memoryInUse(), emptyMemory);
#endif
}

TEST_F(ProjectStorage, FrameTimeIndexesOutsideTheTableAreRejected) {
  const std::pair<int, int> outside[] = {{-1, 0}, {kZoneSlots, 0}, {0, -1}, {0, kStoreFrames}, {9, 20992}};
  for (const auto& [zone, frame] : outside) {
    SCOPED_TRACE(testing::Message() << zone << "," << frame);
    EXPECT_REJECTED(project.setFrameTime(zone, frame, 9, TimeUnit::Seconds));
    EXPECT_REJECTED(project.setFrameTimeValue(zone, frame, 9));
    EXPECT_REJECTED(project.setFrameTimeUnit(zone, frame, TimeUnit::Minutes));
    // In a release build an outside read must give kResetFrameTime, the same as an unwritten
    // entry.
    [[maybe_unused]] FrameTime read{};
    EXPECT_REJECTED(read = project.frameTime(zone, frame));
#ifdef NDEBUG
    EXPECT_EQ(read, kResetFrameTime);
#endif
  }
  EXPECT_EQ(project.memoryInUse(), emptyMemory);
}

// Edits through an outside settings index must leave every real zone's record at its reset values.
TEST_F(ProjectStorage, SettingsIndexOutsideTheRecordsIsRejected) {
  project.resetProject();
  EXPECT_REJECTED(project.zoneSettings(kZoneSlots).loopMode = LoopMode::Once);
  EXPECT_REJECTED(project.zoneSettings(-1).loopCount = 9);
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    EXPECT_EQ(project.zoneSettings(zone).loopMode, LoopMode::Infinite) << "zone " << zone;
    EXPECT_EQ(project.zoneSettings(zone).loopCount, 0) << "zone " << zone;
  }
#ifdef NDEBUG
  EXPECT_EQ(project.zoneSettings(kZoneSlots).loopMode, 0) << "an outside index reads an all-zero record";
#endif
}

}  // namespace
}  // namespace hl
