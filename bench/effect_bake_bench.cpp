// Effects baked into the largest block a zone holds, 1024 lamps x 20001
// frames of 50 ms, each effect at its defaults (goal: under 1 s, fire and
// plasma under 2 s); and one step of the effect dialog's strip for 1024
// lamps: the frame rendered and blended, then painted by the strip widget
// offscreen (goal: under 10 ms).
#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include "editor/effect_bake.h"
#include "editor/effect_preview.h"
#include "qt/effect_dialog.h"

namespace hl {
namespace {

constexpr EffectBlock kLargest{0, 1023, 0, 20000};

fx::Clip defaults(const fx::EffectDecl& effect) {
  fx::Clip clip{.effect = &effect, .values = fx::ParamValues(effect.params), .seed = 1, .blend = fx::Blend::Replace};
  return clip;
}

void BakeEffect(benchmark::State& state, const fx::EffectDecl* effect) {
  Project project;
  project.resetProject();
  project.initDefaultTimes();
  for (auto _ : state)
    bakeClip(project, 0, {.clip = defaults(*effect), .block = kLargest, .stepMs = 50, .layout = nullptr});
  state.counters["cells"] = double(kLargest.lamps()) * kLargest.frames();
}

void StripStepOf1024Lamps(benchmark::State& state) {
  Project project;
  project.resetProject();
  project.initDefaultTimes();
  const fx::EffectDecl& chase = *fx::findEffect("chase");
  EffectPreview preview(project, 0, {0, 1023, 0, 199}, nullptr);
  preview.setClip(defaults(chase), 50);
  qt::EffectStripView view(nullptr);
  view.resize(1000, 120);
  QImage image(view.size(), QImage::Format_RGB32);
  int frame = 0;
  for (auto _ : state) {
    preview.render(frame, view.picture());
    frame = (frame + 1) % preview.frameCount();
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(StripStepOf1024Lamps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hl

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  for (const hl::fx::EffectDecl& effect : hl::fx::effectCatalogue())
    benchmark::RegisterBenchmark(("BakeEffect/" + std::string(effect.name)).c_str(), hl::BakeEffect, &effect)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
