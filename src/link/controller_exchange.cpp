// The exchange's own timers and notifications, opening the port for the
// controller, and the one end of every exchange.
#include "link/controller_exchange.h"

#include "model/problem_messages.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/port_table.h"
#include "platform/serial_device.h"

namespace hl {

ControllerExchange::ControllerExchange(Application& app, ExchangeListener& listener)
    : engine(app, SerialEngine::EN_WATCH_THREAD | SerialEngine::EN_OVERLAPPED_IO),
      app_(app),
      listener_(listener),
      handle_(app.registerWindow(this)),
      connectTimer_(app, "connect"),
      watchdogTimer_(app, "watchdog"),
      closeTimer_(app, "close"),
      handshakeTimer_(app, "settings handshake") {
  const std::pair<TTimer*, void (ControllerExchange::*)()> timers[] = {
      {&connectTimer_, &ControllerExchange::connectTick},
      {&watchdogTimer_, &ControllerExchange::watchdogTick},
      {&closeTimer_, &ControllerExchange::closeTimerTick},
      {&handshakeTimer_, &ControllerExchange::handshakeTick}};
  for (const auto& [t, tick] : timers) {
    t->setEnabled(false);
    t->setOnTimer([this, tick = tick](TObject*) { (this->*tick)(); });
  }
  connectTimer_.setInterval(kConnectIntervalMs);
  watchdogTimer_.setInterval(kWatchdogIntervalMs);
  closeTimer_.setInterval(kCloseDelayMs);
  handshakeTimer_.setInterval(kHandshakeIntervalMs);
}

ControllerExchange::~ControllerExchange() {
  // No notification may reach this object once it is gone.
  app_.unregisterWindow(handle_);
}

void ControllerExchange::dispatchMessage(Message& message) {
  if (message.msg == SE_MSG_RECEIVE) onReceive(message.wParam);
}

TTimer& ControllerExchange::timer(ExchangeTimer which) {
  switch (which) {
    case ExchangeTimer::Connect: return connectTimer_;
    case ExchangeTimer::Watchdog: return watchdogTimer_;
    case ExchangeTimer::Close: return closeTimer_;
    case ExchangeTimer::SettingsHandshake: return handshakeTimer_;
  }
  return closeTimer_;
}

bool ControllerExchange::timerOn(ExchangeTimer which) const {
  return const_cast<ControllerExchange*>(this)->timer(which).enabled();
}

void ControllerExchange::setTimer(ExchangeTimer which, bool on) { timer(which).setEnabled(on); }

void ControllerExchange::recordAnswerTime() { state.lastAnswerTime = app_.clock().nowMs() / 1000; }

bool ControllerExchange::openForController(const std::string& name) {
  std::string reason;
  int errorCode = 0;
  try {
    if (engine.IsOpen()) engine.Close(500);
    if (engine.IsOpen()) return true;
    listener_.logCleared();
    engine.SetNotifyWindow(handle_);
    // Ports are named by device path; the port table gives each its number.
    const std::optional<unsigned> port = portNumberOf(name);
    if (!port) {
      errorCode = serialPathProblem(name);
      throw Exception("'" + name + "' is not a serial device");
    }
    listener_.logLine(std::to_string(*port));
    listener_.portHeld(true);
    listener_.enable(Control::AllZonesButton, false);
    listener_.enable(Control::ZoneButton, false);
    listener_.progress(1);
    engine.Open(*port, kBaudRate, 0, 8, 0);
    return true;
  } catch (const std::exception& e) {
    reason = e.what();
    if (errorCode == 0) errorCode = lastSerialError();
  } catch (...) {
  }
  // A step after the device opened may have failed: never keep a port the user was told is not open.
  try {
    engine.Close(500);
  } catch (...) {
  }
  // The attempt ends here: no connect attempt may tick on and open a second one.
  setTimer(ExchangeTimer::Connect, false);
  state.attemptCount = 0;
  openProblem_ = openProblemText(name, errorCode);
  listener_.status(openProblem_);
  listener_.progress(0);
  listener_.portHeld(false);
  listener_.enable(Control::AllZonesButton, true);
  listener_.enable(Control::ZoneButton, true);
  // The engine's own wording is for support: the log keeps it, the user reads what to do.
  if (!reason.empty()) listener_.logLine(reason);
  return false;
}

Phrase ControllerExchange::openProblemText(const std::string& path, int errorCode) {
  return problemMessage(portOpenProblem(errorCode), path);
}

// The open failure's text is the one message; the listener is ready again.
// No port is held, so nothing waits for a close: the link is idle at once.
void ControllerExchange::endOnUnopenedPort() {
  ExchangeEnd end(ExchangeOutcome::PortNotOpened, openProblem_);
  end.buttonsNow().idleNow();
  endExchange(end);
}

void ControllerExchange::startConnectTimer() {
  setTimer(ExchangeTimer::Connect, true);
  listener_.status(link_text::kWaitingForAnswer);
  state.attemptCount = 0;
}

void ControllerExchange::closePort() {
  engine.Close(500);
  listener_.portHeld(false);
}

void ControllerExchange::enableSendButtons(bool on) {
  listener_.enable(Control::AllZonesButton, on);
  listener_.enable(Control::ZoneButton, on);
  listener_.enable(Control::SettingsSendButton, on);
  listener_.enable(Control::ZoneModeSendButton, on);
}

bool ControllerExchange::refusedWhileRunning() {
  if (!exchangeRunning()) return false;
  listener_.logLine(std::string("refused: an exchange is running (") + phaseName(state.phase) + ")");
  return true;
}

void ControllerExchange::beginExchange(const ExchangeTarget& target) {
  // The close of the last exchange must not cut this one short.
  setTimer(ExchangeTimer::Close, false);
  state.phase = LinkPhase::Preparing;
  target_ = target;
}

void ControllerExchange::closeTimerTick() {
  setTimer(ExchangeTimer::Close, false);
  if (exchangeRunning()) return;  // never close the port under a running exchange
  closePort();
  state.phase = LinkPhase::Idle;
  enableSendButtons(true);
}

void ControllerExchange::endExchange(const ExchangeEnd& end) {
  // First: answers arriving while the listener acts on the end find nothing to act on.
  state.phase = LinkPhase::Closing;
  setTimer(ExchangeTimer::Connect, false);
  setTimer(ExchangeTimer::Watchdog, false);
  setTimer(ExchangeTimer::SettingsHandshake, false);
  state.allZonesUpload = false;
  state.attemptCount = 0;
  state.packetIndex = 0;
  state.lastPacketSent = false;
  releaseImage();
  images_ = nullptr;
  if (end.closePortNow) closePort();
  if (end.goIdle) state.phase = LinkPhase::Idle;
  else setTimer(ExchangeTimer::Close, true);
  listener_.progress(0);
  listener_.enable(Control::PortList, true);
  enableEditing(true);
  if (end.closePortNow || end.sendButtonsNow) enableSendButtons(true);
  if (end.appendStatus) listener_.statusAppended(end.status);
  else listener_.status(end.status);
  listener_.ended(end.outcome, end.status);
}

void ControllerExchange::connectTick() {
  if (state.phase != LinkPhase::Connecting) {
    setTimer(ExchangeTimer::Connect, false);
    return;
  }
  ++state.attemptCount;
  sendCommand(Command::Connect, state.uploadZone);
  listener_.status(Phrase(link_text::kConnectingAttempt).with("attempt", state.attemptCount));
  if (state.attemptCount >= kMaxConnectAttempts)
    endExchange(ExchangeEnd(ExchangeOutcome::NoConnection, link_text::kNoConnection).buttonsNow());
}

void ControllerExchange::restartWatchdog() {
  recordAnswerTime();
  setTimer(ExchangeTimer::Watchdog, true);
}

void ControllerExchange::watchdogTick() {
  if (!isWatched(state.phase)) {
    setTimer(ExchangeTimer::Watchdog, false);
    return;
  }
  if (app_.clock().nowMs() / 1000 - state.lastAnswerTime <= 3) return;
  endExchange(ExchangeEnd(ExchangeOutcome::SendFailed, link_text::kSendFailed));
}

}  // namespace hl
