// Encoding and reading the largest zones, with a plain memory copy of the
// same number of bytes in the same run as the yardstick: encoding into a
// fresh image at least half the speed of the copy into a fresh buffer,
// reading at least three quarters. Fresh pages cost as much as the work on
// some machines, so the encode through a reused buffer (as files are
// written) and the read into a zone that holds storage are measured beside
// the copy into a reused buffer too. Run a Release build:
//   pattern_image_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "formats/headless_project.h"
#include "formats/pattern_reader.h"

namespace {

using hl::Project;

struct Shape {
  const char* name;
  int model, lamps;
};

// 0: model 0, 1024 lamps, 189 frames; 1: one lamp, 20001 frames;
// 2: model 4, 1024 lamps at the cap of 20001 frames.
constexpr Shape kShapes[] = {{"model0_1024x189", 0, 1024}, {"model0_1x20001", 0, 1}, {"model4_1024x20001", 4, 1024}};

// A full zone 0 of a shape and its file image, made once per shape.
struct Zone {
  std::unique_ptr<Project> project = std::make_unique<Project>();
  hl::EncoderInputs inputs;
  hl::PatternImage image;
};

const Zone& zoneOf(int shape) {
  static std::map<int, Zone> zones;
  auto [it, fresh] = zones.try_emplace(shape);
  Zone& zone = it->second;
  if (fresh) {
    const Shape& s = kShapes[shape];
    hl::prepareHeadlessProject(*zone.project, s.model, s.lamps);
    zone.inputs = hl::headlessInputs(s.model, s.lamps);
    for (int lamp = 0; lamp < s.lamps; ++lamp)
      for (int frame = 0; frame < zone.project->maxFrames; ++frame)
        zone.project->setCell(0, lamp, frame, ((lamp * 7919 + frame * 104729) & 0xFFFFFF) | 1);
    zone.image = hl::EncodePatternImage(*zone.project, zone.inputs, 0, hl::ImagePurpose::File, false);
  }
  return zone;
}

void BM_Encode(benchmark::State& state) {
  const Zone& zone = zoneOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    hl::PatternImage image = hl::EncodePatternImage(*zone.project, zone.inputs, 0, hl::ImagePurpose::Upload, true);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(zone.image.size()));
  state.SetLabel(kShapes[state.range(0)].name);
}

void BM_Read(benchmark::State& state) {
  const Zone& zone = zoneOf(static_cast<int>(state.range(0)));
  const Shape& s = kShapes[state.range(0)];
  Project target;
  hl::prepareHeadlessProject(target, s.model, s.lamps);
  for (auto _ : state) {
    const auto result = hl::ReadPatternImages(target, zone.image, {hl::PatternReadUse::OneZone, 0});
    if (result.problem) state.SkipWithError("the image was refused");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(zone.image.size()));
  state.SetLabel(s.name);
}

// The encoder as a file write runs it: blocks of records through one buffer
// of about a megabyte, no fresh image. Compare with BM_MemoryCopyReused.
void BM_EncodeThroughBuffer(benchmark::State& state) {
  const Zone& zone = zoneOf(static_cast<int>(state.range(0)));
  const hl::PatternImageEncoder encoder(*zone.project, zone.inputs, 0, hl::ImagePurpose::File, false);
  const int perBlock = std::max<int>(1, static_cast<int>((std::size_t{1} << 20) / encoder.recordSize()));
  std::vector<std::uint8_t> buffer(encoder.recordSize() * static_cast<std::size_t>(perBlock));
  for (auto _ : state) {
    encoder.writeHeader(buffer.data());
    for (int first = 0; first < encoder.records(); first += perBlock)
      encoder.writeRecords(first, std::min(perBlock, encoder.records() - first), buffer.data());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(zone.image.size()));
  state.SetLabel(kShapes[state.range(0)].name);
}

// The read into a project whose zone already holds storage (the window's
// open over a pattern): no fresh pages. Compare with BM_MemoryCopyReused.
void BM_ReadIntoHeldZone(benchmark::State& state) {
  const Zone& zone = zoneOf(static_cast<int>(state.range(0)));
  const Shape& s = kShapes[state.range(0)];
  Project target;
  hl::prepareHeadlessProject(target, s.model, s.lamps);
  hl::ReadPatternImages(target, zone.image, {hl::PatternReadUse::OneZone, 0});
  for (auto _ : state) {
    const auto result = hl::ReadPatternImages(target, zone.image, {hl::PatternReadUse::OneZone, 0});
    if (result.problem) state.SkipWithError("the image was refused");
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(zone.image.size()));
  state.SetLabel(s.name);
}

// The same number of bytes copied from one buffer into a fresh one, as the
// encoder fills a fresh image: the yardstick of the goal.
void BM_MemoryCopy(benchmark::State& state) {
  const Zone& zone = zoneOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    hl::PatternImage copy(zone.image.size());
    std::memcpy(copy.data(), zone.image.data(), zone.image.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(zone.image.size()));
  state.SetLabel(kShapes[state.range(0)].name);
}

// The same copy into a buffer made once: the speed of memory itself, with
// no fresh pages to map.
void BM_MemoryCopyReused(benchmark::State& state) {
  const Zone& zone = zoneOf(static_cast<int>(state.range(0)));
  hl::PatternImage copy(zone.image.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), zone.image.data(), zone.image.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(zone.image.size()));
  state.SetLabel(kShapes[state.range(0)].name);
}

BENCHMARK(BM_Encode)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Read)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeThroughBuffer)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadIntoHeldZone)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryCopy)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryCopyReused)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
