#pragma once
// How long a frame of a zone is held: its own time, or the zone default time
// it names. The preview, its animated export and the sequence export all
// time frames through these.
#include "model/project.h"
#include "model/types.h"

namespace hl {

// Scale of a hold: the default-time unit codes.
struct PreviewHold {
  int time = 0;   // as stored: milliseconds, seconds or minutes
  int scale = 0;  // 0 ms, 1 s, 2 min
};

// The hold of a frame: its own time (units 1..3), or the zone's default time
// its value names (unit 0, value 1..5). A frame unit outside 0..3, a default
// number outside 1..5 or a default-time unit outside 0..2 keeps previous.
PreviewHold holdOf(const FrameTime& frame, const ZoneSettings& settings, const PreviewHold& previous);

// The hold of a frame of a zone in milliseconds (a negative time counts as
// 0); a frame time that cannot be used keeps the hold of the frame before it
// (previous, updated here; start it at 0).
long long previewHoldMs(const Project& project, int zone, int frame, long long& previous);

}  // namespace hl
