#pragma once
// The project: for each of the kZoneSlots zones a table of cell colours, a
// table of frame times and a ZoneSettings record, plus the window-wide values
// all zones share. It is a plain data holder owned by the main window and used
// on the window's thread only.
//
// Index contract: zone 0..kZoneSlots-1, lamp 0..kStoreLamps-1, frame
// 0..kStoreFrames-1 (see limits.h). Callers clip their indexes to these
// limits before calling. A debug build asserts on an index
// outside them; a release build reads 0 (cells), kResetFrameTime (frame
// times) or an all-zero record (settings) and ignores the write, so a stray
// index never touches another entry.
//
// Storage is allocated only where something other than the reset value is
// written, so an unwritten cell reads 0 and an unwritten frame time value 1,
// unit Default (use default time 1) -- also before the first reset, where
// every other number of a fresh project is 0.
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "model/family_rules.h"
#include "model/limits.h"
#include "model/pattern_settings.h"
#include "model/sparse_table.h"
#include "model/types.h"

namespace hl {

// Told of every change of cells and frame times before it is made, with the
// range the change may touch (already clipped to the store). Zone settings
// are plain records handed out by reference and are not reported.
class ProjectChangeListener {
 public:
  virtual void cellsChanging(int zone, int lamp0, int lamp1, int frame0, int frame1) = 0;
  virtual void frameTimesChanging(int zone, int frame0, int frame1) = 0;
  // Lamps lamp0..lamp1 of frames frame0..frame1 about to move by one frame
  // (Project::shiftCells). A listener that keeps no moves sees it as a
  // change of the whole range.
  virtual void cellsShifting(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right) {
    (void)right;
    cellsChanging(zone, lamp0, lamp1, frame0, frame1);
  }

 protected:
  ~ProjectChangeListener() = default;
};

class Project {
 public:
  Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  static constexpr bool isZone(int zone) noexcept { return static_cast<unsigned>(zone) < unsigned{kZoneSlots}; }
  static constexpr bool isStoreFrame(int frame) noexcept {
    return static_cast<unsigned>(frame) < unsigned{kStoreFrames};
  }
  static constexpr bool cellInStore(int zone, int lamp, int frame) noexcept {
    return isZone(zone) && static_cast<unsigned>(lamp) < unsigned{kStoreLamps} && isStoreFrame(frame);
  }

  // Cells: one colour (or brightness) per lamp and frame.
  CellColor cell(int zone, int lamp, int frame) const noexcept;
  void setCell(int zone, int lamp, int frame, CellColor value);
  // Sets lamps lamp0..lamp1 of frames frame0..frame1 (inclusive) of one zone.
  // Same result as setCell on each cell: cells outside the store are
  // ignored (asserted in debug builds); an empty range does nothing.
  void fillCells(int zone, int lamp0, int lamp1, int frame0, int frame1, CellColor value);
  // Frames frame..frame+count-1 of one lamp, read into out or written from
  // in, for loops over long runs (the pattern image encoder and reader).
  // Same result as cell / setCell on each; a run leaving the store is
  // refused whole (asserted in debug builds), out then holding 0.
  void readCellRun(int zone, int lamp, int frame, int count, CellColor* out) const noexcept;
  void writeCellRun(int zone, int lamp, int frame, int count, const CellColor* in);
  // The highest frame below frameEnd (at most kStoreFrames) of one lamp
  // holding a non-zero cell, or -1; unwritten storage is skipped whole.
  int lastNonZeroFrame(int zone, int lamp, int frameEnd) const noexcept;
  // Moves frames frame0..frame1 of lamps lamp0..lamp1 by one frame, right
  // (opening a 0 cell at frame0, dropping frame1's cell) or left (dropping
  // frame0's cell, a 0 cell at frame1). A range outside the store is
  // refused whole (asserted in debug builds). Reported as one shift to the
  // listener, and not at all when every cell of the range is 0, since then
  // nothing moves.
  void shiftCells(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right);

  // Hold times, by frame. Either half may be written alone.
  FrameTime frameTime(int zone, int frame) const noexcept;
  void setFrameTime(int zone, int frame, std::int32_t value, std::int32_t unit);
  void setFrameTimeValue(int zone, int frame, std::int32_t value);
  void setFrameTimeUnit(int zone, int frame, std::int32_t unit);

  // Zone settings by settings index; pass settingsIndexOf(zone).
  ZoneSettings& zoneSettings(int index) noexcept;
  const ZoneSettings& zoneSettings(int index) const noexcept;

  // Family rules applied with this project's familyMode (family_rules.h).
  int settingsIndexOf(int zone) const noexcept { return hl::settingsIndexOf(familyMode, zone); }
  bool isSingleColourZone(int zone) const noexcept { return hl::isSingleColourZone(familyMode, zone); }
  int zoneOfTab(int tab, int pair) const noexcept { return hl::zoneOfTab(familyMode, tab, pair); }

  // Every zone: loop mode Infinite, loop count 0, end action NextZone, all
  // cells 0, all frame times kResetFrameTime; storage released. Default times
  // and window-wide values stay as they are.
  void resetProject();
  // Default times 1..5 of every zone to 1000, 800, 600, 400, 200 ms.
  void initDefaultTimes();
  // One zone's cells to 0 and frame times to kResetFrameTime, its storage
  // released; its settings stay.
  void clearZone(int zone);

