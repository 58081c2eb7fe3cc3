#pragma once
// The beat period from the autocorrelation of the flux (internal
// to src/audio).
#include "audio/flux.h"

namespace hl::audio {

constexpr double kMinBpm = 60;
constexpr double kMaxBpm = 300;

// The period, in ms, of the strongest repetition of the flux between 60 and
// 300 BPM, refined between whole-hop lags by a parabola; 0 when the flux
// does not repeat (silence, a track shorter than two beats at 300 BPM).
// Lags are weighed by a broad preference for tempos near 120 BPM, so that a
// steady pulse is not read at half its tempo because every second beat
// repeats too.
double autocorrelationPeriodMs(const FluxCurve& curve);

}  // namespace hl::audio
