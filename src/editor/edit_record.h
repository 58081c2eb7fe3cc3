#pragma once
// What one user action changed in the project: runs of cells and frame
// times with their values before and after, and the zone settings records
// before and after. Only what changed is kept, so the record of a cleared
// zone costs about the bytes of that zone's lit cells.
#include <cstddef>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/types.h"

namespace hl {

// Consecutive entries of one line of a table, frames frame..frame+count-1.
// A run may hold a few unchanged entries between changed ones, which is
// cheaper than starting a new run. before and after hold count values each,
// or one value when all count values are the same.
template <class T>
struct ChangedRun {
  int line = 0;  // cells: zone * kStoreLamps + lamp; frame times: the zone
  int frame = 0;
  int count = 0;
  std::vector<T> before, after;

  static T valueAt(const std::vector<T>& values, int i) { return values.size() == 1 ? values[0] : values[std::size_t(i)]; }
};

struct SettingsChange {
  int index = 0;  // settings index 0..9
  ZoneSettings before, after;
};

// Project::shiftCells over lamps lamp0..lamp1, frames frame0..frame1, with
// the cell of each lamp that the shift pushed out (lamp0 first).
struct CellShift {
  int zone = 0, lamp0 = 0, lamp1 = 0, frame0 = 0, frame1 = 0;
  bool right = true;
  std::vector<CellColor> dropped;
};

// The project after the action is the project before it with the shifts
// made in order, then the runs' after values written: a shift of a whole
// zone is kept as the shift and one frame, not as every cell it moved.
struct EditRecord {
  std::vector<CellShift> shifts;
  std::vector<ChangedRun<CellColor>> cells;
  std::vector<ChangedRun<FrameTime>> frameTimes;
  std::vector<SettingsChange> settings;

  bool empty() const noexcept { return shifts.empty() && cells.empty() && frameTimes.empty() && settings.empty(); }
  // Heap and object bytes the record keeps.
  std::size_t bytes() const noexcept;
  // Zones whose cells, frame times or settings the record changes, ascending;
  // a settings record counts for every zone that uses it.
  std::vector<int> zones(const Project& project) const;
};

enum class RecordSide { Before, After };

// Writes one side of the record into the project: Before undoes, After redoes.
void applyRecord(Project& project, const EditRecord& record, RecordSide side);

// Runs over before and after, two views of count entries starting at
// frame of line: changed entries, with gaps of at most maxGap unchanged
// entries kept inside one run. Appended to out.
template <class T>
void appendChangedRuns(int line, int frame, const std::vector<T>& before, const std::vector<T>& after,
                       std::vector<ChangedRun<T>>& out);

}  // namespace hl
