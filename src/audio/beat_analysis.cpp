/*
 * Runs the beat stages in order. The flux curve is computed once and feeds both the onset picker
 * and the autocorrelation, whose period then seeds a grid fitted to the onsets. A stage that finds
 * nothing returns early, leaving tempo and confidence at 0 and the beats empty, while the onsets
 * are kept.
 */
#include "audio/beat_analysis.h"

#include "audio/beat_grid.h"
#include "audio/flux.h"
#include "audio/tempo.h"

namespace hl::audio {

namespace {

// Fewer onsets fit any tempo and would claim a grid they cannot support.
constexpr std::size_t kMinOnsetsForTempo = 4;

std::vector<double> onsetTimes(const std::vector<Onset>& onsets) {
  std::vector<double> times;
  times.reserve(onsets.size());
  for (const Onset& onset : onsets) times.push_back(onset.ms);
  return times;
}

}  // namespace

std::vector<double> detectOnsets(const AudioTrack& track) { return onsetTimes(pickOnsets(fluxCurve(track))); }

BeatAnalysis analyseBeats(const AudioTrack& track) {
  const FluxCurve curve = fluxCurve(track);
  const std::vector<Onset> onsets = pickOnsets(curve);
  BeatAnalysis analysis;
  analysis.onsetsMs = onsetTimes(onsets);
  if (onsets.size() < kMinOnsetsForTempo) return analysis;
  const double periodMs = autocorrelationPeriodMs(curve);
  if (periodMs <= 0) return analysis;
  const BeatGrid grid = fitBeatGrid(onsets, periodMs);
  if (grid.periodMs <= 0) return analysis;
  // For example, a 500 ms period gives 120 BPM.
  analysis.tempoBpm = 60000.0 / grid.periodMs;
  analysis.confidence = gridConfidence(onsets, grid);
  analysis.beatsMs = gridBeats(grid, track.durationMs());
  return analysis;
}

}  // namespace hl::audio
