/*
 * Draws the music strip: each frame column's pixels are turned into time windows, and each pixel
 * gets one wave line as tall as the loudest peak in its window. Then every beat and onset inside
 * the column's time span becomes a mark at its proportional x. drawTrackStrip walks the columns in
 * order and calls loudestOver for each pixel and markAll twice per column. All results go into one
 * StripDrawing, column after column.
 */
#include "editor/track_strip.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

// The loudest peak over [fromMs, toMs) of the track, 0..1.
float loudestOver(const TrackSummary& track, double fromMs, double toMs) {
  if (track.peaks.empty() || track.msPerPeak <= 0) return 0;
  const auto count = static_cast<long long>(track.peaks.size());
  // Peak indices cover the window. With msPerPeak 10, fromMs 25 and toMs 37, first is floor(2.5) =
  // 2 and last is ceil(3.7) - 1 = 3, so peaks 2 and 3 are read.
  const long long first = std::max(0LL, static_cast<long long>(std::floor(fromMs / track.msPerPeak)));
  const long long last = std::min(count - 1, static_cast<long long>(std::ceil(toMs / track.msPerPeak)) - 1);
  float loudest = 0;
  // The max(first, last) bound reads at least one peak even when the window is narrower than a
  // peak and last falls below first. For example, 20..20 gives first 2 and last 1. The i < count
  // test stops a first index past the end.
  for (long long i = first; i <= std::max(first, last) && i < count; ++i)
    loudest = std::max(loudest, track.peaks[static_cast<std::size_t>(i)]);
  return std::clamp(loudest, 0.0f, 1.0f);
}

void markAll(const std::vector<double>& marksMs, bool beat, const FrameColumn& column, StripDrawing& drawing) {
  const double endMs = column.startMs + column.holdMs;
  // lower_bound needs marksMs sorted ascending; marks before the column's start are skipped in one
  // search.
  const auto from = std::lower_bound(marksMs.begin(), marksMs.end(), column.startMs);
  const int width = column.right - column.left;
  for (auto mark = from; mark != marksMs.end() && *mark < endMs; ++mark) {
    // With startMs 1000, holdMs 500 and pixels 100..150, a mark at 1250 lands at 100 + 0.5 * 50 =
    // 125.
    const int x = column.left + static_cast<int>((*mark - column.startMs) / column.holdMs * width);
    drawing.marks.push_back({std::min(x, column.right - 1), beat});
  }
}

}  // namespace

StripDrawing drawTrackStrip(const TrackSummary& track, const std::vector<FrameColumn>& columns, int height) {
  StripDrawing drawing;
  // Wave lines are scaled to this half height, e.g. height 20 gives 9, and never below 0.
  const int half = std::max(height / 2 - 1, 0);
  for (const FrameColumn& column : columns) {
    const int width = column.right - column.left;
    // Columns with no pixels or no time are skipped, which also keeps the divisions below from
    // dividing by zero.
    if (width <= 0 || column.holdMs <= 0) continue;
    const double msPerPixel = column.holdMs / width;
    for (int x = 0; x < width; ++x) {
      const double fromMs = column.startMs + x * msPerPixel;
      // Pixels from the track's end onward get no wave line, but the column's marks are still
      // drawn.
      if (fromMs >= track.durationMs) break;
      const float loudest = loudestOver(track, fromMs, fromMs + msPerPixel);
      drawing.wave.push_back({column.left + x, static_cast<int>(std::lround(loudest * half))});
    }
    markAll(track.beatsMs, true, column, drawing);
    markAll(track.onsetsMs, false, column, drawing);
  }
  return drawing;
}

}  // namespace hl
