// The upload of one zone or of all zones: the start, command and data
// frames, and the end of a zone.
#include "link/controller_link.h"
#include "link/frames.h"

namespace hl {

void ControllerLink::sendAllZones(bool buttonEnabled) { startUpload(true, buttonEnabled); }
void ControllerLink::sendCurrentZone(bool buttonEnabled) { startUpload(false, buttonEnabled); }

void ControllerLink::startUpload(bool allZones, bool buttonEnabled) {
  if (refusedWhileRunning()) return;
  window_.setStatus(allZones ? link_text::kAllZonesSend : link_text::kZoneSend);
  window_.setLinkMode(ConnectPurpose::Upload);
  if (!buttonEnabled) return;
  beginExchange();
  state.allZonesUpload = allZones;
  state.uploadZone = allZones ? 0 : window_.currentZone();
  sendZone(state.uploadZone);
}

void ControllerLink::sendZone(int zone) {
  state.phase = LinkPhase::Preparing;
  window_.setZoneTitle(Phrase(link_text::kZoneTitle).with("zone", zone + 1));
  enableEditing(false);
  state.uploadZone = zone;
  window_.showAnswer("");
  window_.setStatus(link_text::kAnalysing);
  app_.ProcessMessages();
  image_ = window_.uploadImage(zone);
  if (!image_) {
    // Nothing to send from: stop here rather than stream a missing image.
    endExchange(ExchangeEnd(ExchangeOutcome::NoImage, link_text::kNoImage).buttonsNow().withBox(link_text::kNoImage));
    return;
  }
  window_.clearLog();
  state.purpose = ConnectPurpose::Upload;
  state.lastPacketSent = false;
  state.packetIndex = 0;
  state.phase = LinkPhase::Connecting;
  startConnectTimer();
  enableSendButtons(false);
  window_.setEnabled(Control::PortList, false);
  openForController();
  // A port that did not open has shown its one message; the exchange ends.
  if (engine.IsOpen()) window_.setStatus(link_text::kConnecting);
  else endOnUnopenedPort();
}

// The open failure's box was the one message; the window is ready again.
void ControllerLink::endOnUnopenedPort() { endExchange(ExchangeEnd(ExchangeOutcome::PortNotOpened, openProblem_).buttonsNow()); }

bool ControllerLink::tryWrite(const std::vector<std::uint8_t>& frame) {
  bool written = true;
  writing_ = true;
  try {
    engine.Write(frame.data(), static_cast<std::uint32_t>(frame.size()));
  } catch (...) {
    written = false;
  }
  writing_ = false;
  return written;
}

void ControllerLink::writeFrame(const std::vector<std::uint8_t>& frame) {
  if (tryWrite(frame)) return;
  window_.setProgress(0);
  window_.showBox(link_text::kPortError);
}

void ControllerLink::endOnWriteFailure() {
  // The exchange is over before the box opens: no timer writes again under it.
  endExchange(ExchangeEnd(ExchangeOutcome::PortError, link_text::kPortError).buttonsNow().withBox(link_text::kPortError));
}

void ControllerLink::sendCommand(std::uint8_t command, int zone) {
  if (!engine.IsOpen()) return;
  writeFrame(commandFrame(project_.familyMode, command, zone));
}

void ControllerLink::sendPacket(int k) {
  if (!image_) return;
  const int blockSize = project_.blockSize;
  if (!blockSizeFits(project_.familyMode, blockSize)) {
    endOnBadBlockSize(blockSize);
    return;
  }
  const Packet packet = packetOf(image_->size(), blockSize, k);
  state.lastPacketSent = packet.last;
  if (engine.IsOpen()) writeFrame(dataFrame(project_.familyMode, state.uploadZone, packetPayload(*image_, packet)));
  if (!image_) return;  // the exchange ended while the write's error box was open
  const double length = static_cast<double>(image_->size());
  const double sent = static_cast<double>(k + 1) * blockSize;
  window_.setProgress(length > 0 ? static_cast<int>(sent / length * 100) : 100);
  window_.showPackets(state.uploadZone, k + 1, packetCount(image_->size(), blockSize));
}

// The controller acknowledged the end command of a zone.
void ControllerLink::finishZone() {
  releaseImage();
  state.packetIndex = 0;
  if (state.allZonesUpload && state.uploadZone < project_.lastUploadZone) {
    ++state.uploadZone;
    window_.setTimer(Timer::Watchdog, false);
    sendZone(state.uploadZone);
    return;
  }
  endExchange(ExchangeEnd(ExchangeOutcome::Ok, link_text::kSendOk));
}

void ControllerLink::endOnBadBlockSize(int blockSize) {
  endExchange(ExchangeEnd(ExchangeOutcome::BadBlockSize, Phrase(link_text::kBadBlockSize).with("size", blockSize)).portClosedNow());
}

}  // namespace hl
