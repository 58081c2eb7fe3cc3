#pragma once
// Lets real time pass while the application's posted messages are delivered,
// without moving its clock: real bytes from a pseudo-terminal arrive and the
// engine's notifications reach their targets.
#include <chrono>
#include <thread>

#include "platform/application.h"

namespace hl::test {

inline void settleMessages(Application& app, int realMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
  while (std::chrono::steady_clock::now() < end) {
    app.deliverPostedMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  app.deliverPostedMessages();
}

}  // namespace hl::test
