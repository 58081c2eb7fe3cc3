// The lamps as they hang: a decoded full-HD picture sampled onto 1024 placed
// lamps (goal: under 50 ms), and a preview frame of 1024 lamps in a custom
// layout drawn as a picture (goal: under 4 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "editor/picture_layout_import.h"
#include "editor/preview_render.h"

namespace hl {
namespace {

// 1024 lamps scattered over a 48 x 48 box, a quarter of the cells empty,
// as a traced custom layout is.
LampGeometry scattered() {
  std::vector<std::optional<LampSpot>> spots;
  for (int lamp = 0; lamp < 1024; ++lamp) spots.push_back(LampSpot{(lamp * 37) % 48, (lamp * 37) / 48 % 48});
  return LampGeometry::placed(spots);
}

PictureFrame fullHd() {
  PictureFrame frame{1920, 1080, {}, 0};
  frame.rgba.resize(std::size_t(1920) * 1080 * 4);
  for (std::size_t i = 0; i < frame.rgba.size(); ++i) frame.rgba[i] = std::uint8_t(i * 7 % 251);
  return frame;
}

void SamplePictureOnto1024Lamps(benchmark::State& state) {
  const PictureFrame frame = fullHd();
  const LampGeometry geometry = scattered();
  for (auto _ : state) benchmark::DoNotOptimize(coloursAtLamps(frame, geometry));
}
BENCHMARK(SamplePictureOnto1024Lamps)->Unit(benchmark::kMillisecond);

void DrawPreviewOf1024LampsInACustomLayout(benchmark::State& state) {
  Project project;
  for (int lamp = 0; lamp < 1024; ++lamp) project.setCell(0, lamp, 0, lamp * 4099);
  PreviewRenderOptions options;
  options.lampCount = 1024;
  options.layout = scattered();
  for (auto _ : state) benchmark::DoNotOptimize(renderPreviewFrame(project, 0, 0, options));
}
BENCHMARK(DrawPreviewOf1024LampsInACustomLayout)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
