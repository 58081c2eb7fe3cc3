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

PreviewHold holdOf(const FrameTime& frame, const ZoneSettings& settings, const PreviewHold& previous) {
  if (frame.unit >= TimeUnit::Milliseconds && frame.unit <= TimeUnit::Minutes)
    return {frame.value, frame.unit - TimeUnit::Milliseconds};
  if (frame.unit != TimeUnit::Default || frame.value < 1 || frame.value > kDefaultTimeCount) return previous;
  const DefaultTime& time = settings.defaultTimes[frame.value - 1];
  if (time.unit < DefaultTimeUnit::Milliseconds || time.unit > DefaultTimeUnit::Minutes) return previous;
  return {time.value, time.unit};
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
