// The edit history on the largest zone: a zone of 1024 lamps by 20001
// frames, every cell lit, cleared in one step, then undone and redone.
// Reports, besides time, the bytes the history keeps per cleared cell
// (bytes_per_cell; the cells themselves are 4 bytes) and the peak resident
// memory (hwm_kib). A comb pattern (every other frame lit) shows what the
// unchanged cells between changed ones cost.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "model/project.h"

namespace {

constexpr int kLamps = 1024;
constexpr int kFrames = 20001;

double peakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key)
    if (key == "VmHWM:" && status >> kib) return kib;
  return 0;
}

// Lights the zone in colours that change from cell to cell (a zone of one
// colour would be kept as a single value); step 1 lights every frame, step 2
// every other one.
std::size_t lightZone(hl::Project& project, int step) {
  std::size_t lit = 0;
  std::vector<hl::CellColor> cells(kFrames);
  for (int lamp = 0; lamp < kLamps; ++lamp) {
    for (int frame = 0; frame < kFrames; ++frame) {
      const bool on = frame % step == 0;
      cells[std::size_t(frame)] = on ? 0x00010101 + (lamp * 7 + frame) % 0x00FFFFFF : 0;
      lit += on;
    }
    project.writeCellRun(0, lamp, 0, kFrames, cells.data());
  }
  return lit;
}

void BM_ClearFullZone(benchmark::State& state) {
  const int step = int(state.range(0));
  auto project = std::make_unique<hl::Project>();
  const std::size_t lit = lightZone(*project, step);
  hl::EditHistory history(*project);
  for (auto _ : state) {
    {
      const hl::EditStep edit{history};
      project->clearZone(0);
    }
    state.PauseTiming();
    state.counters["bytes_per_cell"] = double(history.bytesKept()) / double(lit);
    state.counters["history_mib"] = double(history.bytesKept()) / (1 << 20);
    history.undo();  // the zone back for the next round
    history.clear();
    state.ResumeTiming();
  }
  state.counters["hwm_kib"] = peakResidentKiB();
}
BENCHMARK(BM_ClearFullZone)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoRedoClearedZone(benchmark::State& state) {
  auto project = std::make_unique<hl::Project>();
  lightZone(*project, 1);
  hl::EditHistory history(*project);
  {
    const hl::EditStep edit{history};
    project->clearZone(0);
  }
  for (auto _ : state) {
    history.undo();
    history.redo();
  }
}
BENCHMARK(BM_UndoRedoClearedZone)->Unit(benchmark::kMillisecond)->Iterations(3);

// One painted cell per step, the mouse's case: the step's own cost.
void BM_PaintOneCellStep(benchmark::State& state) {
  auto project = std::make_unique<hl::Project>();
  lightZone(*project, 2);
  hl::EditHistory history(*project);
  int frame = 0;
  for (auto _ : state) {
    const hl::EditStep edit{history};
    project->setCell(0, 497, frame, project->cell(0, 497, frame) ? 0 : 0x00FF0000);
    frame = frame + 1 < kFrames ? frame + 1 : 0;
  }
  state.counters["bytes_per_step"] = double(history.bytesKept()) / double(history.undoCount());
}
BENCHMARK(BM_PaintOneCellStep);

}  // namespace

BENCHMARK_MAIN();
