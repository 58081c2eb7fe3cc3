#pragma once
// A controller exchange on its own: the application on the virtual clock, a
// listener that records what the exchange reports, and the test answering
// by hand on a pseudo-terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "link/controller_exchange.h"
#include "platform/clock.h"
#include "platform/pseudo_terminal.h"
#include "support/message_pump.h"
#include "platform/scripted_dialog_host.h"

namespace hl::test {

// Keeps what an exchange reports, as a window would show it.
struct RecordingListener : ExchangeListener {
  std::string statusText;
  std::vector<std::string> log;
  std::map<Control, bool> enabled;
  bool portIsHeld = false;
  int percent = 0;
  std::optional<int> model;  // the model the controller said it is
  std::optional<WirelessAddress> address;
  std::optional<ExchangeOutcome> outcome;
  std::vector<std::string> writeFailures;

  void status(const Phrase& text) override { statusText = ownText(text); }
  void statusAppended(const Phrase& text) override { statusText += " " + ownText(text); }
  void progress(int p) override { percent = p; }
  void portHeld(bool held) override { portIsHeld = held; }
  void enable(Control control, bool on) override { enabled[control] = on; }
  void logCleared() override { log.clear(); }
  void logLine(const std::string& line) override { log.push_back(line); }
  void addressRead(const WirelessAddress& a) override { address = a; }
  void controllerIsModel(int m) override { model = m; }
  void writeFailed(const Phrase& text) override { writeFailures.push_back(ownText(text)); }
  void ended(ExchangeOutcome how, const Phrase&) override { outcome = how; }
  // A control no call has locked counts as free.
  bool isEnabled(Control control) const {
    const auto at = enabled.find(control);
    return at == enabled.end() || at->second;
  }
};

struct ExchangeFixture {
  using Bytes = std::vector<std::uint8_t>;
  static constexpr std::size_t kImageBytes = 1200;  // three packets of 500 bytes

  VirtualClock clock;
  ScriptedDialogHost dialogs;
  Application app{clock, dialogs};
  RecordingListener listener;
  ControllerExchange exchange{app, listener};
  std::unique_ptr<PseudoTerminal> line = std::make_unique<PseudoTerminal>();
  WholeImageSource images{[](int zone) { return std::optional(imageOf(zone)); }};

  static Bytes imageOf(int zone) {
    Bytes image(kImageBytes);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + zone);
    return image;
  }
  ExchangeTarget target() const { return {line->devicePath(), FamilyMode::Standard, 0}; }
  // Zone 0, or zones 0..9 one after the other.
  UploadRequest uploadRequest(bool allZones) { return {target(), 500, 0, allZones ? 9 : 0, &images}; }

  // Lets real bytes arrive for a while without moving the clock.
  void settle(int realMs = 40) { settleMessages(app, realMs); }
  // The frames the exchange sent last.
  Bytes sent(int timeoutMs = 500) { return line->receive(timeoutMs, 20); }
  // Waits until the exchange has read every byte of the answer (so it has
  // acted on it), however slow the machine.
  void answer(const Bytes& bytes) {
    const std::uint32_t before = exchange.engine.BytesIn();
    line->send(bytes);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (exchange.engine.IsOpen() && exchange.engine.BytesIn() < before + bytes.size() &&
           std::chrono::steady_clock::now() < end) {
      app.deliverPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    settle(5);
  }
  const std::string& status() const { return listener.statusText; }
  std::size_t errorBoxes() const { return dialogs.shownOf(ScriptedDialogHost::Kind::Exception).size(); }
};

}  // namespace hl::test
