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

// Consecutive entries of one line of a table, columns column..column+count-1.
// A run may hold a few unchanged entries between changed ones, which is
// cheaper than starting a new run. before and after hold count values each,
// or one value when all count values are the same.
template <class T>
struct ChangedRun {
  int line = 0;  // cells: zone * kStoreRows + row; frame times: the zone
  int column = 0;
  int count = 0;
  std::vector<T> before, after;

  static T valueAt(const std::vector<T>& values, int i) { return values.size() == 1 ? values[0] : values[std::size_t(i)]; }
};

struct SettingsChange {
  int index = 0;  // settings index 0..9
  ZoneSettings before, after;
};

// Project::shiftCells over rows row0..row1, columns column0..column1, with
// the cell of each row that the shift pushed out (row0 first).
struct CellShift {
  int zone = 0, row0 = 0, row1 = 0, column0 = 0, column1 = 0;
  bool right = true;
  std::vector<CellColor> dropped;
};

// The project after the action is the project before it with the shifts
// made in order, then the runs' after values written: a shift of a whole
// zone is kept as the shift and one column, not as every cell it moved.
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
// column of line: changed entries, with gaps of at most maxGap unchanged
// entries kept inside one run. Appended to out.
template <class T>
void appendChangedRuns(int line, int column, const std::vector<T>& before, const std::vector<T>& after,
                       std::vector<ChangedRun<T>>& out);

}  // namespace hl
