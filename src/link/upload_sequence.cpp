// The upload of zones: the start, command and data frames, and the end of
// a zone.
#include <algorithm>

#include "link/controller_exchange.h"
#include "link/frames.h"

namespace hl {

// Asks make_ for the zone's image and keeps it in image_ for the reads that follow. The result is
// its size, or nullopt when make_ gives none.
std::optional<std::size_t> WholeImageSource::beginZone(int zone) {
  image_ = make_(zone);
  if (!image_) return std::nullopt;
  return image_->size();
}

void WholeImageSource::read(std::size_t offset, std::span<std::uint8_t> out) {
  // Copies out.size() bytes starting at offset from the image kept by the last beginZone.
  std::copy_n(image_->begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
}

void ControllerExchange::upload(const UploadRequest& request) {
  if (refusedWhileRunning()) return;
  beginExchange(request.target);
  blockSize_ = request.blockSize;
  lastZone_ = request.lastZone;
  images_ = request.images;
  // It is a multi-zone upload only when lastZone is greater than firstZone. finishZone then steps
  // to each next zone up to lastZone_.
  state.allZonesUpload = request.lastZone > request.firstZone;
  state.uploadZone = request.firstZone;
  sendZone(state.uploadZone);
}

void ControllerExchange::sendZone(int zone) {
  state.phase = LinkPhase::Preparing;
  listener_.zoneStarted(zone);
  enableEditing(false);
  state.uploadZone = zone;
  listener_.answerHex("");
  listener_.status(link_text::kAnalysing);
  // With no image source at all, or one that yields no image, imageLength_ is nullopt.
  imageLength_ = images_ ? images_->beginZone(zone) : std::nullopt;
  if (!imageLength_) {
    // Nothing to send from: stop here rather than stream a missing image.
    endExchange(ExchangeEnd(ExchangeOutcome::NoImage, link_text::kNoImage).buttonsNow());
    return;
  }
  listener_.logCleared();
  state.purpose = ConnectPurpose::Upload;
  state.lastPacketSent = false;
  state.packetIndex = 0;
  state.phase = LinkPhase::Connecting;
  startConnectTimer();
  enableSendButtons(false);
  listener_.enable(Control::PortList, false);
  // A port that did not open has told its one message; the exchange ends.
  if (openForController(target_.port)) listener_.status(link_text::kConnecting);
  else endOnUnopenedPort();
}

void ControllerExchange::releaseImage() {
  // endZone is called only for a zone whose beginZone gave a length. Resetting imageLength_ makes
  // sendPacket and later calls stop.
  if (imageLength_ && images_) images_->endZone();
  imageLength_.reset();
}

bool ControllerExchange::tryWrite(const std::vector<std::uint8_t>& frame) {
  bool written = true;
  // writing_ is set around the engine call and cleared whether or not the call throws. Any
  // exception from Write counts as a failed write.
  writing_ = true;
  try {
    engine.Write(frame.data(), static_cast<std::uint32_t>(frame.size()));
  } catch (...) {
    written = false;
  }
  writing_ = false;
  return written;
}

void ControllerExchange::writeFrame(const std::vector<std::uint8_t>& frame) {
  if (tryWrite(frame)) return;
  listener_.progress(0);
  // writing_ is also set while the listener hears of the failure.
  writing_ = true;
  listener_.writeFailed(link_text::kPortError);
  writing_ = false;
}

void ControllerExchange::endOnWriteFailure() {
  endExchange(ExchangeEnd(ExchangeOutcome::PortError, link_text::kPortError).buttonsNow());
}

void ControllerExchange::sendCommand(std::uint8_t command, int zone) {
  if (!engine.IsOpen()) return;
  writeFrame(commandFrame(target_.familyMode, command, zone));
}

std::vector<std::uint8_t> ControllerExchange::payloadOf(const Packet& packet) {
  // The payload is packet.length bytes of 0xFF, and only packetImageBytes of them are overwritten
  // from the image. So a last packet that runs past the image end stays padded with 0xFF.
  std::vector<std::uint8_t> payload(packet.length, 0xFF);
  images_->read(packet.offset, {payload.data(), packetImageBytes(*imageLength_, packet)});
  return payload;
}

void ControllerExchange::sendPacket(int k) {
  if (!imageLength_) return;
  // The block size is checked on every packet. A bad size ends the exchange with the port closed.
  if (!blockSizeFits(target_.familyMode, blockSize_)) {
    endOnBadBlockSize(blockSize_);
    return;
  }
  const std::size_t length = *imageLength_;
  const Packet packet = packetOf(length, blockSize_, k);
  state.lastPacketSent = packet.last;
  if (engine.IsOpen()) writeFrame(dataFrame(target_.familyMode, state.uploadZone, payloadOf(packet)));
  if (!imageLength_) return;  // the exchange ended while the listener heard of a failed write
  // The percentage is blocks sent times blockSize over the image length. For example, k=0, block
  // 500 and a 1200-byte image give 41. An empty image reports 100.
  const double sent = static_cast<double>(k + 1) * blockSize_;
  listener_.progress(length > 0 ? static_cast<int>(sent / static_cast<double>(length) * 100) : 100);
  listener_.packets(state.uploadZone, k + 1, packetCount(length, blockSize_));
}

// The controller acknowledged the end command of a zone.
void ControllerExchange::finishZone() {
  releaseImage();
  state.packetIndex = 0;
  // Before sendZone restarts the connecting phase for the next zone, the watchdog is stopped.
  if (state.allZonesUpload && state.uploadZone < lastZone_) {
    ++state.uploadZone;
    setTimer(ExchangeTimer::Watchdog, false);
    sendZone(state.uploadZone);
    return;
  }
  endExchange(ExchangeEnd(ExchangeOutcome::Ok, link_text::kSendOk));
}

void ControllerExchange::endOnBadBlockSize(int blockSize) {
  endExchange(ExchangeEnd(ExchangeOutcome::BadBlockSize, Phrase(link_text::kBadBlockSize).with("size", blockSize)).portClosedNow());
}

}  // namespace hl
