// Opening the port for the controller, the connect timer and the close timer.
#include "link/controller_link.h"

#include "link/frames.h"
#include "model/problem_messages.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/port_table.h"
#include "platform/serial_device.h"

namespace hl {

ControllerLink::ControllerLink(Application& app, WindowHandle owner, Project& project, LinkWindow& window)
    : engine(app, SerialEngine::EN_WATCH_THREAD | SerialEngine::EN_OVERLAPPED_IO),
      app_(app),
      owner_(owner),
      project_(project),
      window_(window) {}

void ControllerLink::recordAnswerTime() { state.lastAnswerTime = app_.clock().nowMs() / 1000; }

void ControllerLink::openForController() {
  std::string reason;
  std::string name;
  int errorCode = 0;
  try {
    if (engine.IsOpen()) engine.Close(500);
    if (engine.IsOpen()) return;
    window_.clearLog();
    engine.SetNotifyWindow(owner_);
    // The list shows device paths; the port table gives each its number.
    name = window_.portName();
    const std::optional<unsigned> port = portNumberOf(name);
    if (!port) {
      errorCode = serialPathProblem(name);
      throw Exception("'" + name + "' is not a serial device");
    }
    window_.logLine(std::to_string(*port));
    window_.setPortLamp(true);
    window_.setEnabled(Control::AllZonesButton, false);
    window_.setEnabled(Control::ZoneButton, false);
    window_.showProgress();
    window_.setProgress(1);
    engine.Open(*port, kBaudRate, 0, 8, 0);
    return;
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
  // The attempt ends here: no connect attempt may tick on behind the box
  // and open a second one over it.
  window_.setTimer(Timer::Connect, false);
  state.attemptCount = 0;
  openProblem_ = openProblemText(name, errorCode);
  window_.setStatus(openProblem_);
  window_.setProgress(0);
  window_.setPortLamp(false);
  window_.setEnabled(Control::AllZonesButton, true);
  window_.setEnabled(Control::ZoneButton, true);
  // The engine's own wording is for support: the log keeps it, the user reads what to do.
  if (!reason.empty()) window_.logLine(reason);
  window_.showBox(openProblem_);
}

Phrase ControllerLink::openProblemText(const std::string& path, int errorCode) {
  return problemMessage(portOpenProblem(errorCode), path);
}

void ControllerLink::startConnectTimer() {
  window_.setTimer(Timer::Connect, true);
  window_.setStatus(link_text::kWaitingForAnswer);
  state.attemptCount = 0;
}

void ControllerLink::closePort() {
  engine.Close(500);
  window_.setPortLamp(false);
}

void ControllerLink::enableSendButtons(bool on) {
  window_.setEnabled(Control::AllZonesButton, on);
  window_.setEnabled(Control::ZoneButton, on);
  window_.setEnabled(Control::SettingsSendButton, on);
  window_.setEnabled(Control::ZoneModeSendButton, on);
}

bool ControllerLink::refusedWhileRunning() {
  if (!exchangeRunning()) return false;
  window_.logLine(std::string("refused: an exchange is running (") + phaseName(state.phase) + ")");
  return true;
}

void ControllerLink::beginExchange() {
  // The close of the last exchange must not cut this one short.
  window_.setTimer(Timer::Close, false);
  state.phase = LinkPhase::Preparing;
}

void ControllerLink::closeTimerTick() {
  window_.setTimer(Timer::Close, false);
  if (exchangeRunning()) return;  // never close the port under a running exchange
  closePort();
  state.phase = LinkPhase::Idle;
  enableSendButtons(true);
}

void ControllerLink::endExchange(const ExchangeEnd& end) {
  // First: answers arriving while a box below is open find nothing to act on.
  state.phase = LinkPhase::Closing;
  window_.setTimer(Timer::Connect, false);
  window_.setTimer(Timer::Watchdog, false);
  window_.setTimer(Timer::SettingsHandshake, false);
  state.allZonesUpload = false;
  state.attemptCount = 0;
  state.packetIndex = 0;
  state.lastPacketSent = false;
  releaseImage();
  if (end.closePortNow) closePort();
  window_.setTimer(Timer::Close, true);
  if (end.box) window_.showBox(*end.box);
  window_.setProgress(0);
  window_.setEnabled(Control::PortList, true);
  enableEditing(true);
  if (end.closePortNow || end.sendButtonsNow) enableSendButtons(true);
  if (end.appendStatus) window_.appendStatus(end.status);
  else window_.setStatus(end.status);
  window_.setLinkMode(ConnectPurpose::Upload);
  window_.exchangeEnded(end.outcome);
}

void ControllerLink::connectTick() {
  if (state.phase != LinkPhase::Connecting) {
    window_.setTimer(Timer::Connect, false);
    return;
  }
  ++state.attemptCount;
  sendCommand(Command::Connect, state.uploadZone);
  window_.setStatus(Phrase(link_text::kConnectingAttempt).with("attempt", state.attemptCount));
  if (state.attemptCount >= kMaxConnectAttempts)
    endExchange(ExchangeEnd(ExchangeOutcome::NoConnection, link_text::kNoConnection).buttonsNow().withBox(link_text::kNoConnection));
}

void ControllerLink::restartWatchdog() {
  recordAnswerTime();
  window_.setTimer(Timer::Watchdog, true);
}

void ControllerLink::watchdogTick() {
  if (!isWatched(state.phase)) {
    window_.setTimer(Timer::Watchdog, false);
    return;
  }
  if (app_.clock().nowMs() / 1000 - state.lastAnswerTime <= 3) return;
  endExchange(ExchangeEnd(ExchangeOutcome::SendFailed, link_text::kSendFailed));
}

}  // namespace hl
