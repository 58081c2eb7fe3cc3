#include "audio/tempo.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace hl::audio {

namespace {

constexpr double kPreferredBpm = 120;
constexpr double kPreferenceOctaves = 1.0;  // the preference's width, one standard deviation

double tempoPreference(double bpm) {
  const double octaves = std::log2(bpm / kPreferredBpm) / kPreferenceOctaves;
  return std::exp(-0.5 * octaves * octaves);
}

// Autocorrelation at each lag 0..maxLag of the flux less its mean, divided
// by the energy at lag 0 (so 1 at lag 0, and shorter overlaps weigh less).
std::vector<double> normalisedAutocorrelation(const std::vector<float>& flux, std::size_t maxLag) {
  const double mean = std::accumulate(flux.begin(), flux.end(), 0.0) / static_cast<double>(flux.size());
  std::vector<double> centred(flux.size());
  for (std::size_t n = 0; n < flux.size(); ++n) centred[n] = flux[n] - mean;
  std::vector<double> r(maxLag + 1, 0.0);
  for (std::size_t lag = 0; lag <= maxLag && lag < centred.size(); ++lag) {
    double sum = 0;
    for (std::size_t n = 0; n + lag < centred.size(); ++n) sum += centred[n] * centred[n + lag];
    r[lag] = sum;
  }
  if (r[0] <= 0) return {};
  for (double& value : r) value /= r[0];
  return r;
}

}  // namespace

double autocorrelationPeriodMs(const FluxCurve& curve) {
  if (curve.hopMs <= 0 || curve.flux.size() < 3) return 0;
  const auto minLag = static_cast<std::size_t>(std::max(2.0, std::floor(60000.0 / kMaxBpm / curve.hopMs)));
  const auto maxLag = static_cast<std::size_t>(std::ceil(60000.0 / kMinBpm / curve.hopMs));
  // Two beats of the shortest period must fit in the track.
  if (curve.flux.size() <= 2 * minLag) return 0;
  const std::size_t lastLag = std::min(maxLag, curve.flux.size() - 2);
  const std::vector<double> r = normalisedAutocorrelation(curve.flux, lastLag + 1);
  if (r.empty()) return 0;

  std::size_t best = 0;
  double bestScore = 0;
  for (std::size_t lag = minLag; lag <= lastLag; ++lag) {
    if (r[lag] <= 0 || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
    const double score = r[lag] * tempoPreference(60000.0 / (lag * curve.hopMs));
    if (score > bestScore) {
      bestScore = score;
      best = lag;
    }
  }
  if (best == 0) return 0;
  const double curvature = r[best - 1] - 2 * r[best] + r[best + 1];
  const double offset = curvature < 0 ? std::clamp(0.5 * (r[best - 1] - r[best + 1]) / curvature, -0.5, 0.5) : 0.0;
  return (static_cast<double>(best) + offset) * curve.hopMs;
}

}  // namespace hl::audio
