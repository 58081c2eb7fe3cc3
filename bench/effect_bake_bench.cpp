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

// One strip step: the next frame rendered and blended, then painted.
void stripSteps(benchmark::State& state, const Layout* layout, int width, int height) {
  Project project;
  project.resetProject();
  project.initDefaultTimes();
  EffectPreview preview(project, 0, {0, 1023, 0, 199}, layout);
  preview.setClip(defaults(*fx::findEffect("plasma")), 50);
  qt::EffectStripView view(nullptr);
  view.resize(width, height);
  QImage image(view.size(), QImage::Format_RGB32);
  int frame = 0;
  for (auto _ : state) {
    preview.render(frame, view.picture());
    frame = (frame + 1) % preview.frameCount();
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void StripStepOf1024LampsInARow(benchmark::State& state) { stripSteps(state, nullptr, 1000, 120); }
BENCHMARK(StripStepOf1024LampsInARow)->Unit(benchmark::kMillisecond);

// A 32 x 32 panel, each lamp a block of 12 x 12 pixels.
void StripStepOf1024LampsOnAPanel(benchmark::State& state) {
  const LayoutResult panel = buildLayout(MatrixPlan{.width = 32, .height = 32, .start = Corner::TopLeft,
                                                    .wiring = Wiring::Rows, .serpentine = true, .strings = 1});
  stripSteps(state, &*panel.layout, 400, 400);
}
BENCHMARK(StripStepOf1024LampsOnAPanel)->Unit(benchmark::kMillisecond);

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
