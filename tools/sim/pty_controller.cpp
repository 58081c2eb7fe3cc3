/*
 * Runs a SimulatedController against a pseudo-terminal on its own thread: run() waits for input no
 * longer than the next due write, feeds what arrives to the controller under mutex_, queues the
 * replies by due time and sends those whose time has come. The getters copy the controller's
 * records under the same mutex, and the destructor sets stop_ and joins, so shutdown waits at most
 * one receive timeout.
 */
#include "sim/pty_controller.h"

#include <algorithm>
#include <chrono>

namespace hl::sim {

PtyController::PtyController(ControllerBehaviour behaviour) : controller_(behaviour) {
  thread_ = std::thread([this] { run(); });
}

PtyController::~PtyController() {
  stop_ = true;
  thread_.join();
}

void PtyController::onImage(std::function<void(const ReceivedImage&)> handler) {
  std::lock_guard lock(mutex_);
  onImage_ = std::move(handler);
}

std::vector<ReceivedImage> PtyController::images() const {
  std::lock_guard lock(mutex_);
  return controller_.images();
}

std::vector<std::string> PtyController::commands() const {
  std::lock_guard lock(mutex_);
  return controller_.commands();
}

std::vector<Bytes> PtyController::settingsFrames() const {
  std::lock_guard lock(mutex_);
  return controller_.settingsFrames();
}

std::array<std::uint8_t, 5> PtyController::address() const {
  std::lock_guard lock(mutex_);
  return controller_.address();
}

int PtyController::packetsReceived() const {
  std::lock_guard lock(mutex_);
  return controller_.packetsReceived();
}

void PtyController::run() {
  while (!stop_ && !vanished_) {
    const Bytes in = pty_.receive(msToNextDue(), 0);
    if (!in.empty()) {
      bytesReceived_ += in.size();
      std::lock_guard lock(mutex_);
      // Counting images before respond lets only the ones this input completed reach the handler,
      // which runs with mutex_ held and so must not call the getters.
      const std::size_t before = controller_.images().size();
      schedule(controller_.respond(in));
      if (onImage_)
        for (std::size_t i = before; i < controller_.images().size(); ++i) onImage_(controller_.images()[i]);
      if (controller_.vanished()) {
        pty_.hangUp();  // as a pulled adapter: the program's side hangs up
        vanished_ = true;
        return;
      }
    }
    sendDue();
  }
}

void PtyController::schedule(const std::vector<Reply>& replies) {
  const ControllerBehaviour& b = controller_.behaviour();
  const auto now = SteadyClock::now();
  // Example: with a 10 ms delay, an answer, its copy and its garbage go out at now+10, +11 and +12
  // ms; late replies start their own chain from lateAnswerMs.
  auto onTime = now + std::chrono::milliseconds(b.answerDelayMs);
  auto late = now + std::chrono::milliseconds(b.lateAnswerMs);
  bool first = true;
  for (const Reply& r : replies) {
    auto& at = r.late ? late : onTime;
    if (!first) at += std::chrono::milliseconds(1);  // a copy or garbage: a write of its own
    first = false;
    Scheduled s{at, r.bytes, r.late};
    // Keep due order: a late write must not hold back the ones after it.
    auto pos = scheduled_.end();
    while (pos != scheduled_.begin() && std::prev(pos)->due > s.due) --pos;
    scheduled_.insert(pos, std::move(s));
    ++heldAll_;
    if (!r.late) ++heldOnTime_;
  }
}

void PtyController::sendDue() {
  const auto now = SteadyClock::now();
  while (!scheduled_.empty() && scheduled_.front().due <= now) {
    const Scheduled s = std::move(scheduled_.front());
    scheduled_.pop_front();
    pty_.send(s.bytes);
    bytesSent_ += s.bytes.size();
    --heldAll_;
    if (!s.late) --heldOnTime_;
  }
}

int PtyController::msToNextDue() const {
  constexpr int kPollMs = 20;
  if (scheduled_.empty()) return kPollMs;
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(scheduled_.front().due - SteadyClock::now());
  // Waits at most 20 ms so stop_ is seen promptly, and 0 when a write is already overdue.
  return static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, kPollMs));
}

}  // namespace hl::sim
