// The preview panel painted with Qt's painter, offscreen, as the window
// paints it on each preview step: 1024 lamps of a custom layout in new
// colours on a 1033 x 515 field (goal: under 4 ms a frame); the same over a
// full-HD photo of the installation at half opacity; and zoomed in four
// times, most lamps then outside the field.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <vector>

#include "editor/preview_field.h"
#include "qt/painter_canvas.h"

namespace hl {
namespace {

constexpr FieldArea kField{1033, 515, 2, 2};

// 1024 lamps scattered over a 48 x 48 box, as a traced custom layout is.
LampField scattered() {
  std::vector<std::optional<LampSpot>> spots;
  for (int lamp = 0; lamp < 1024; ++lamp) spots.push_back(LampSpot{(lamp * 37) % 48, (lamp * 37) / 48 % 48});
  return {LampGeometry::placed(spots), true, std::vector<CellColor>(1024), std::nullopt};
}

PictureFrame fullHd() {
  PictureFrame frame{1920, 1080, {}, 0};
  frame.rgba.resize(std::size_t(1920) * 1080 * 4);
  for (std::size_t i = 0; i < frame.rgba.size(); ++i) frame.rgba[i] = std::uint8_t(i * 7 % 251);
  return frame;
}

// One preview step: new colours, then the whole field painted.
void paintSteps(benchmark::State& state, LampField field, const PreviewView& view) {
  QImage image(kField.width, kField.height, QImage::Format_RGB32);
  const QFont font = QApplication::font();
  int step = 0;
  for (auto _ : state) {
    ++step;
    for (std::size_t j = 0; j < field.colours.size(); ++j) field.colours[j] = CellColor((j * 4099 + step * 77) & 0xFFFFFF);
    QPainter painter(&image);
    qt::QPainterCanvas canvas(painter, font);
    paintLampField(canvas, field, kField, view, {0, 0x808080});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void Paint1024LampsOfACustomLayout(benchmark::State& state) { paintSteps(state, scattered(), {}); }
BENCHMARK(Paint1024LampsOfACustomLayout)->Unit(benchmark::kMillisecond);

void Paint1024LampsOverAFullHdPhoto(benchmark::State& state) {
  LampField field = scattered();
  field.background = fullHd();
  paintSteps(state, std::move(field), {});
}
BENCHMARK(Paint1024LampsOverAFullHdPhoto)->Unit(benchmark::kMillisecond);

void Paint1024LampsZoomedFourTimes(benchmark::State& state) {
  PreviewView view;
  zoomPreviewAbout(view, 4, kField.width / 2, kField.height / 2, scattered(), kField);
  paintSteps(state, scattered(), view);
}
BENCHMARK(Paint1024LampsZoomedFourTimes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hl

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
