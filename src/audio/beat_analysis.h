#pragma once
// Onsets, tempo and beat grid of a music track.
#include <vector>

#include "audio/audio_track.h"

namespace hl::audio {

struct BeatAnalysis {
  double tempoBpm = 0;           // 0 when no tempo was found
  double confidence = 0;         // 0..1: how much of the onsets sit on the grid, beyond chance
  std::vector<double> beatsMs;   // the beat grid over the whole track, ascending
  std::vector<double> onsetsMs;  // ascending
};

// Onset times in ms: peaks of the flux of FFT magnitudes (1024 samples, hop of
// 512 at the track's own sample rate), the next 60 ms or more after the last.
std::vector<double> detectOnsets(const AudioTrack& track);

// Onsets, then the tempo from the flux's autocorrelation (60 to 300 BPM),
// then a grid fitted to the onsets over the whole track. No tempo (0) when
// there are fewer than four onsets or the flux does not repeat.
BeatAnalysis analyseBeats(const AudioTrack& track);

}  // namespace hl::audio