  // Sets the pattern's lamp count, taken as 1..kMaxLampCount, and maxFrames
  // from frameCapacity(memoryBytes, lamps, familyMode, zone) for the zone
  // being edited.
  void applyFrameCapacity(int lampCount, int zone);

  // At most one listener; nullptr for none.
  void setChangeListener(ProjectChangeListener* listener) noexcept { listener_ = listener; }
  ProjectChangeListener* changeListener() const noexcept { return listener_; }

  // Heap bytes held by the cell and frame time storage.
  std::size_t memoryInUse() const noexcept { return cells_.bytesInUse() + frameTimes_.bytesInUse(); }

  // Window-wide values, set by the controller model profile, the zone tabs and
  // the settings file. Plain fields: the project keeps no rule about them.
  FamilyMode familyMode = FamilyMode::Standard;
  int memoryBytes = 0;
  int blockSize = 500;      // upload packet size until a profile or the controller
                            // says otherwise
  int lastUploadZone = 0;   // highest zone of an all-zones upload
  int maxFrames = 0;        // frames a full-colour zone can hold
  int englishCaptions = 0;  // 1: English wording of generated captions, 0: Chinese
  // The pattern's facts; applyFrameCapacity keeps its lamp count.
  PatternSettings pattern;

  // Bulk access for the pattern image encoder and reader, which move whole
  // zones: hold times of frames frame..frame+count-1 of one zone, read into out
  // or written from in. Same result as frameTime / setFrameTime on each, the
  // write reported as one change; a run leaving the store is refused whole
  // (asserted in debug builds), out then holding kResetFrameTime.
  void readFrameTimeRun(int zone, int frame, int count, FrameTime* out) const noexcept;
  void writeFrameTimeRun(int zone, int frame, int count, const FrameTime* in);

  // Writes runs of cells inside one rectangle of a zone, which was reported
  // to the listener as a whole when the writer was made: one report for a
  // zone read in thousands of runs. A run leaving the rectangle is refused
  // whole (asserted in debug builds). Valid while the project lives.
  class CellRectWriter {
   public:
    void writeRun(int lamp, int frame, int count, const CellColor* in);

   private:
    friend class Project;
    CellRectWriter(Project& project, int zone, int lamp0, int lamp1, int frame0, int frame1) noexcept
        : project_(&project), zone_(zone), lamp0_(lamp0), lamp1_(lamp1), frame0_(frame0), frame1_(frame1) {}
    Project* project_;
    int zone_, lamp0_, lamp1_, frame0_, frame1_;  // empty when lamp0 > lamp1
  };
  // A rectangle leaving the store gives a writer that refuses every run.
  CellRectWriter cellRectWriter(int zone, int lamp0, int lamp1, int frame0, int frame1);

 private:
  // Chunks of 512 frames: one lamp of a typical pattern fits in a few
  // chunks, and a single painted cell costs 2 KB.
  static constexpr int kChunkShift = 9;
  using CellTable = SparseTable<CellColor, kZoneSlots * kStoreLamps, kStoreFrames, kChunkShift>;
  using FrameTimeTable = SparseTable<FrameTime, kZoneSlots, kStoreFrames, kChunkShift>;

  static constexpr int cellLine(int zone, int lamp) noexcept { return zone * kStoreLamps + lamp; }
  static bool checkCell(int zone, int lamp, int frame) noexcept;
  static bool checkFrameTime(int zone, int frame) noexcept;
  void cellsChanging(int zone, int lamp0, int lamp1, int frame0, int frame1) {
    if (listener_) listener_->cellsChanging(zone, lamp0, lamp1, frame0, frame1);
  }
  void frameTimesChanging(int zone, int frame0, int frame1) {
    if (listener_) listener_->frameTimesChanging(zone, frame0, frame1);
  }

  CellTable cells_{0};
  FrameTimeTable frameTimes_{kResetFrameTime};
  ZoneSettings settings_[kZoneSlots] = {};
  ZoneSettings discardedSettings_ = {};  // handed out for an index outside 0..9
  ProjectChangeListener* listener_ = nullptr;
};

// Reads are inline: the grid paints and the encoder reads cell by cell.

inline bool Project::checkCell(int zone, int lamp, int frame) noexcept {
  const bool inside = cellInStore(zone, lamp, frame);
  assert(inside && "cell index outside the store");
  return inside;
}

inline bool Project::checkFrameTime(int zone, int frame) noexcept {
  const bool inside = isZone(zone) && isStoreFrame(frame);
  assert(inside && "frame time index outside the store");
  return inside;
}

inline CellColor Project::cell(int zone, int lamp, int frame) const noexcept {
  if (!checkCell(zone, lamp, frame)) [[unlikely]]
    return 0;
  return cells_.get(cellLine(zone, lamp), frame);
}

inline FrameTime Project::frameTime(int zone, int frame) const noexcept {
  if (!checkFrameTime(zone, frame)) [[unlikely]]
    return kResetFrameTime;
  return frameTimes_.get(zone, frame);
}

}  // namespace hl
