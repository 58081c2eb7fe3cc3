#include "editor/preview.h"

namespace hl {
namespace {

// Ticks per count of each scale: milliseconds count every tick.
constexpr int kTicksPerCount[] = {1, 10, 600};

// A hold in counts: milliseconds by hundreds.
long long holdCounts(const PreviewHold& hold) { return hold.scale == 0 ? hold.time / 100 : hold.time; }

}  // namespace

void restartPreview(PreviewState& state, int lastFrame) {
  state.lastFrame = lastFrame;
  state.elapsed = kPreviewFirstElapsed;
  state.subTicks = 0;
  state.frame = -1;
}

bool previewTick(PreviewState& state, const FrameTime& frameTime, const ZoneSettings& settings) {
  ++state.subTicks;
  state.hold = holdOf(frameTime, settings, state.hold);
  if (state.subTicks >= kTicksPerCount[state.hold.scale]) {
    ++state.elapsed;
    state.subTicks = 0;
  }
  if (state.elapsed < holdCounts(state.hold)) return false;
  state.frame = state.frame >= state.lastFrame ? 0 : state.frame + 1;
  state.elapsed = 0;
  state.subTicks = 0;
  return true;
}

}  // namespace hl
