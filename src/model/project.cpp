#include "model/project.h"

#include <algorithm>

namespace hl {

namespace {

constexpr std::int32_t kInitialDefaultTimesMs[kDefaultTimeCount] = {1000, 800, 600, 400, 200};

}  // namespace

Project::Project() = default;

void Project::setCell(int zone, int row, int column, CellColor value) {
  if (!checkCell(zone, row, column)) return;
  cellsChanging(zone, row, row, column, column);
  cells_.set(cellLine(zone, row), column, value);
}

void Project::fillCells(int zone, int row0, int row1, int column0, int column1, CellColor value) {
  if (row0 > row1 || column0 > column1) return;
  // Both corners inside means the whole rectangle is.
  const bool inside = cellInStore(zone, row0, column0) && cellInStore(zone, row1, column1);
  assert(inside && "cell range outside the store");
  if (!inside) {
    if (!isZone(zone)) return;
    row0 = std::max(row0, 0);
    row1 = std::min(row1, kStoreRows - 1);
    column0 = std::max(column0, 0);
    column1 = std::min(column1, kStoreColumns - 1);
    if (row0 > row1 || column0 > column1) return;
  }
  cellsChanging(zone, row0, row1, column0, column1);
  cells_.fill(cellLine(zone, row0), cellLine(zone, row1), column0, column1, value);
}

void Project::readCellRun(int zone, int row, int column, int count, CellColor* out) const noexcept {
  if (count <= 0) return;
  if (!checkCell(zone, row, column) || !checkCell(zone, row, column + count - 1)) {
    std::fill_n(out, count, 0);
    return;
  }
  cells_.readRun(cellLine(zone, row), column, count, out);
}

void Project::writeCellRun(int zone, int row, int column, int count, const CellColor* in) {
  if (count <= 0) return;
  if (!checkCell(zone, row, column) || !checkCell(zone, row, column + count - 1)) return;
  cellsChanging(zone, row, row, column, column + count - 1);
  cells_.writeRun(cellLine(zone, row), column, count, in);
}

void Project::shiftCells(int zone, int row0, int row1, int column0, int column1, bool right) {
  if (row0 > row1 || column0 > column1) return;
  if (!checkCell(zone, row0, column0) || !checkCell(zone, row1, column1)) return;
  bool anyLit = false;
  for (int row = row0; row <= row1 && !anyLit; ++row) anyLit = lastNonZeroColumn(zone, row, column1 + 1) >= column0;
  if (!anyLit) return;
  if (listener_) listener_->cellsShifting(zone, row0, row1, column0, column1, right);
  for (int row = row0; row <= row1; ++row) cells_.shiftRun(cellLine(zone, row), column0, column1, right);
}

int Project::lastNonZeroColumn(int zone, int row, int columnEnd) const noexcept {
  if (!checkCell(zone, row, 0)) return -1;
  return cells_.lastNotFallback(cellLine(zone, row), std::min(columnEnd, kStoreColumns));
}

void Project::setFrameTime(int zone, int column, std::int32_t value, std::int32_t unit) {
  if (!checkFrameTime(zone, column)) return;
  frameTimesChanging(zone, column, column);
  frameTimes_.set(zone, column, FrameTime{value, unit});
}

void Project::setFrameTimeValue(int zone, int column, std::int32_t value) {
  if (!checkFrameTime(zone, column)) return;
  frameTimesChanging(zone, column, column);
  frameTimes_.set(zone, column, FrameTime{value, frameTimes_.get(zone, column).unit});
}

void Project::setFrameTimeUnit(int zone, int column, std::int32_t unit) {
  if (!checkFrameTime(zone, column)) return;
  frameTimesChanging(zone, column, column);
  frameTimes_.set(zone, column, FrameTime{frameTimes_.get(zone, column).value, unit});
}

ZoneSettings& Project::zoneSettings(int index) noexcept {
  const bool inside = isZone(index);
  assert(inside && "settings index outside 0..9");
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
    cellsChanging(zone, 0, kStoreRows - 1, 0, kStoreColumns - 1);
    frameTimesChanging(zone, 0, kStoreColumns - 1);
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
  cellsChanging(zone, 0, kStoreRows - 1, 0, kStoreColumns - 1);
  frameTimesChanging(zone, 0, kStoreColumns - 1);
  cells_.clearLines(cellLine(zone, 0), cellLine(zone, kStoreRows - 1));
  frameTimes_.clearLines(zone, zone);
}

void Project::readFrameTimeRun(int zone, int column, int count, FrameTime* out) const noexcept {
  if (count <= 0) return;
  if (!checkFrameTime(zone, column) || !checkFrameTime(zone, column + count - 1)) {
    std::fill_n(out, count, kResetFrameTime);
    return;
  }
  frameTimes_.readRun(zone, column, count, out);
}

void Project::writeFrameTimeRun(int zone, int column, int count, const FrameTime* in) {
  if (count <= 0) return;
  if (!checkFrameTime(zone, column) || !checkFrameTime(zone, column + count - 1)) return;
  frameTimesChanging(zone, column, column + count - 1);
  frameTimes_.writeRun(zone, column, count, in);
}

Project::CellRectWriter Project::cellRectWriter(int zone, int row0, int row1, int column0, int column1) {
  const bool empty = row0 > row1 || column0 > column1;
  const bool inside = empty || (cellInStore(zone, row0, column0) && cellInStore(zone, row1, column1));
  assert(inside && "cell range outside the store");
  if (empty || !inside) return CellRectWriter(*this, zone, 0, -1, 0, -1);
  cellsChanging(zone, row0, row1, column0, column1);
  return CellRectWriter(*this, zone, row0, row1, column0, column1);
}

void Project::CellRectWriter::writeRun(int row, int column, int count, const CellColor* in) {
  if (count <= 0) return;
  const bool inside = row >= row0_ && row <= row1_ && column >= column0_ && count <= column1_ - column + 1;
  assert(inside && "cell run outside the reported rectangle");
  if (!inside) return;
  project_->cells_.writeRun(cellLine(zone_, row), column, count, in);
}

void Project::applyFrameCapacity(int lampCount) {
  const int lamps = std::clamp(lampCount, 1, kMaxLampCount);
  frameColumns = frameCapacity(memoryBytes, lamps, familyMode, currentZone);
  gridRows = lamps + kFirstChannelRow;
  pattern.lampCount = lamps;
}

}  // namespace hl
