// The exchanges that send no pattern: the settings handshake of the trigger
// and zone-mode panels, and reading or burning the wireless address.
#include <algorithm>

#include "link/controller_link.h"
#include "link/frames.h"

namespace hl {

bool ControllerLink::sendSettings(SettingsPanel panel, const std::vector<int>& values) {
  if (refusedWhileRunning()) return false;
  beginExchange();
  openForController();
  if (!engine.IsOpen()) {
    state.phase = LinkPhase::Idle;  // the open failure box has been shown
    return false;
  }
  // Before pending messages run: no second start from a button meanwhile.
  enableSendButtons(false);
  window_.setEnabled(Control::PortList, false);
  window_.setStatus(link_text::kConnecting);
  app_.ProcessMessages();
  if (state.phase != LinkPhase::Preparing) return false;  // ended meanwhile (the device went away)
  std::copy_n(values.begin(), std::min(values.size(), settingsValues_.size()), settingsValues_.begin());
  state.settingsPanel = panel;
  state.phase = LinkPhase::SettingsHandshake;
  window_.setTimer(Timer::SettingsHandshake, true);
  window_.setStatus(link_text::kWaitingForAnswer);
  state.attemptCount = 0;
  return true;
}

void ControllerLink::handshakeTick() {
  if (state.phase != LinkPhase::SettingsHandshake) {
    window_.setTimer(Timer::SettingsHandshake, false);
    return;
  }
  ++state.attemptCount;
  if (engine.IsOpen() && !tryWrite(settingsHandshakeFrame())) {
    endOnWriteFailure();
    return;
  }
  window_.setStatus(Phrase(link_text::kConnectingAttempt).with("attempt", state.attemptCount));
  if (state.attemptCount >= kMaxHandshakeAttempts)
    endExchange(ExchangeEnd(ExchangeOutcome::NoConnection, link_text::kNoConnection).buttonsNow().withBox(link_text::kNoConnection));
}

void ControllerLink::readAddress() { startAddressExchange(ConnectPurpose::ReadAddress, link_text::kReadingAddress); }

void ControllerLink::burnAddress(const WirelessAddress& address) {
  if (refusedWhileRunning()) return;
  addressToBurn_ = address;
  startAddressExchange(ConnectPurpose::BurnAddress, link_text::kBurningAddress);
}

void ControllerLink::startAddressExchange(ConnectPurpose purpose, const Phrase& status) {
  if (refusedWhileRunning()) return;
  window_.setStatus(status);
  window_.setLinkMode(purpose);
  beginExchange();
  enableEditing(false);
  openForController();
  if (!engine.IsOpen()) {
    enableEditing(true);
    state.phase = LinkPhase::Idle;
    return;
  }
  window_.clearLog();
  state.purpose = purpose;
  state.phase = LinkPhase::Connecting;
  window_.setStatus(link_text::kConnectingForAddress);
  startConnectTimer();
  enableSendButtons(false);
  window_.setEnabled(Control::PortList, false);
}

}  // namespace hl
