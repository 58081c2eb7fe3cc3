// The largest zone (model 4, 1024 lamps, 20001 frames) written as an animated
// GIF of one pixel per lamp, as `hueloom-cli render --pixels` writes it: in
// colours that change from cell to cell (dithered) and in eight colours
// (exact palette). Reports milliseconds per frame. Run a Release build:
//   build/bench/gif_export_bench
// With --write-aled=PATH it only writes the many-colour project as a pattern
// file, for timing the command-line tool on it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/preview_export.h"
#include "formats/headless_project.h"
#include "formats/project_files.h"

namespace {

constexpr int kModel = 4;
constexpr int kLamps = 1024;

hl::CellColor manyColours(int lamp, int frame) { return ((lamp * 7919 + frame * 104729) & 0xFFFFFF) | 1; }
// Eight colours in slow stripes: few pixels change from frame to frame.
hl::CellColor fewColours(int lamp, int frame) { return ((lamp + frame / 8) / 64 % 8) * 0x1F1F1F; }

const hl::Project& projectOf(bool many) {
  static std::map<bool, std::unique_ptr<hl::Project>> projects;
  std::unique_ptr<hl::Project>& project = projects[many];
  if (!project) {
    project = std::make_unique<hl::Project>();
    hl::prepareHeadlessProject(*project, kModel, kLamps);
    std::vector<hl::CellColor> run(static_cast<std::size_t>(project->maxFrames));
    for (int lamp = 0; lamp < kLamps; ++lamp) {
      for (int frame = 0; frame < project->maxFrames; ++frame)
        run[static_cast<std::size_t>(frame)] = many ? manyColours(lamp, frame) : fewColours(lamp, frame);
      project->writeCellRun(0, lamp, 0, project->maxFrames, run.data());
    }
  }
  return *project;
}

void BM_ExportPixels(benchmark::State& state) {
  const hl::Project& project = projectOf(state.range(0) != 0);
  const int lastFrame = hl::lastUsedFrame(project, 0, kLamps);
  hl::PreviewRenderOptions options;
  options.lampCount = kLamps;
  options.lampsPerRow = 36;
  options.pixels = true;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("hueloom-gif-bench-" + std::to_string(getpid()) + ".gif")).string();
  int frames = 0;
  for (auto _ : state) {
    const hl::PreviewExportResult result = hl::exportPreviewGif(project, 0, lastFrame, options, path);
    if (result.status != hl::PreviewExportResult::Status::Written) state.SkipWithError(result.reason.c_str());
    frames = result.frames;
  }
  state.counters["ms_per_frame"] =
      benchmark::Counter(double(state.iterations()) * frames * 1e-3, benchmark::Counter::kIsRate |
                                                                      benchmark::Counter::kInvert);
  state.counters["file_kib"] = double(std::filesystem::file_size(path)) / 1024;
  std::filesystem::remove(path);
  state.SetLabel(state.range(0) ? "many colours" : "eight colours");
}
BENCHMARK(BM_ExportPixels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kWrite = "--write-aled=";
  if (argc == 2 && std::strncmp(argv[1], kWrite, std::strlen(kWrite)) == 0) {
    const std::string problem =
        hl::writeAllZonesFile(argv[1] + std::strlen(kWrite), projectOf(true), hl::headlessInputs(kModel, kLamps));
    if (!problem.empty()) std::cerr << problem << '\n';
    return problem.empty() ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
