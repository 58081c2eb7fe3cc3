/*
 * Carries out the project's cell and frame-time writes, bulk runs and resets. Each change checks
 * its indexes and tells the listener the range it may touch before the sparse tables are written,
 * so the listener is told while the old contents are still in place. Ranges outside the store are
 * asserted and then refused or clipped, as each method says. Zone settings are handed out by
 * reference without a report.
 */
#include "model/project.h"

#include <algorithm>

namespace hl {

namespace {

// Used by initDefaultTimes: default time 1 is 1000 ms and default time 5 is 200 ms.
constexpr std::int32_t kInitialDefaultTimesMs[kDefaultTimeCount] = {1000, 800, 600, 400, 200};

}  // namespace

Project::Project() = default;

void Project::setCell(int zone, int lamp, int frame, CellColor value) {
  if (!checkCell(zone, lamp, frame)) return;
  cellsChanging(zone, lamp, lamp, frame, frame);
  cells_.set(cellLine(zone, lamp), frame, value);
}

void Project::fillCells(int zone, int lamp0, int lamp1, int frame0, int frame1, CellColor value) {
  // An empty range returns before any assert or report.
  if (lamp0 > lamp1 || frame0 > frame1) return;
  // Both corners inside means the whole rectangle is.
  const bool inside = cellInStore(zone, lamp0, frame0) && cellInStore(zone, lamp1, frame1);
  assert(inside && "cell range outside the store");
  // In a release build the range is clipped to the store, e.g. lamps -3..5 become 0..5. A zone
  // outside 0..9 has nothing to clip into.
  if (!inside) {
    if (!isZone(zone)) return;
    lamp0 = std::max(lamp0, 0);
    lamp1 = std::min(lamp1, kStoreLamps - 1);
    frame0 = std::max(frame0, 0);
    frame1 = std::min(frame1, kStoreFrames - 1);
    if (lamp0 > lamp1 || frame0 > frame1) return;
  }
  cellsChanging(zone, lamp0, lamp1, frame0, frame1);
  cells_.fill(cellLine(zone, lamp0), cellLine(zone, lamp1), frame0, frame1, value);
}

void Project::readCellRun(int zone, int lamp, int frame, int count, CellColor* out) const noexcept {
  if (count <= 0) return;
  // The run stays on one lamp, so checking its first and last frame covers every frame. A refused
  // run zero-fills out so the caller never reads unset values.
  if (!checkCell(zone, lamp, frame) || !checkCell(zone, lamp, frame + count - 1)) {
    std::fill_n(out, count, 0);
    return;
  }
  cells_.readRun(cellLine(zone, lamp), frame, count, out);
}

void Project::writeCellRun(int zone, int lamp, int frame, int count, const CellColor* in) {
  if (count <= 0) return;
  if (!checkCell(zone, lamp, frame) || !checkCell(zone, lamp, frame + count - 1)) return;
  cellsChanging(zone, lamp, lamp, frame, frame + count - 1);
  cells_.writeRun(cellLine(zone, lamp), frame, count, in);
}

void Project::shiftCells(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right) {
  if (lamp0 > lamp1 || frame0 > frame1) return;
  if (!checkCell(zone, lamp0, frame0) || !checkCell(zone, lamp1, frame1)) return;
  bool anyLit = false;
  // Stops at the first lamp with a non-zero cell in frame0..frame1 (an end of frame1 + 1 makes
  // frame1 count).
  for (int lamp = lamp0; lamp <= lamp1 && !anyLit; ++lamp) anyLit = lastNonZeroFrame(zone, lamp, frame1 + 1) >= frame0;
  if (!anyLit) return;
  if (listener_) listener_->cellsShifting(zone, lamp0, lamp1, frame0, frame1, right);
  for (int lamp = lamp0; lamp <= lamp1; ++lamp) cells_.shiftRun(cellLine(zone, lamp), frame0, frame1, right);
}

int Project::lastNonZeroFrame(int zone, int lamp, int frameEnd) const noexcept {
  if (!checkCell(zone, lamp, 0)) return -1;
  // Frame 0 is checked only to validate zone and lamp. A frameEnd past the store searches the
  // whole lamp.
  return cells_.lastNotFallback(cellLine(zone, lamp), std::min(frameEnd, kStoreFrames));
}

void Project::setFrameTime(int zone, int frame, std::int32_t value, std::int32_t unit) {
  if (!checkFrameTime(zone, frame)) return;
  frameTimesChanging(zone, frame, frame);
  frameTimes_.set(zone, frame, FrameTime{value, unit});
}

void Project::setFrameTimeValue(int zone, int frame, std::int32_t value) {
  if (!checkFrameTime(zone, frame)) return;
  frameTimesChanging(zone, frame, frame);
  // Keeps the stored unit; an unwritten frame reads the reset time, whose unit is Default.
  frameTimes_.set(zone, frame, FrameTime{value, frameTimes_.get(zone, frame).unit});
}

void Project::setFrameTimeUnit(int zone, int frame, std::int32_t unit) {
  if (!checkFrameTime(zone, frame)) return;
  frameTimesChanging(zone, frame, frame);
  frameTimes_.set(zone, frame, FrameTime{frameTimes_.get(zone, frame).value, unit});
}

ZoneSettings& Project::zoneSettings(int index) noexcept {
  const bool inside = isZone(index);
  assert(inside && "settings index outside 0..9");
  // Cleared on each stray call, so an earlier stray write never shows up in the next read.
  if (!inside) {
    // Writes through this reference land in a record nobody reads.
    discardedSettings_ = {};
    return discardedSettings_;
  }
  return settings_[index];
}

const ZoneSettings& Project::zoneSettings(int index) const noexcept {
  static const ZoneSettings kNoSettings{};
  const bool inside = isZone(index);
  assert(inside && "settings index outside 0..9");
  return inside ? settings_[index] : kNoSettings;
}

void Project::resetProject() {
  for (ZoneSettings& settings : settings_) {
    settings.loopMode = LoopMode::Infinite;
    settings.loopCount = 0;
    settings.endAction = EndAction::NextZone;
  }
  for (int zone = 0; zone < kZoneSlots; ++zone) {
    // Every zone's whole range is reported before clear() drops the storage.
    cellsChanging(zone, 0, kStoreLamps - 1, 0, kStoreFrames - 1);
    frameTimesChanging(zone, 0, kStoreFrames - 1);
  }
  cells_.clear();
  frameTimes_.clear();
}

void Project::initDefaultTimes() {
  for (ZoneSettings& settings : settings_) {
    for (int i = 0; i < kDefaultTimeCount; ++i)
      settings.defaultTimes[i] = DefaultTime{kInitialDefaultTimesMs[i], DefaultTimeUnit::Milliseconds};
  }
}

void Project::clearZone(int zone) {
  const bool inside = isZone(zone);
  assert(inside && "zone outside 0..9");
  if (!inside) return;
  cellsChanging(zone, 0, kStoreLamps - 1, 0, kStoreFrames - 1);
  frameTimesChanging(zone, 0, kStoreFrames - 1);
  cells_.clearLines(cellLine(zone, 0), cellLine(zone, kStoreLamps - 1));
  frameTimes_.clearLines(zone, zone);
}

void Project::readFrameTimeRun(int zone, int frame, int count, FrameTime* out) const noexcept {
  if (count <= 0) return;
  if (!checkFrameTime(zone, frame) || !checkFrameTime(zone, frame + count - 1)) {
    std::fill_n(out, count, kResetFrameTime);
    return;
  }
  frameTimes_.readRun(zone, frame, count, out);
}

void Project::writeFrameTimeRun(int zone, int frame, int count, const FrameTime* in) {
  if (count <= 0) return;
  if (!checkFrameTime(zone, frame) || !checkFrameTime(zone, frame + count - 1)) return;
  frameTimesChanging(zone, frame, frame + count - 1);
  frameTimes_.writeRun(zone, frame, count, in);
}

Project::CellRectWriter Project::cellRectWriter(int zone, int lamp0, int lamp1, int frame0, int frame1) {
  const bool empty = lamp0 > lamp1 || frame0 > frame1;
  // An empty range counts as inside so that it does not assert. The writer built from 0..-1
  // refuses every run, since no lamp is both at least 0 and at most -1.
  const bool inside = empty || (cellInStore(zone, lamp0, frame0) && cellInStore(zone, lamp1, frame1));
  assert(inside && "cell range outside the store");
  if (empty || !inside) return CellRectWriter(*this, zone, 0, -1, 0, -1);
  cellsChanging(zone, lamp0, lamp1, frame0, frame1);
  return CellRectWriter(*this, zone, lamp0, lamp1, frame0, frame1);
}

void Project::CellRectWriter::writeRun(int lamp, int frame, int count, const CellColor* in) {
  if (count <= 0) return;
  // The last test keeps the run's end inside: with frames 0..9, a run at frame 8 may hold 2 cells
  // but not 3.
  const bool inside = lamp >= lamp0_ && lamp <= lamp1_ && frame >= frame0_ && count <= frame1_ - frame + 1;
  assert(inside && "cell run outside the reported rectangle");
  if (!inside) return;
  project_->cells_.writeRun(cellLine(zone_, lamp), frame, count, in);
}

void Project::applyFrameCapacity(int lampCount, int zone) {
  // 0 becomes 1 and 2000 becomes 1024, so the capacity is worked out from the same count that is
  // stored.
  const int lamps = std::clamp(lampCount, 1, kMaxLampCount);
  maxFrames = frameCapacity(memoryBytes, lamps, familyMode, zone);
  pattern.lampCount = lamps;
}

}  // namespace hl
