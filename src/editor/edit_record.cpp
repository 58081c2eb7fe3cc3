/*
 * Builds and replays edit records. appendChangedRuns compares the two views of a line and cuts the
 * differences into runs, and packed stores each side of a run as one value when all of its values
 * match. applyRecord writes one side of a record back through the project's setters, ordering
 * shifts against cell runs so that the Before side unwinds the After side. bytes() and zones()
 * report a record's cost and the zones it touches.
 */
#include "editor/edit_record.h"

#include <algorithm>
#include <set>

#include "model/limits.h"

namespace hl {
namespace {

// Unchanged entries a run may carry rather than start a new run: a run's own
// cost is about that of eight stored values.
constexpr std::size_t kMaxGap = 8;

template <class T>
std::vector<T> packed(typename std::vector<T>::const_iterator first, typename std::vector<T>::const_iterator last) {
  // first must differ from last, as *first is read; a run of 100 frames that all held 0 before is
  // stored as the single value 0.
  if (std::all_of(first, last, [&](const T& v) { return v == *first; })) return {*first};
  return {first, last};
}

template <class T>
std::size_t runBytes(const std::vector<ChangedRun<T>>& runs) {
  // Capacity rather than size, so room a vector reserved but does not use is counted too.
  std::size_t total = runs.capacity() * sizeof(ChangedRun<T>);
  for (const ChangedRun<T>& run : runs) total += (run.before.capacity() + run.after.capacity()) * sizeof(T);
  return total;
}

void writeCells(Project& project, const ChangedRun<CellColor>& run, const std::vector<CellColor>& values) {
  const int zone = run.line / kStoreLamps;
  const int lamp = run.line % kStoreLamps;
  // A packed side is one value and is written as a single fill over frames frame..frame + count -
  // 1.
  if (values.size() == 1)
    project.fillCells(zone, lamp, lamp, run.frame, run.frame + run.count - 1, values[0]);
  else
    project.writeCellRun(zone, lamp, run.frame, run.count, values.data());
}

void writeFrameTimes(Project& project, const ChangedRun<FrameTime>& run, const std::vector<FrameTime>& values) {
  for (int i = 0; i < run.count; ++i) {
    // valueAt gives the one stored value for every frame when the side is packed.
    const FrameTime t = ChangedRun<FrameTime>::valueAt(values, i);
    project.setFrameTime(run.line, run.frame + i, t.value, t.unit);
  }
}

// Makes a kept shift again (redo), or takes it back and puts its dropped
// frame back in place (undo).
void applyShift(Project& project, const CellShift& shift, RecordSide side) {
  // Redo makes the shift exactly as it was first made.
  if (side == RecordSide::After) {
    project.shiftCells(shift.zone, shift.lamp0, shift.lamp1, shift.frame0, shift.frame1, shift.right);
    return;
  }
  // Undo shifts the other way. The frame at the end the original shift pushed out of (frame1 for a
  // right shift, frame0 for a left one) then gets each lamp's dropped cell back; a zero is not
  // written and keeps what the reverse shift left there.
  project.shiftCells(shift.zone, shift.lamp0, shift.lamp1, shift.frame0, shift.frame1, !shift.right);
  const int droppedFrame = shift.right ? shift.frame1 : shift.frame0;
  for (int lamp = shift.lamp0; lamp <= shift.lamp1; ++lamp) {
    const CellColor value = shift.dropped[std::size_t(lamp - shift.lamp0)];
    if (value != 0) project.setCell(shift.zone, lamp, droppedFrame, value);
  }
}

}  // namespace

template <class T>
void appendChangedRuns(int line, int frame, const std::vector<T>& before, const std::vector<T>& after,
                       std::vector<ChangedRun<T>>& out) {
  // Only the entries both views have are compared.
  const std::size_t n = std::min(before.size(), after.size());
  std::size_t i = 0;
  while (i < n) {
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    const std::size_t first = i;
    std::size_t last = i;
    // j - last <= kMaxGap + 1 lets at most kMaxGap unchanged entries sit between two changes of
    // one run: changes at 0 and 9 (8 between) form one run of 10, while changes at 0 and 10 give
    // two runs.
    for (std::size_t j = i + 1; j < n && j - last <= kMaxGap + 1; ++j)
      if (!(before[j] == after[j])) last = j;
    ChangedRun<T> run;
    run.line = line;
    run.frame = frame + int(first);
    run.count = int(last - first + 1);
    run.before = packed<T>(before.begin() + std::ptrdiff_t(first), before.begin() + std::ptrdiff_t(last + 1));
    run.after = packed<T>(after.begin() + std::ptrdiff_t(first), after.begin() + std::ptrdiff_t(last + 1));
    out.push_back(std::move(run));
    // Scanning resumes after the run's last changed entry, so runs never overlap.
    i = last + 1;
  }
}

// The template is defined only in this file, so these two instantiations are the only ones other
// files can link to.
template void appendChangedRuns(int, int, const std::vector<CellColor>&, const std::vector<CellColor>&,
                                std::vector<ChangedRun<CellColor>>&);
template void appendChangedRuns(int, int, const std::vector<FrameTime>&, const std::vector<FrameTime>&,
                                std::vector<ChangedRun<FrameTime>>&);

std::size_t EditRecord::bytes() const noexcept {
  std::size_t shiftBytes = shifts.capacity() * sizeof(CellShift);
  for (const CellShift& shift : shifts) shiftBytes += shift.dropped.capacity() * sizeof(CellColor);
  // The record object itself counts too, so even an empty record has a nonzero cost.
  return sizeof(EditRecord) + shiftBytes + runBytes(cells) + runBytes(frameTimes) + settings.capacity() * sizeof(SettingsChange);
}

std::vector<int> EditRecord::zones(const Project& project) const {
  std::set<int> found;
  for (const CellShift& shift : shifts) found.insert(shift.zone);
  // Cell runs give their zone through the line number; frame time runs are keyed by the zone
  // directly.
  for (const auto& run : cells) found.insert(run.line / kStoreLamps);
  for (const auto& run : frameTimes) found.insert(run.line);
  // Each settings change counts for every zone whose current settings index equals its index.
  for (const SettingsChange& change : settings)
    for (int zone = 0; zone < kZoneSlots; ++zone)
      if (project.settingsIndexOf(zone) == change.index) found.insert(zone);
  // The set leaves each zone once, in ascending order.
  return {found.begin(), found.end()};
}

void applyRecord(Project& project, const EditRecord& record, RecordSide side) {
  const bool before = side == RecordSide::Before;
  // Redo makes the shifts first and then writes the after values, as the record was built. Undo
  // writes the before values first, undoing the writes made after the shifts, then takes the
  // shifts back from last to first.
  if (!before)
    for (const CellShift& shift : record.shifts) applyShift(project, shift, side);
  for (const auto& run : record.cells) writeCells(project, run, before ? run.before : run.after);
  if (before)
    for (auto shift = record.shifts.rbegin(); shift != record.shifts.rend(); ++shift) applyShift(project, *shift, side);
  for (const auto& run : record.frameTimes) writeFrameTimes(project, run, before ? run.before : run.after);
  // Settings are replaced whole, by index.
  for (const SettingsChange& change : record.settings)
    project.zoneSettings(change.index) = before ? change.before : change.after;
}

}  // namespace hl
