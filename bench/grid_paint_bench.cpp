// Painting the pattern grid with Qt's painter, offscreen: a whole
// 1920 x 1080 view of a zone with every cell painted, as one repaint while
// scrolling; one click on a cell with the paint of what it changed, beside
// it; and clearing every zone after one was filled completely.
// A repaint must stay well inside the 8.3 ms of a 120 Hz frame, a click's
// paint under 1 ms.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/form2.h"
#include "editor/grid_map.h"
#include "platform/scripted_dialog_host.h"
#include "platform/grid.h"
#include "platform/toolkit.h"
#include "qt/painter_canvas.h"

namespace {

constexpr int kViewWidth = 1920, kViewHeight = 1080;

// The headless main window with its grid sized to a full-screen view.
struct Window {
  explicit Window(int model, int lamps) {
    hl::prepareApplication(app);
    form = hl::createMainForm(app, hl::FormEnvironment{folder, folder});
    form->ComboBox6->userSelect(model);
    form->ComboBox4->userSelect(lamps - 1);
    form->StringGrid1->setBounds(0, 0, kViewWidth, kViewHeight);
  }
  // Every cell of the grid holds a value of its own, so each cell changes the brush.
  void fillEveryCell(int (*valueOf)(int column, int row)) {
    const hl::TStringGrid& grid = *form->StringGrid1;
    for (int row = hl::kFirstChannelRow; row < grid.rowCount(); ++row)
      for (int column = hl::kFirstFrameColumn; column < grid.colCount(); ++column)
        hl::setGridCell(form->project, form->editor.zone, row, column, valueOf(column, row));
  }

  std::string folder = (std::filesystem::temp_directory_path() / "hueloom-bench").string();
  hl::VirtualClock clock;
  hl::ScriptedDialogHost dialogs;
  hl::Application app{clock, dialogs};
  std::unique_ptr<hl::TForm2> form;
};

// Paints the areas of the grid waiting to be painted, each clipped to
// itself, as the window's paint event does.
void paintInvalidated(hl::TStringGrid& grid, QImage& image, const QFont& font) {
  const hl::TGridRepaint asked = grid.takePendingRepaint();
  QPainter painter(&image);
  hl::qt::QPainterCanvas canvas(painter, font);
  std::vector<hl::TRect> areas;
  if (asked.whole) areas.push_back({0, 0, kViewWidth, kViewHeight});
  for (const hl::TGridRect& block : asked.cells) areas.push_back(grid.pixelsOfCells(block));
  for (const hl::TRect& area : areas) {
    painter.setClipRect(QRect(area.left, area.top, area.width(), area.height()));
    painter.fillRect(QRect(area.left, area.top, area.width(), area.height()), Qt::white);
    grid.paintReaching(canvas, area);
  }
}

void paintViews(benchmark::State& state, Window& window) {
  QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
  const QFont font("Tahoma", 8);
  hl::TStringGrid& grid = *window.form->StringGrid1;
  for (auto _ : state) {
    QPainter painter(&image);
    hl::qt::QPainterCanvas canvas(painter, font);
    grid.paint(canvas, hl::TRect{0, 0, kViewWidth, kViewHeight});
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Model 0 with 200 lamps: 203 rows, 968 frame columns; the view shows about 116 x 67 cells.
void BM_PaintFullColourView(benchmark::State& state) {
  Window window(0, 200);
  window.fillEveryCell([](int column, int row) { return ((column * 37) & 0xFF) | ((row * 11) & 0xFF) << 8 | 0x400000; });
  window.form->StringGrid1->setLeftCol(300);  // scrolled into the middle of the pattern
  window.form->StringGrid1->setTopRow(60);
  paintViews(state, window);
}
BENCHMARK(BM_PaintFullColourView)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

// Model 11 with 50 lamps, zone 1: brightness levels drawn as numbers on shades.
void BM_PaintLevelView(benchmark::State& state) {
  Window window(11, 50);
  window.fillEveryCell([](int column, int row) { return 1 + (column * 7 + row * 3) % 255; });
  paintViews(state, window);
}
BENCHMARK(BM_PaintLevelView)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

// One left click on a lit cell of the level view and one on the emptied
// cell, through the window's mouse handlers, each followed by the paint of
// what the grid was asked to paint again. Per iteration: two clicks.
void BM_ClickLevelCellAndPaint(benchmark::State& state) {
  Window window(11, 50);
  window.fillEveryCell([](int column, int row) { return 1 + (column * 7 + row * 3) % 255; });
  hl::TStringGrid& grid = *window.form->StringGrid1;
  const hl::TRect cell = grid.cellRect(20, 30);
  const int x = (cell.left + cell.right) / 2, y = (cell.top + cell.bottom) / 2;
  QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
  const QFont font("Tahoma", 8);
  for (auto _ : state) {
    for (int click = 0; click < 2; ++click) {
      grid.userMouseDown(hl::TMouseButton::mbLeft, 0, x, y);
      grid.userMouseUp(hl::TMouseButton::mbLeft, 0, x, y);
      window.form->HYEdit->hide();  // the level editor opened over the emptied cell
      paintInvalidated(grid, image, font);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ClickLevelCellAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

// The paint of one cell of the level view with the headings of its frame
// and the caption of its channel: the most a one-cell edit asks for.
void BM_PaintOneCellWithItsHeadings(benchmark::State& state) {
  Window window(11, 50);
  window.fillEveryCell([](int column, int row) { return 1 + (column * 7 + row * 3) % 255; });
  hl::TStringGrid& grid = *window.form->StringGrid1;
  grid.takePendingRepaint();
  QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
  const QFont font("Tahoma", 8);
  for (auto _ : state) {
    grid.invalidateCells({20, 30, 20, 30});
    grid.invalidateCells({20, 0, 20, hl::kTimeUnitRow});
    grid.invalidateCells({0, 30, 1, 30});
    paintInvalidated(grid, image, font);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintOneCellWithItsHeadings)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

// "Clear all" after one zone's whole store (1027 x 20498 cells) was written.
void BM_ClearAllAfterFillingOneZone(benchmark::State& state) {
  Window window(0, 1);
  for (auto _ : state) {
    state.PauseTiming();
    window.form->project.fillCells(0, 0, hl::kStoreLamps - 1, 0, hl::kStoreFrames - 1, 0x00FFFFFF);
    state.ResumeTiming();
    window.form->BitBtn3->click();
  }
}
BENCHMARK(BM_ClearAllAfterFillingOneZone)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
