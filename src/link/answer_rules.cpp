// The controller's answers: reading them on a receive notification, and the
// rules of each phase that move the exchange on (the table in link_phase.h).
#include <cstdio>

#include "link/controller_exchange.h"
#include "link/frames.h"
#include "model/controller_profiles.h"

namespace hl {
namespace {

constexpr std::size_t kAnswerBytes = 64;

// Two upper-case hexadecimal digits and a blank per byte, up to the first zero byte.
std::string hexLog(const std::uint8_t* bytes, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n && bytes[i] != 0; ++i) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X ", bytes[i]);
    text += digits;
  }
  return text;
}

// The one model whose controller announces its own packet size on connect:
// the model of the single-colour bank family in the profile table.
int packetSizeAnnouncingModel() {
  for (int model = 0; model < kModelCount; ++model)
    if (controllerProfile(model).familyMode == FamilyMode::SingleBank) return model;
  return -1;  // not reached: the table has that model
}

}  // namespace

void ControllerExchange::onReceive(std::uintptr_t port) {
  engine.AcknowledgeReceive();
  if (port != engine.Port()) return;
  if (engine.DeviceLost()) {
    endOnLostDevice();
    return;
  }
  // A notification that outlived its port, or whose bytes an earlier read
  // already took, reads nothing. The count is of what a read can take: in
  // receive-buffer mode the bytes have left the device's queue already.
  if (!engine.IsOpen() || engine.ReadableCount() == 0) return;
  std::uint8_t buffer[kAnswerBytes + 1] = {};
  std::uint32_t n = 0;
  try {
    // The engine reports an answer once the line has gone quiet, so it is
    // all waiting: the window's thread never waits on the device.
    n = engine.Read(buffer, kAnswerBytes, kNoWait);
  } catch (const std::exception& e) {
    // The device went away after the notification was posted, before the
    // watch thread saw it: the same loss, the same end.
    listener_.logLine(e.what());
    endOnLostDevice();
    return;
  }
  buffer[n] = 0;
  handleAnswer(buffer, n);
}

void ControllerExchange::endOnLostDevice() {
  // After the end the exchange's result stands: the port goes quietly.
  if (!exchangeRunning()) {
    closePort();
    return;
  }
  endExchange(ExchangeEnd(ExchangeOutcome::DeviceLost, link_text::kDeviceLost).portClosedNow());
}

void ControllerExchange::handleAnswer(const std::uint8_t* bytes, std::size_t n) {
  const std::string hex = hexLog(bytes, n);
  listener_.logLine(hex);
  listener_.answerHex(hex);
  if (writing_ || !applyAnswer(AnswerRead{bytes, n}))
    listener_.logLine(std::string("ignored while ") + (writing_ ? "writing" : phaseName(state.phase)));
}

bool ControllerExchange::applyAnswer(const AnswerRead& answer) {
  if (answer.count == 0) return false;
  switch (state.phase) {
    case LinkPhase::Connecting: return answerWhileConnecting(answer);
    case LinkPhase::Erasing: return answerWhileErasing(answer);
    case LinkPhase::Streaming: return answerWhileStreaming(answer);
    case LinkPhase::Ending: return answerWhileEnding(answer);
    case LinkPhase::SettingsHandshake: return answerWhileHandshaking(answer);
    case LinkPhase::SettingsFrameSent: return answerWhileSettingsSent(answer);
    case LinkPhase::AddressRead: return answerWhileReadingAddress(answer);
    case LinkPhase::AddressBurn: return answerWhileBurningAddress(answer);
    case LinkPhase::Idle:
    case LinkPhase::Preparing:
    case LinkPhase::Closing:
      return false;
  }
  return false;
}

bool ControllerExchange::answerWhileConnecting(const AnswerRead& answer) {
  switch (answer.first()) {
    case Answer::Connected: connected(link_text::kErasing); return true;
    case Answer::PacketSize: return packetSizeAnnounced(answer);
    default: return endOnFailureAnswer(answer.first());
  }
}

bool ControllerExchange::answerWhileErasing(const AnswerRead& answer) {
  if (answer.first() != Answer::Erased) return endOnFailureAnswer(answer.first());
  listener_.progress(14);
  state.phase = LinkPhase::Streaming;
  sendPacket(0);
  if (state.phase != LinkPhase::Streaming) return true;  // the packet size ended the upload
  listener_.status(link_text::kSending);
  restartWatchdog();
  return true;
}

bool ControllerExchange::answerWhileStreaming(const AnswerRead& answer) {
  if (answer.first() != Answer::PacketReceived) return endOnFailureAnswer(answer.first());
  listener_.status(Phrase(link_text::kPacketNumber).with("packet", state.packetIndex));
  restartWatchdog();
  if (state.lastPacketSent) {
    // Only the last packet's acknowledgement leads to the end command.
    state.phase = LinkPhase::Ending;
    sendCommand(Command::End, state.uploadZone);
  } else {
    ++state.packetIndex;
    sendPacket(state.packetIndex);
  }
  return true;
}

bool ControllerExchange::answerWhileEnding(const AnswerRead& answer) {
  if (answer.first() != Answer::End) return endOnFailureAnswer(answer.first());
  listener_.logLine("END-OK");
  finishZone();
  return true;
}

