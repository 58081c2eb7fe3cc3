#include "audio/flux.h"

#include <kissfft/kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace hl::audio {

namespace {

constexpr int kMedianReach = 20;       // hops either side
constexpr double kMedianFactor = 1.5;
constexpr double kMinGapMs = 60;
// Flux below this is silence or dither: a click at -60 dBFS is still
// several times above it, a 16-bit quantisation floor far below it.
constexpr double kFluxFloor = 1.0;

struct FftCloser {
  void operator()(kiss_fftr_cfg cfg) const { kiss_fftr_free(cfg); }
};

std::vector<float> hannWindow() {
  std::vector<float> window(kFluxWindow);
  for (int i = 0; i < kFluxWindow; ++i)
    window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFluxWindow));
  return window;
}

// Fills frame with the windowed samples of the hop centred on `centre`.
void windowedFrame(const std::vector<float>& mono, long long centre, const std::vector<float>& window,
                   std::vector<float>& frame) {
  const long long start = centre - kFluxWindow / 2;
  const long long size = static_cast<long long>(mono.size());
  for (int i = 0; i < kFluxWindow; ++i) {
    const long long at = start + i;
    frame[i] = at >= 0 && at < size ? mono[static_cast<std::size_t>(at)] * window[i] : 0.0f;
  }
}

double medianAround(const std::vector<float>& flux, std::size_t n, std::vector<float>& scratch) {
  const std::size_t from = n >= kMedianReach ? n - kMedianReach : 0;
  const std::size_t to = std::min(flux.size(), n + kMedianReach + 1);
  scratch.assign(flux.begin() + static_cast<std::ptrdiff_t>(from), flux.begin() + static_cast<std::ptrdiff_t>(to));
  const auto middle = scratch.begin() + static_cast<std::ptrdiff_t>(scratch.size() / 2);
  std::nth_element(scratch.begin(), middle, scratch.end());
  return *middle;
}

// Offset of the parabola's vertex through the peak and its neighbours, in hops.
double parabolicOffset(const std::vector<float>& flux, std::size_t n) {
  if (n == 0 || n + 1 >= flux.size()) return 0;
  const double before = flux[n - 1], peak = flux[n], after = flux[n + 1];
  const double curvature = before - 2 * peak + after;
  if (curvature >= 0) return 0;
  return std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5);
}

bool isLocalMaximum(const std::vector<float>& flux, std::size_t n) {
  const bool aboveBefore = n == 0 || flux[n] > flux[n - 1];
  const bool notBelowAfter = n + 1 >= flux.size() || flux[n] >= flux[n + 1];
  return aboveBefore && notBelowAfter;
}

}  // namespace

FluxCurve fluxCurve(const AudioTrack& track) {
  FluxCurve curve;
  if (track.sampleRate <= 0 || track.mono.empty()) return curve;
  curve.hopMs = 1000.0 * kFluxHop / track.sampleRate;
  // Windows reaching past the end would read the cut as a burst of new
  // frequencies: the last hop's window ends at or before the last sample.
  if (track.mono.size() < kFluxWindow / 2) return curve;
  const std::size_t hops = (track.mono.size() - kFluxWindow / 2) / kFluxHop + 1;
  curve.flux.assign(hops, 0.0f);

  const std::unique_ptr<kiss_fftr_state, FftCloser> fft(kiss_fftr_alloc(kFluxWindow, 0, nullptr, nullptr));
  const std::vector<float> window = hannWindow();
  std::vector<float> frame(kFluxWindow);
  std::vector<kiss_fft_cpx> bins(kFluxWindow / 2 + 1);
  std::vector<float> previous(bins.size(), 0.0f);
  for (std::size_t n = 0; n < hops; ++n) {
    windowedFrame(track.mono, static_cast<long long>(n) * kFluxHop, window, frame);
    kiss_fftr(fft.get(), frame.data(), bins.data());
    float flux = 0;
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
      const float magnitude = std::sqrt(bins[bin].r * bins[bin].r + bins[bin].i * bins[bin].i);
      flux += std::max(0.0f, magnitude - previous[bin]);
      previous[bin] = magnitude;
    }
    curve.flux[n] = flux;
  }
  return curve;
}

std::vector<Onset> pickOnsets(const FluxCurve& curve) {
  std::vector<Onset> onsets;
  std::vector<float> scratch;
  const std::vector<float>& flux = curve.flux;
  for (std::size_t n = 0; n < flux.size(); ++n) {
    if (flux[n] <= kFluxFloor || !isLocalMaximum(flux, n)) continue;
    if (flux[n] <= kMedianFactor * medianAround(flux, n, scratch)) continue;
    const double ms = std::max(0.0, (static_cast<double>(n) + parabolicOffset(flux, n)) * curve.hopMs);
    if (!onsets.empty() && ms - onsets.back().ms < kMinGapMs) continue;
    onsets.push_back(Onset{ms, flux[n]});
  }
  return onsets;
}

}  // namespace hl::audio
