/*
 * Turns ascending mark times into hold times for consecutive frames of one zone, beginning where
 * the requested frame now starts, and writes them as one run; frameSpanMs finds that start by
 * adding up the preview holds of the frames before it.
 */
#include "editor/beat_frames.h"

#include <algorithm>
#include <cmath>

#include "editor/picture_import.h"
#include "editor/preview_render.h"

namespace hl {
namespace {

long long millisecondsOf(FrameTime time) {
  static constexpr long long kMsPerCount[] = {1, 1000, 60000};
  return time.value * kMsPerCount[std::clamp(time.unit - TimeUnit::Milliseconds, 0, 2)];
}

}  // namespace

FrameSpanMs frameSpanMs(const Project& project, int zone, int frame) {
  FrameSpanMs span;
  long long previous = 0;
  // After the loop startMs holds frames 0..frame-1 added up and holdMs the frame's own hold, so
  // the cost grows with the frame index.
  for (int f = 0; f <= frame; ++f) {
    span.startMs += span.holdMs;
    span.holdMs = previewHoldMs(project, zone, f, previous);
  }
  return span;
}

BeatFramesResult setFramesOnBeats(Project& project, const BeatFramesRequest& request) {
  BeatFramesResult result;
  const int zone = request.zone;
  // The default lastFrame of -1 leaves last below any fromFrame, so nothing is set.
  const int last = std::min(request.lastFrame, kStoreFrames - 1);
  if (!Project::isZone(zone) || request.fromFrame < 0 || request.fromFrame > last) return result;
  const std::size_t every = static_cast<std::size_t>(std::max(request.every, 1));
  long long start = frameSpanMs(project, zone, request.fromFrame).startMs;
  std::vector<FrameTime> holds;
  for (std::size_t m = 0; m < request.marksMs.size(); m += every) {
    const double mark = request.marksMs[m];
    if (mark > request.trackEndMs) break;
    const long long boundary = std::llround(mark);
    if (boundary <= start) continue;  // before the frame's start: not its end
    if (request.fromFrame + static_cast<int>(holds.size()) > last) break;
    holds.push_back(frameTimeOfDelay(boundary - start));
    // Start advances by the hold as written, not by the mark, so rounding or a coarser unit is
    // made up by the next boundary: marks 500.4 and 1000.6 from start 0 give holds 500 and 501.
    start += millisecondsOf(holds.back());
  }
  if (holds.empty()) return result;
  project.writeFrameTimeRun(zone, request.fromFrame, static_cast<int>(holds.size()), holds.data());
  result.framesSet = static_cast<int>(holds.size());
  return result;
}

}  // namespace hl
