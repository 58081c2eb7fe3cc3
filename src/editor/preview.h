#pragma once
// Preview playback: which frame of a zone the lamps show, stepped by a timer
// every kPreviewTickMs. One count of a hold stands for 100 ms of pattern
// time; a count of seconds takes ten ticks and of minutes six hundred, so
// the preview runs at one fifth of the controller's speed.
#include "model/types.h"

namespace hl {

inline constexpr int kPreviewTickMs = 500;
inline constexpr int kPreviewFirstElapsed = 10000;  // shows frame 1 on the first tick

// Scale of a hold: the default-time unit codes.
struct PreviewHold {
  int time = 0;   // as stored: milliseconds, seconds or minutes
  int scale = 0;  // 0 ms, 1 s, 2 min
};

struct PreviewState {
  int frame = -1;                      // the frame shown last (from 0); -1 before the first
  int lastFrame = -1;                  // the zone's last used frame when the preview started; -1 for none
  int elapsed = kPreviewFirstElapsed;  // counts of the frame on show
  int subTicks = 0;                    // ticks since the last count
  PreviewHold hold;                    // of the frame on show
};

// Back to the first frame of a zone whose last used frame is lastFrame; the
// hold of the last run is kept, as a frame without a valid time keeps it.
void restartPreview(PreviewState& state, int lastFrame);

// The hold of a frame: its own time (units 1..3), or the zone's default time
// its value names (unit 0, value 1..5). A frame unit outside 0..3, a default
// number outside 1..5 or a default-time unit outside 0..2 keeps previous.
PreviewHold holdOf(const FrameTime& frame, const ZoneSettings& settings, const PreviewHold& previous);

// One tick with the time of the frame on show and its zone's settings; true
// when the preview moved on to state.frame (wrapping after lastFrame to the
// first frame), whose cells the lamps then show.
bool previewTick(PreviewState& state, const FrameTime& frameTime, const ZoneSettings& settings);

}  // namespace hl
