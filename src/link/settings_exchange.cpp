// The exchanges that send no pattern: the settings handshake of the trigger
// and zone-mode panels, and reading or burning the wireless address.
#include <algorithm>

#include "link/controller_exchange.h"
#include "link/frames.h"

namespace hl {

// Refuses while another exchange runs. If the port does not open, endOnUnopenedPort ends the
// exchange and false comes back. Otherwise the values are stored and the handshake timer starts,
// and its ticks are handled by handshakeTick.
bool ControllerExchange::sendSettings(const SettingsRequest& request) {
  if (refusedWhileRunning()) return false;
  beginExchange(request.target);
  if (!openForController(target_.port)) {
    endOnUnopenedPort();
    return false;
  }
  enableSendButtons(false);
  listener_.enable(Control::PortList, false);
  listener_.status(link_text::kConnecting);
  const std::vector<int>& values = request.values;
  // At most settingsValues_.size() values are copied: extra ones are dropped, and any slots past
  // request.values keep what they held before.
  std::copy_n(values.begin(), std::min(values.size(), settingsValues_.size()), settingsValues_.begin());
  state.settingsPanel = request.panel;
  state.phase = LinkPhase::SettingsHandshake;
  setTimer(ExchangeTimer::SettingsHandshake, true);
  listener_.status(link_text::kWaitingForAnswer);
  // The count is reset after the timer starts, so the first tick is counted as attempt 1.
  state.attemptCount = 0;
  return true;
}

// A tick that arrives after the phase has moved on only stops the timer. Otherwise each tick sends
// the handshake frame again, and after kMaxHandshakeAttempts ticks in this phase the exchange ends
// with NoConnection.
void ControllerExchange::handshakeTick() {
  if (state.phase != LinkPhase::SettingsHandshake) {
    setTimer(ExchangeTimer::SettingsHandshake, false);
    return;
  }
  ++state.attemptCount;
  // When the engine is closed, no write is tried, but the tick still counts as an attempt.
  if (engine.IsOpen() && !tryWrite(settingsHandshakeFrame())) {
    endOnWriteFailure();
    return;
  }
  listener_.status(Phrase(link_text::kConnectingAttempt).with("attempt", state.attemptCount));
  if (state.attemptCount >= kMaxHandshakeAttempts)
    endExchange(ExchangeEnd(ExchangeOutcome::NoConnection, link_text::kNoConnection).buttonsNow());
}

void ControllerExchange::exchangeAddress(const AddressRequest& request) {
  if (refusedWhileRunning()) return;
  // A present burn value makes this a burn, and the address is stored before the exchange begins.
  // Otherwise it is a read. Both go through the Connecting phase, and state.purpose tells the
  // later steps which one it is.
  const bool burn = request.burn.has_value();
  if (burn) addressToBurn_ = *request.burn;
  listener_.status(burn ? link_text::kBurningAddress : link_text::kReadingAddress);
  beginExchange(request.target);
  enableEditing(false);
  if (!openForController(target_.port)) {
    endOnUnopenedPort();
    return;
  }
  listener_.logCleared();
  state.purpose = burn ? ConnectPurpose::BurnAddress : ConnectPurpose::ReadAddress;
  state.phase = LinkPhase::Connecting;
  listener_.status(link_text::kConnectingForAddress);
  startConnectTimer();
  enableSendButtons(false);
  listener_.enable(Control::PortList, false);
}

}  // namespace hl
