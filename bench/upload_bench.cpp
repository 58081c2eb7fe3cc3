// A 100 KB upload of one zone through the headless window, the serial engine
// and a pseudo-terminal, to a simulated controller that answers at once. The
// window's thread runs as the front-end runs it: woken by posted messages,
// otherwise waiting for its next timer, on the real clock.
//
// Counters per upload:
//   ms_per_packet     wall time per packet
//   own_ms_per_packet wall time per packet beyond the read interval (10 ms):
//                     the quiet after an answer's last byte that ends it
//   cpu_ms_per_packet CPU time of the whole process per packet (window,
//                     watch thread and simulated controller together)
//   max_frame_ms      the longest single turn of the window's thread, from
//                     the click on the send button (the image made, the port
//                     opened) to the close of the port 2 s after "Send OK !"
//   start_turn_ms     the click's turn alone
// The largest-zone case reports max_frame_ms and start_turn_ms of each
// upload, over its first packets.
// Each repetition is one upload; the "max" row is the longest over them all.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <vector>

#include "app/entry.h"
#include "app/form2.h"
#include "platform/scripted_dialog_host.h"
#include "platform/toolkit.h"
#include "sim/pty_controller.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// The front-end's event loop in small: run messages and due timers, then
// sleep until a message is posted or the next timer is due.
class WindowLoop {
 public:
  explicit WindowLoop(hl::Application& app) : app_(app) {
    app_.setWakeHandler([this] {
      std::lock_guard lock(mutex_);
      woken_ = true;
      wake_.notify_one();
    });
  }
  ~WindowLoop() { app_.setWakeHandler(nullptr); }
  // One turn; returns its length in ms.
  double turn() {
    const auto start = Clock::now();
    app_.ProcessMessages();
    const double length = msBetween(start, Clock::now());
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(5), [this] { return woken_; });
    woken_ = false;
    return length;
  }

 private:
  hl::Application& app_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
};

void BM_Upload100KB(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hueloom-upload-bench";
  std::filesystem::create_directories(folder);
  hl::RealClock clock;
  hl::ScriptedDialogHost dialogs;
  hl::Application app(clock, dialogs);
  hl::prepareApplication(app);
  auto form = hl::createMainForm(app, hl::FormEnvironment{folder.string(), folder.string()});
  form->ComboBox6->userSelect(0);     // packets of 500 bytes
  form->ComboBox4->userSelect(99);    // 100 lamps: 303 bytes a frame
  for (int frame = 0; frame < 330; ++frame) form->project.setCell(0, frame % 100, frame, frame + 1);
  hl::sim::PtyController controller;
  form->ComboBox5->setText(controller.devicePath());
  WindowLoop loop(app);

  double packets = 0, ownMs = 0, wallMs = 0, cpu = 0, maxFrame = 0, startTurn = 0;
  std::size_t imageBytes = 0;
  for (auto _ : state) {
    form->BitBtn7->setEnabled(true);
    const double cpuStart = cpuMs();
    const auto start = Clock::now();
    form->BitBtn7->click();  // a turn of its own, as the front-end runs it
    startTurn = std::max(startTurn, msBetween(start, Clock::now()));
    maxFrame = std::max(maxFrame, startTurn);
    // From the first connect attempt on: the 800 ms before it is the connect timer's.
    auto firstAttempt = start;
    bool attempted = false;
    while (form->Label13->caption() != "Send OK !" && form->link.link.imageHeld()) {
      maxFrame = std::max(maxFrame, loop.turn());
      if (!attempted && form->link.link.state.attemptCount > 0) {
        attempted = true;
        firstAttempt = Clock::now();
      }
    }
    const double elapsed = msBetween(firstAttempt, Clock::now());
    // The close timer's turn ends the exchange: the port is let go.
    while (form->link.link.engine.IsOpen()) maxFrame = std::max(maxFrame, loop.turn());
    imageBytes = controller.images().back().bytes.size();
    const double n = static_cast<double>(imageBytes / 500 + 1);
    packets += n;
    wallMs += elapsed;
    ownMs += elapsed - n * 10.0;
    cpu += cpuMs() - cpuStart;
  }
  state.counters["image_bytes"] = static_cast<double>(imageBytes);
  state.counters["packets"] = packets / state.iterations();
  state.counters["ms_per_packet"] = wallMs / packets;
  state.counters["own_ms_per_packet"] = ownMs / packets;
  state.counters["cpu_ms_per_packet"] = cpu / packets;
  state.counters["max_frame_ms"] = maxFrame;
  state.counters["start_turn_ms"] = startTurn;
}

// The largest zone: 1024 lamps x 20001 frames of the 64 MB model, a 61 MB
// image. The controller refuses packet kLargestZonePackets, which ends the
// upload there (the whole zone would take twenty minutes).
constexpr int kLargestZonePackets = 800;

void BM_UploadLargestZoneStart(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hueloom-upload-bench";
  std::filesystem::create_directories(folder);
  hl::RealClock clock;
  hl::ScriptedDialogHost dialogs;
  hl::Application app(clock, dialogs);
  hl::prepareApplication(app);
  auto form = hl::createMainForm(app, hl::FormEnvironment{folder.string(), folder.string()});
  form->ComboBox6->userSelect(4);     // 64 MB, packets of 500 bytes
  form->ComboBox4->userSelect(1023);  // 1024 lamps: 3075 bytes a frame
  constexpr int kFrames = 20001;
  std::vector<hl::CellColor> run(kFrames);
  for (int lamp = 0; lamp < 1024; ++lamp) {
    for (int frame = 0; frame < kFrames; ++frame) run[frame] = ((lamp * 7919 + frame * 104729) & 0xFFFFFF) | 1;
    form->project.writeCellRun(0, lamp, 0, kFrames, run.data());
  }
  hl::sim::PtyController controller(hl::sim::ControllerBehaviour::failingAt(kLargestZonePackets, 0xFF));
  form->ComboBox5->setText(controller.devicePath());
  WindowLoop loop(app);

  double maxFrame = 0, startTurn = 0;
  std::size_t imageBytes = 0;
  for (auto _ : state) {
    form->BitBtn7->setEnabled(true);
    const auto start = Clock::now();
    form->BitBtn7->click();
    startTurn = msBetween(start, Clock::now());
    imageBytes = form->link.link.imageLength();
    maxFrame = startTurn;
    while (form->link.link.imageHeld()) maxFrame = std::max(maxFrame, loop.turn());
    while (form->link.link.engine.IsOpen()) maxFrame = std::max(maxFrame, loop.turn());
  }
  state.counters["image_bytes"] = static_cast<double>(imageBytes);
  state.counters["max_frame_ms"] = maxFrame;
  state.counters["start_turn_ms"] = startTurn;
}

double largest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

BENCHMARK(BM_Upload100KB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("max", largest)
    ->UseRealTime();

BENCHMARK(BM_UploadLargestZoneStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("max", largest)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
