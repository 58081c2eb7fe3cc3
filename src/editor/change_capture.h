#pragma once
// Listens to the project while one user action runs and keeps the values
// each change is about to overwrite, the first time a piece of a table is
// touched. finish() then compares them with the project as the action left
// it, so the record holds only what really changed, whatever path changed it.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "editor/edit_record.h"
#include "model/limits.h"
#include "model/project.h"

namespace hl {

// The values of one table before their first change, kept a chunk of
// frames at a time; chunks that held only the table's fallback value are
// marked as seen without being copied.
template <class T>
class FirstValues {
 public:
  static constexpr int kChunkShift = 9;
  static constexpr int kChunkFrames = 1 << kChunkShift;
  static constexpr int kChunks = (kStoreFrames + kChunkFrames - 1) / kChunkFrames;
  static_assert(kChunks <= 64, "a line's chunks are marked in one 64-bit word");

  // Source: T fallback; read(line, frame, count, T* out); isFallback(line,
  // frame0, frame1).
  template <class Source>
  void keep(const Source& source, int line, int frame0, int frame1);
  template <class Source>
  void appendRuns(const Source& source, std::vector<ChangedRun<T>>& out) const;
  bool empty() const noexcept { return lines_.empty(); }

 private:
  struct Line {
    std::uint64_t seen = 0;
    std::map<int, std::vector<T>> saved;  // by chunk
  };
  static int chunkWidth(int chunk) noexcept;

  std::map<int, Line> lines_;
  // The chunk of the last single-chunk change: painting repeats it.
  int lastLine_ = -1, lastChunk_ = -1;
};

class ChangeCapture final : public ProjectChangeListener {
 public:
  explicit ChangeCapture(const Project& project);

  void cellsChanging(int zone, int lamp0, int lamp1, int frame0, int frame1) override;
  void frameTimesChanging(int zone, int frame0, int frame1) override;
  // Kept as a shift while no cell has changed yet in this action; after a
  // change, cells and moves could not be told apart in order, so the range
  // is kept as changed cells.
  void cellsShifting(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right) override;

  // What changed between construction and now.
  EditRecord finish() const;

 private:
  const Project& project_;
  std::array<ZoneSettings, kZoneSlots> settingsBefore_;
  std::vector<CellShift> shifts_;
  FirstValues<CellColor> cells_;
  FirstValues<FrameTime> frameTimes_;
};

}  // namespace hl
