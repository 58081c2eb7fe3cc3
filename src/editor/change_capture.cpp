#include "editor/change_capture.h"

#include <algorithm>

namespace hl {
namespace {

struct CellSource {
  const Project& project;
  static constexpr CellColor fallback = 0;
  static int zone(int line) { return line / kStoreRows; }
  static int row(int line) { return line % kStoreRows; }
  void read(int line, int column, int count, CellColor* out) const {
    project.readCellRun(zone(line), row(line), column, count, out);
  }
  bool isFallback(int line, int column0, int column1) const {
    return project.lastNonZeroColumn(zone(line), row(line), column1 + 1) < column0;
  }
};

struct FrameTimeSource {
  const Project& project;
  static constexpr FrameTime fallback = kResetFrameTime;
  void read(int zone, int column, int count, FrameTime* out) const {
    for (int i = 0; i < count; ++i) out[i] = project.frameTime(zone, column + i);
  }
  bool isFallback(int zone, int column0, int column1) const {
    for (int column = column0; column <= column1; ++column)
      if (!(project.frameTime(zone, column) == kResetFrameTime)) return false;
    return true;
  }
};

std::uint64_t chunkMask(int first, int last) {
  const std::uint64_t upToLast = last >= 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
  return upToLast & ~((std::uint64_t{1} << first) - 1);
}

}  // namespace

template <class T>
int FirstValues<T>::chunkWidth(int chunk) noexcept {
  return std::min(kChunkColumns, kStoreColumns - chunk * kChunkColumns);
}

template <class T>
template <class Source>
void FirstValues<T>::keep(const Source& source, int line, int column0, int column1) {
  const int first = column0 >> kChunkShift;
  const int last = column1 >> kChunkShift;
  if (line == lastLine_ && first == last && first == lastChunk_) return;
  lastLine_ = line;
  lastChunk_ = first == last ? first : -1;
  Line& kept = lines_[line];
  const std::uint64_t wanted = chunkMask(first, last) & ~kept.seen;
  if (wanted == 0) return;
  kept.seen |= wanted;
  const int lastColumn = last * kChunkColumns + chunkWidth(last) - 1;
  if (source.isFallback(line, first * kChunkColumns, lastColumn)) return;  // an empty stretch: nothing to copy
  for (int chunk = first; chunk <= last; ++chunk) {
    if (!(wanted >> chunk & 1)) continue;
    const int start = chunk * kChunkColumns;
    const int width = chunkWidth(chunk);
    if (source.isFallback(line, start, start + width - 1)) continue;
    std::vector<T> values(static_cast<std::size_t>(width));
    source.read(line, start, width, values.data());
    kept.saved.emplace(chunk, std::move(values));
  }
}

template <class T>
template <class Source>
void FirstValues<T>::appendRuns(const Source& source, std::vector<ChangedRun<T>>& out) const {
  std::vector<T> before, after;
  for (const auto& [line, kept] : lines_) {
    // Each stretch of consecutive seen chunks is compared as one piece, so
    // a run may cross a chunk border.
    for (int chunk = 0; chunk < kChunks;) {
      if (!(kept.seen >> chunk & 1)) {
        ++chunk;
        continue;
      }
      const int first = chunk;
      while (chunk < kChunks && (kept.seen >> chunk & 1)) ++chunk;
      const int start = first * kChunkColumns;
      const int end = (chunk - 1) * kChunkColumns + chunkWidth(chunk - 1);  // one past the stretch
      const auto savedFirst = kept.saved.lower_bound(first);
      const bool savedNothing = savedFirst == kept.saved.end() || savedFirst->first >= chunk;
      if (savedNothing && source.isFallback(line, start, end - 1)) continue;  // empty before and after
      before.clear();
      for (int c = first; c < chunk; ++c) {
        const auto saved = kept.saved.find(c);
        if (saved != kept.saved.end()) before.insert(before.end(), saved->second.begin(), saved->second.end());
        else before.insert(before.end(), std::size_t(chunkWidth(c)), Source::fallback);
      }
      after.resize(before.size());
      source.read(line, start, int(after.size()), after.data());
      appendChangedRuns(line, start, before, after, out);
    }
  }
}

ChangeCapture::ChangeCapture(const Project& project) : project_(project) {
  for (int i = 0; i < kZoneSlots; ++i) settingsBefore_[std::size_t(i)] = project.zoneSettings(i);
}

void ChangeCapture::cellsChanging(int zone, int row0, int row1, int column0, int column1) {
  const CellSource source{project_};
  for (int row = row0; row <= row1; ++row) cells_.keep(source, zone * kStoreRows + row, column0, column1);
}

void ChangeCapture::cellsShifting(int zone, int row0, int row1, int column0, int column1, bool right) {
  if (!cells_.empty()) {
    cellsChanging(zone, row0, row1, column0, column1);
    return;
  }
  CellShift shift{zone, row0, row1, column0, column1, right, {}};
  const int droppedColumn = right ? column1 : column0;
  shift.dropped.reserve(std::size_t(row1 - row0 + 1));
  for (int row = row0; row <= row1; ++row) shift.dropped.push_back(project_.cell(zone, row, droppedColumn));
  shifts_.push_back(std::move(shift));
}

void ChangeCapture::frameTimesChanging(int zone, int column0, int column1) {
  frameTimes_.keep(FrameTimeSource{project_}, zone, column0, column1);
}

EditRecord ChangeCapture::finish() const {
  EditRecord record;
  record.shifts = shifts_;
  cells_.appendRuns(CellSource{project_}, record.cells);
  frameTimes_.appendRuns(FrameTimeSource{project_}, record.frameTimes);
  for (int i = 0; i < kZoneSlots; ++i) {
    const ZoneSettings& now = project_.zoneSettings(i);
    if (!(now == settingsBefore_[std::size_t(i)])) record.settings.push_back({i, settingsBefore_[std::size_t(i)], now});
  }
  record.cells.shrink_to_fit();
  record.frameTimes.shrink_to_fit();
  return record;
}

}  // namespace hl