bool ControllerExchange::endOnFailureAnswer(std::uint8_t b0) {
  switch (b0) {
    case Answer::ReceptionFailed:
    case Answer::ReceptionFailedToo:
      endExchange(ExchangeEnd(ExchangeOutcome::ReceptionFailed, link_text::kReceptionFailed).portClosedNow());
      return true;
    case Answer::VerificationFailed:
      endExchange(ExchangeEnd(ExchangeOutcome::VerificationFailed, link_text::kVerificationFailed).appended().portClosedNow());
      return true;
    case Answer::StorageFailed:
      endExchange(ExchangeEnd(ExchangeOutcome::StorageFailed, link_text::kStorageFailed).appended().portClosedNow());
      return true;
    default:
      return false;
  }
}

// The connect answer: the step the exchange was started for follows.
void ControllerExchange::connected(const Phrase& uploadStatus) {
  setTimer(ExchangeTimer::Connect, false);
  restartWatchdog();
  switch (state.purpose) {
    case ConnectPurpose::ReadAddress:
      listener_.status(link_text::kConnectedReadingAddress);
      sendAddressFrame(commandFrame(target_.familyMode, Command::ReadAddress, state.uploadZone), LinkPhase::AddressRead);
      break;
    case ConnectPurpose::BurnAddress:
      listener_.status(link_text::kConnectedBurningAddress);
      sendAddressFrame(burnAddressFrame(addressToBurn_), LinkPhase::AddressBurn);
      break;
    case ConnectPurpose::Upload:
      state.phase = LinkPhase::Erasing;
      listener_.status(uploadStatus);
      sendCommand(Command::Erase, state.uploadZone);
      break;
  }
}

bool ControllerExchange::packetSizeAnnounced(const AnswerRead& answer) {
  // An address exchange erases nothing and sends no packet: the announced
  // size and the model stay as they are.
  if (state.purpose != ConnectPurpose::Upload) {
    connected(verbatim(""));
    return true;
  }
  if (target_.model != packetSizeAnnouncingModel()) {
    endOnWrongModel();
    return true;
  }
  const int announced = answer.at(1) * 256 + answer.at(2);
  if (!blockSizeFits(target_.familyMode, announced)) {
    endOnBadBlockSize(announced);
    return true;
  }
  blockSize_ = announced;
  listener_.packetSizeAnnounced(announced);
  connected(link_text::kErasingAfterSize);
  return true;
}

void ControllerExchange::endOnWrongModel() {
  // The user is asked to send again: the buttons come back at once.
  endExchange(ExchangeEnd(ExchangeOutcome::WrongModel, link_text::kWrongModel).buttonsNow());
  listener_.controllerIsModel(packetSizeAnnouncingModel());
}

// The address answer counts only once its request has gone out.
void ControllerExchange::sendAddressFrame(const Frame& frame, LinkPhase awaiting) {
  state.phase = LinkPhase::Preparing;
  if (!engine.IsOpen() || !tryWrite(frame)) {
    endOnWriteFailure();
    return;
  }
  state.phase = awaiting;
}

bool ControllerExchange::answerWhileHandshaking(const AnswerRead& answer) {
  const std::uint8_t b0 = answer.first();
  if (b0 != Answer::TriggerHandshake && b0 != Answer::ZoneModeHandshake) return false;
  setTimer(ExchangeTimer::SettingsHandshake, false);
  const bool trigger = state.settingsPanel == SettingsPanel::Trigger;
  if (b0 != (trigger ? Answer::TriggerHandshake : Answer::ZoneModeHandshake)) {
    // The controller asks for the other panel's frame: our values would be
    // stored as its settings. Nothing goes out.
    endExchange(ExchangeEnd(ExchangeOutcome::WrongModel, link_text::kWrongModel).buttonsNow());
    return true;
  }
  restartWatchdog();
  state.phase = LinkPhase::Preparing;
  if (!engine.IsOpen() ||
      !tryWrite(trigger ? triggerSettingsFrame(settingsValues_) : zoneModeSettingsFrame(settingsValues_))) {
    endOnWriteFailure();
    return true;
  }
  state.phase = LinkPhase::SettingsFrameSent;
  return true;
}

bool ControllerExchange::answerWhileSettingsSent(const AnswerRead& answer) {
  if (answer.first() != Answer::End) return false;
  listener_.logLine("END-OK");
  endExchange(ExchangeEnd(ExchangeOutcome::Ok, link_text::kSendOk));
  return true;
}

bool ControllerExchange::answerWhileReadingAddress(const AnswerRead& answer) {
  if (!isAddressAnswer(answer)) return endOnFailureAnswer(answer.first());
  listener_.addressRead(addressOf(answer));
  endExchange(ExchangeEnd(ExchangeOutcome::Ok, link_text::kAddressRead).buttonsNow());
  return true;
}

bool ControllerExchange::answerWhileBurningAddress(const AnswerRead& answer) {
  if (answer.first() != Answer::AddressBurned) return endOnFailureAnswer(answer.first());
  endExchange(ExchangeEnd(ExchangeOutcome::Ok, link_text::kAddressBurned).buttonsNow());
  return true;
}

}  // namespace hl
