/*
 * Records what an edit does to a project as one EditRecord. Before each write the caller announces
 * the range through cellsChanging, cellsShifting or frameTimesChanging, and FirstValues keeps each
 * touched chunk's values as they were at its first announcement, so an announcement must precede
 * its write. finish reads the project again, turns the differences into changed runs and adds the
 * shifts and the zone settings that differ from those taken at construction.
 */
#include "editor/change_capture.h"

#include <algorithm>

namespace hl {
namespace {

struct CellSource {
  const Project& project;
  static constexpr CellColor fallback = 0;
  // A line numbers one lamp of one zone as zone * kStoreLamps + lamp, split back here.
  static int zone(int line) { return line / kStoreLamps; }
  static int lamp(int line) { return line % kStoreLamps; }
  void read(int line, int frame, int count, CellColor* out) const {
    project.readCellRun(zone(line), lamp(line), frame, count, out);
  }
  bool isFallback(int line, int frame0, int frame1) const {
    // The range counts as all zero when the last non-zero frame the project reports below frame1 +
    // 1 lies before frame0.
    return project.lastNonZeroFrame(zone(line), lamp(line), frame1 + 1) < frame0;
  }
};

struct FrameTimeSource {
  const Project& project;
  static constexpr FrameTime fallback = kResetFrameTime;
  void read(int zone, int frame, int count, FrameTime* out) const {
    for (int i = 0; i < count; ++i) out[i] = project.frameTime(zone, frame + i);
  }
  bool isFallback(int zone, int frame0, int frame1) const {
    for (int frame = frame0; frame <= frame1; ++frame)
      if (!(project.frameTime(zone, frame) == kResetFrameTime)) return false;
    return true;
  }
};

std::uint64_t chunkMask(int first, int last) {
  // A shift by 64 is undefined, so a last chunk of 63 or more sets every bit directly; first 2 and
  // last 4 give 0b11100.
  const std::uint64_t upToLast = last >= 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
  return upToLast & ~((std::uint64_t{1} << first) - 1);
}

}  // namespace

template <class T>
int FirstValues<T>::chunkWidth(int chunk) noexcept {
  return std::min(kChunkFrames, kStoreFrames - chunk * kChunkFrames);
}

template <class T>
template <class Source>
void FirstValues<T>::keep(const Source& source, int line, int frame0, int frame1) {
  const int first = frame0 >> kChunkShift;
  const int last = frame1 >> kChunkShift;
  // Repeated writes into the single chunk of the previous call return here; a call spanning
  // several chunks sets lastChunk_ to -1 so the next call cannot skip.
  if (line == lastLine_ && first == last && first == lastChunk_) return;
  lastLine_ = line;
  lastChunk_ = first == last ? first : -1;
  Line& kept = lines_[line];
  // Only chunks not seen before are wanted, since a later call would see values already changed.
  const std::uint64_t wanted = chunkMask(first, last) & ~kept.seen;
  if (wanted == 0) return;
  // Chunks are marked seen even when nothing is saved for them; appendRuns then fills them with
  // the fallback value.
  kept.seen |= wanted;
  const int lastFrame = last * kChunkFrames + chunkWidth(last) - 1;
  if (source.isFallback(line, first * kChunkFrames, lastFrame)) return;  // an empty stretch: nothing to copy
  for (int chunk = first; chunk <= last; ++chunk) {
    if (!(wanted >> chunk & 1)) continue;
    const int start = chunk * kChunkFrames;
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
      const int start = first * kChunkFrames;
      const int end = (chunk - 1) * kChunkFrames + chunkWidth(chunk - 1);  // one past the stretch
      const auto savedFirst = kept.saved.lower_bound(first);
      // Nothing saved in the stretch means it held only fallback values before, so if it still
      // does there is no change to report.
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

void ChangeCapture::cellsChanging(int zone, int lamp0, int lamp1, int frame0, int frame1) {
  const CellSource source{project_};
  for (int lamp = lamp0; lamp <= lamp1; ++lamp) cells_.keep(source, zone * kStoreLamps + lamp, frame0, frame1);
}

void ChangeCapture::cellsShifting(int zone, int lamp0, int lamp1, int frame0, int frame1, bool right) {
  // Once cell values are being kept, a shift is kept as a plain change of its whole range instead
  // of a shift record.
  if (!cells_.empty()) {
    cellsChanging(zone, lamp0, lamp1, frame0, frame1);
    return;
  }
  CellShift shift{zone, lamp0, lamp1, frame0, frame1, right, {}};
  // A right shift pushes the frame1 column out and a left shift overwrites frame0, so that
  // column's value for each lamp is saved with the shift.
  const int droppedFrame = right ? frame1 : frame0;
  shift.dropped.reserve(std::size_t(lamp1 - lamp0 + 1));
  for (int lamp = lamp0; lamp <= lamp1; ++lamp) shift.dropped.push_back(project_.cell(zone, lamp, droppedFrame));
  shifts_.push_back(std::move(shift));
}

void ChangeCapture::frameTimesChanging(int zone, int frame0, int frame1) {
  frameTimes_.keep(FrameTimeSource{project_}, zone, frame0, frame1);
}

EditRecord ChangeCapture::finish() const {
  EditRecord record;
  record.shifts = shifts_;
  cells_.appendRuns(CellSource{project_}, record.cells);
  frameTimes_.appendRuns(FrameTimeSource{project_}, record.frameTimes);
  // Each zone slot's settings are compared with the copy the constructor took; only slots that
  // differ are listed.
  for (int i = 0; i < kZoneSlots; ++i) {
    const ZoneSettings& now = project_.zoneSettings(i);
    if (!(now == settingsBefore_[std::size_t(i)])) record.settings.push_back({i, settingsBefore_[std::size_t(i)], now});
  }
  record.cells.shrink_to_fit();
  record.frameTimes.shrink_to_fit();
  return record;
}

}  // namespace hl
