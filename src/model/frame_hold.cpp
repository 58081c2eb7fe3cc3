/*
 * Turns a frame's stored time into a hold: holdOf takes the frame's own time or the zone default
 * time it names, and previewHoldMs converts that hold to milliseconds, carrying the last usable
 * hold across frames whose time cannot be used.
 */
#include "model/frame_hold.h"

#include <algorithm>

namespace hl {

PreviewHold holdOf(const FrameTime& frame, const ZoneSettings& settings, const PreviewHold& previous) {
  if (frame.unit >= TimeUnit::Milliseconds && frame.unit <= TimeUnit::Minutes)
    return {frame.value, frame.unit - TimeUnit::Milliseconds};
  if (frame.unit != TimeUnit::Default || frame.value < 1 || frame.value > kDefaultTimeCount) return previous;
  const DefaultTime& time = settings.defaultTimes[frame.value - 1];
  if (time.unit < DefaultTimeUnit::Milliseconds || time.unit > DefaultTimeUnit::Minutes) return previous;
  return {time.value, time.unit};
}

long long previewHoldMs(const Project& project, int zone, int frame, long long& previous) {
  static constexpr long long kMsPerCount[] = {1, 1000, 60000};
  const ZoneSettings& settings = project.zoneSettings(project.settingsIndexOf(zone));
  const PreviewHold unusable{0, -1};
  // Passing a hold with scale -1 as the fallback makes an unusable time show up as a negative
  // scale, apart from any real hold.
  const PreviewHold hold = holdOf(project.frameTime(zone, frame), settings, unusable);
  if (hold.scale < 0) return previous;
  // kMsPerCount is indexed by the scale, so 2 minutes gives 2 * 60000 = 120000 ms.
  return previous = std::max(hold.time, 0) * kMsPerCount[hold.scale];
}

}  // namespace hl
