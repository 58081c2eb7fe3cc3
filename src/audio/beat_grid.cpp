#include "audio/beat_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace hl::audio {

namespace {

constexpr double kFirstWindowBeats = 8;
constexpr double kMaxPeriodChange = 0.1;  // a fit moving the period further is refused

double beatIndex(const BeatGrid& grid, double ms) { return std::round((ms - grid.firstMs) / grid.periodMs); }

double offBeatMs(const BeatGrid& grid, double ms) {
  return std::fabs(ms - grid.firstMs - beatIndex(grid, ms) * grid.periodMs);
}

bool onBeat(const BeatGrid& grid, double ms) { return offBeatMs(grid, ms) <= kOnBeatShare * grid.periodMs; }

// The onset whose phase puts the most onset strength on the beat among the
// onsets of [fromMs, toMs].
double strongestPhase(const std::vector<Onset>& onsets, double periodMs, double fromMs, double toMs) {
  double bestPhase = 0, bestScore = -1;
  for (const Onset& candidate : onsets) {
    if (candidate.ms < fromMs || candidate.ms > toMs) continue;
    const BeatGrid grid{candidate.ms, periodMs};
    double score = 0;
    for (const Onset& onset : onsets)
      if (onset.ms >= fromMs && onset.ms <= toMs && onBeat(grid, onset.ms)) score += onset.strength;
    if (score > bestScore) {
      bestScore = score;
      bestPhase = candidate.ms;
    }
  }
  return bestPhase;
}

// Least squares of the on-beat onsets of [fromMs, toMs] against their beat
// indices; the grid unchanged when they do not pin down a line.
BeatGrid refitted(const std::vector<Onset>& onsets, const BeatGrid& grid, double fromMs, double toMs) {
  std::vector<std::pair<double, double>> points;  // beat index, time
  for (const Onset& onset : onsets)
    if (onset.ms >= fromMs && onset.ms <= toMs && onBeat(grid, onset.ms))
      points.emplace_back(beatIndex(grid, onset.ms), onset.ms);
  if (points.empty()) return grid;
  double meanK = 0, meanT = 0;
  for (const auto& [k, t] : points) meanK += k, meanT += t;
  meanK /= static_cast<double>(points.size());
  meanT /= static_cast<double>(points.size());
  double kk = 0, kt = 0;
  for (const auto& [k, t] : points) kk += (k - meanK) * (k - meanK), kt += (k - meanK) * (t - meanT);
  double period = grid.periodMs;
  if (kk > 0 && std::fabs(kt / kk - grid.periodMs) <= kMaxPeriodChange * grid.periodMs) period = kt / kk;
  // Beat index 0 stays the same beat, so the next window's indices agree.
  return BeatGrid{meanT - meanK * period, period};
}

}  // namespace

BeatGrid fitBeatGrid(const std::vector<Onset>& onsets, double periodMs) {
  if (onsets.empty() || !(periodMs > 0)) return {};
  const auto strongest = std::max_element(onsets.begin(), onsets.end(),
                                          [](const Onset& a, const Onset& b) { return a.strength < b.strength; });
  const double anchor = strongest->ms;
  double reach = kFirstWindowBeats * periodMs;
  BeatGrid grid{strongestPhase(onsets, periodMs, anchor - reach, anchor + reach), periodMs};
  const double firstOnset = onsets.front().ms, lastOnset = onsets.back().ms;
  for (;;) {
    grid = refitted(onsets, grid, anchor - reach, anchor + reach);
    if (anchor - reach <= firstOnset && anchor + reach >= lastOnset) break;
    reach *= 2;
  }
  // Once more over every onset: the last widening may have moved the period.
  return refitted(onsets, grid, firstOnset, lastOnset);
}

std::vector<double> gridBeats(const BeatGrid& grid, double durationMs) {
  std::vector<double> beats;
  if (!(grid.periodMs > 0) || !(durationMs >= 0)) return beats;
  // A beat a hair before 0 is the track starting on the beat.
  const double first = std::ceil(-grid.firstMs / grid.periodMs - kOnBeatShare);
  for (double k = first;; ++k) {
    const double ms = grid.firstMs + k * grid.periodMs;
    if (ms > durationMs) break;
    beats.push_back(std::max(0.0, ms));
  }
  return beats;
}

double gridConfidence(const std::vector<Onset>& onsets, const BeatGrid& grid) {
  if (onsets.empty() || !(grid.periodMs > 0)) return 0;
  const auto onBeatCount =
      std::count_if(onsets.begin(), onsets.end(), [&](const Onset& o) { return onBeat(grid, o.ms); });
  const double share = static_cast<double>(onBeatCount) / static_cast<double>(onsets.size());
  const double chance = 2 * kOnBeatShare;
  return std::clamp((share - chance) / (1 - chance), 0.0, 1.0);
}

}  // namespace hl::audio
