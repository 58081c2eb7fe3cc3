#pragma once
// The serial engine on a real pseudo-terminal: a window that records the
// engine's notifications, and helpers that move bytes with generous bounds.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "link/serial_engine.h"
#include "platform/errors.h"
#include "platform/port_table.h"
#include "platform/pseudo_terminal.h"
#include "platform/scripted_dialog_host.h"
#include "platform/toolkit.h"

namespace hl::test {

using SteadyClock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

inline long long msSince(SteadyClock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
}

inline Bytes countingBytes(std::size_t n, unsigned from = 0) {
  Bytes bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>((from + i) % 251);
  return bytes;
}

// A window that records the messages delivered to it and, like the main
// window, acknowledges each receive notification; when reading, it also
// reads up to 64 bytes on each, as the main window does.
struct RecordingWindow : MessageTarget {
  SerialEngine* engine = nullptr;
  bool acknowledge = true;
  bool reading = false;
  std::uint32_t readWait = kInfiniteWait;  // kNoWait: as the main window reads
  std::vector<Message> received;
  Bytes bytesRead;
  std::vector<std::size_t> readSizes;  // each read that found bytes
  void dispatchMessage(Message& m) override {
    received.push_back(m);
    if (m.msg != SE_MSG_RECEIVE || !engine) return;
    if (acknowledge) engine->AcknowledgeReceive();
    if (reading && engine->IsOpen() && engine->ReadableCount() != 0) {
      std::uint8_t buffer[64];
      const std::uint32_t n = engine->Read(buffer, 64, readWait);
      bytesRead.insert(bytesRead.end(), buffer, buffer + n);
      if (n != 0) readSizes.push_back(n);
    }
  }
  std::size_t countOf(unsigned msg) const {
    std::size_t n = 0;
    for (const Message& m : received) n += m.msg == msg;
    return n;
  }
};

struct EngineOnPty : ::testing::Test {
  VirtualClock clock;
  ScriptedDialogHost dialogs;
  Application app{clock, dialogs};
  RecordingWindow window;
  WindowHandle handle = app.registerWindow(&window);
  PseudoTerminal pty;
  unsigned port = *portNumberOf(pty.devicePath());
  SerialEngine engine{app, 3};

  void SetUp() override { window.engine = &engine; }
  void open(unsigned on = 0) {
    engine.SetNotifyWindow(handle);
    ASSERT_TRUE(engine.Open(on == 0 ? port : on, 115200, 0, 8, 0));
  }
  // Delivers posted messages for a while, as the window's thread would.
  void pumpFor(int ms) {
    const auto start = SteadyClock::now();
    while (msSince(start) < ms) {
      app.deliverPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    app.deliverPostedMessages();
  }
  // Delivers posted messages until done holds; false when the bound passed.
  bool pumpUntil(const std::function<bool()>& done, int boundMs = 10000) {
    const auto start = SteadyClock::now();
    while (!done()) {
      if (msSince(start) > boundMs) return false;
      app.deliverPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // What the controller side receives, until n bytes came or the bound passed.
  static Bytes collect(PseudoTerminal& line, std::size_t n, int boundMs = 10000) {
    Bytes arrived;
    const auto start = SteadyClock::now();
    while (arrived.size() < n && msSince(start) < boundMs) {
      const Bytes piece = line.receive(100);
      arrived.insert(arrived.end(), piece.begin(), piece.end());
    }
    return arrived;
  }
  // What the engine's reads give, until n bytes came or the bound passed.
  Bytes readEngine(std::size_t n, int boundMs = 10000) {
    Bytes got;
    const auto start = SteadyClock::now();
    while (got.size() < n && msSince(start) < boundMs) {
      std::uint8_t buffer[64];
      const std::uint32_t k = engine.Read(buffer, 64);
      got.insert(got.end(), buffer, buffer + k);
      if (k == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return got;
  }
  void write(const Bytes& bytes) { engine.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())); }
  std::string failureOf(const std::function<void()>& fn) {
    try {
      fn();
    } catch (const Exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }
};

}  // namespace hl::test
