#pragma once
// Preview playback: which frame of a zone the lamps show, stepped by a timer
// every kPreviewTickMs. One count of a hold stands for 100 ms of pattern
// time; a count of seconds takes ten ticks and of minutes six hundred, so
// the preview runs at one fifth of the controller's speed.
#include "model/frame_hold.h"
#include "model/types.h"

namespace hl {

inline constexpr int kPreviewTickMs = 500;
inline constexpr int kPreviewFirstElapsed = 10000;  // shows frame 1 on the first tick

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

// PreviewHold and holdOf: model/frame_hold.h.

// One tick with the time of the frame on show and its zone's settings; true
// when the preview moved on to state.frame (wrapping after lastFrame to the
// first frame), whose cells the lamps then show.
bool previewTick(PreviewState& state, const FrameTime& frameTime, const ZoneSettings& settings);

}  // namespace hl
