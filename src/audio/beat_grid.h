#pragma once
// A regular beat grid fitted to the onsets (internal to src/audio).
#include <vector>

#include "audio/flux.h"

namespace hl::audio {

// Beat k lies at firstMs + k * periodMs, for every whole k.
struct BeatGrid {
  double firstMs = 0;
  double periodMs = 0;  // 0: no grid
};

// Onsets within this share of a period of a beat count as on the beat.
constexpr double kOnBeatShare = 1.0 / 8;

// Fits phase and period to the onsets near the grid by least squares of
// onset times against their beat indices. The fit starts from the phase that
// puts the most onset strength on the beat within eight beats of the
// strongest onset, then widens its window twice over at each step until it
// covers the track, so a small error of the first period cannot drift the
// grid off the onsets of a long song.
BeatGrid fitBeatGrid(const std::vector<Onset>& onsets, double periodMs);

// The grid's beats from the first at or after 0 to the last at or before
// durationMs, ascending; a beat less than kOnBeatShare of a period before 0
// is kept at 0.
std::vector<double> gridBeats(const BeatGrid& grid, double durationMs);

// Share of the onsets within kOnBeatShare of a period of a beat, rescaled so
// that onsets falling by chance (2 x kOnBeatShare of them) give 0 and onsets
// all on the beat give 1.
double gridConfidence(const std::vector<Onset>& onsets, const BeatGrid& grid);

}  // namespace hl::audio
