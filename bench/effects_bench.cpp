// Every effect rendering 1024 lamps at the start times of 20001 frames of
// 50 ms (a clip of about 17 minutes), one renderer asked in order as the
// pattern maker asks it; its parameters at their defaults.
#include <benchmark/benchmark.h>

#include <vector>

#include "effects/effect.h"

namespace {

constexpr int kLamps = 1024;
constexpr int kFrames = 20001;
constexpr double kFrameMs = 50;

void renderClip(benchmark::State& state, const hl::fx::EffectDecl* effect) {
  const hl::fx::ParamValues values(effect->params);
  hl::fx::ClipSetup setup;
  setup.lamps = kLamps;
  setup.clipMs = kFrames * kFrameMs;
  setup.seed = 1;
  std::vector<hl::CellColor> frame(kLamps);
  for (auto _ : state) {
    const auto renderer = effect->make(setup, values);
    for (int k = 0; k < kFrames; ++k) {
      renderer->render(k * kFrameMs, frame);
      benchmark::DoNotOptimize(frame.data());
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFrames * kLamps);
}

const bool registered = [] {
  for (const hl::fx::EffectDecl& effect : hl::fx::effectCatalogue())
    benchmark::RegisterBenchmark(("render_clip/" + std::string(effect.name)).c_str(), renderClip, &effect)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
