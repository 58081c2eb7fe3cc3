#pragma once
// Flux of a track (magnitude increases between FFT frames) and the onsets
// picked from it; internal to src/audio, whose entry points are in
// beat_analysis.h.
#include <vector>

#include "audio/audio_track.h"

namespace hl::audio {

constexpr int kFluxWindow = 1024;  // samples, Hann windowed
constexpr int kFluxHop = 512;      // samples

struct FluxCurve {
  double hopMs = 0;         // time between hops at the track's sample rate
  std::vector<float> flux;  // hop n is centred on sample n * kFluxHop
};

struct Onset {
  double ms = 0;
  double strength = 0;  // the flux at the peak
};

// Hop n's window covers samples n * hop - window / 2 up to n * hop + window / 2,
// zeros before the track, so that hop 0 is compared with silence; hops stop
// where the window would pass the track's end. Flux of a hop is
// the sum over bins of the magnitude increases from the previous hop.
FluxCurve fluxCurve(const AudioTrack& track);

// Local maxima of the flux above 1.5 x the median of the 20 hops either
// side and above a small floor, 60 ms or more after the previous one, refined between hops
// by a parabola through the peak and its neighbours. Ascending.
std::vector<Onset> pickOnsets(const FluxCurve& curve);

}  // namespace hl::audio
