#pragma once
// A simulated controller on a pseudo-terminal, answering on a thread of its
// own: the program opens devicePath() like a serial port. Answers go out
// after the behaviour's delay; a late answer after lateAnswerMs, while the
// controller goes on serving; copies and garbage 1 ms after their answer.
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/pseudo_terminal.h"
#include "sim/simulated_controller.h"

namespace hl::sim {

class PtyController {
 public:
  explicit PtyController(ControllerBehaviour behaviour = {});
  ~PtyController();
  PtyController(const PtyController&) = delete;
  PtyController& operator=(const PtyController&) = delete;

  const std::string& devicePath() const { return pty_.devicePath(); }
  // Called on the controller's thread with each image once its end command arrived.
  void onImage(std::function<void(const ReceivedImage&)> handler);

  std::vector<ReceivedImage> images() const;
  std::vector<std::string> commands() const;
  int packetsReceived() const;
  std::vector<Bytes> settingsFrames() const;
  std::array<std::uint8_t, 5> address() const;
  bool vanished() const { return vanished_; }
  // Bytes received and sent so far, in all.
  std::size_t bytesReceived() const { return bytesReceived_; }
  std::size_t bytesSent() const { return bytesSent_; }
  // True while an answer that is not a late one waits to go out.
  bool holdsAnswer() const { return heldOnTime_ > 0; }
  // True while any write, a late one included, waits to go out.
  bool holdsAnyAnswer() const { return heldAll_ > 0; }

 private:
  using SteadyClock = std::chrono::steady_clock;
  struct Scheduled {
    SteadyClock::time_point due;
    Bytes bytes;
    bool late = false;
  };
  void run();
  void schedule(const std::vector<Reply>& replies);
  void sendDue();
  int msToNextDue() const;

  PseudoTerminal pty_;
  mutable std::mutex mutex_;  // guards controller_ and onImage_
  SimulatedController controller_;
  std::function<void(const ReceivedImage&)> onImage_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> vanished_{false};
  std::atomic<std::size_t> bytesReceived_{0};
  std::atomic<std::size_t> bytesSent_{0};
  std::deque<Scheduled> scheduled_;  // the controller thread's own, in due order
  std::atomic<int> heldOnTime_{0};
  std::atomic<int> heldAll_{0};
  std::thread thread_;
};

}  // namespace hl::sim
