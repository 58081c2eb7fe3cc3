/*
 * Builds the byte frames sent to the controller and splits a zone's upload image into packets. A
 * frame has one of two layouts: a short one, opened by FrameByte::Open and closed by
 * FrameByte::Close, or, for SingleBank and SingleAlternate modes, a framed one with a longer head
 * and the kFramedClose tail. packetOf, packetCount and packetPayload work together: packetOf
 * places packet k, and packetPayload fills it from the image, padding with 0xFF.
 */
#include "link/frames.h"

#include <algorithm>

#include "model/byte_fields.h"

namespace hl {
namespace {

constexpr std::size_t kShortOverhead = 4;    // AA, two length bytes, 55
constexpr std::size_t kFramedOverhead = 12;  // AA CC FA AF, length, EE, zone, BB EE A5 5A

// The length byte(s) of a frame count what follows them up to its close.
constexpr std::uint8_t kCommandBodyBytes = 2;      // command, zone
constexpr std::uint8_t kBurnAddressBodyBytes = 6;  // command, five address bytes
constexpr std::size_t kFramedDataHeadBytes = 2;    // EE, zone

// Grows the frame by two bytes, then has putU16 write the value into them.
void appendU16(Frame& f, std::size_t value) {
  f.resize(f.size() + 2);
  putU16(f.data() + f.size() - 2, static_cast<std::int64_t>(value));
}

void closeFramed(Frame& f) { f.insert(f.end(), kFramedClose.begin(), kFramedClose.end()); }

}  // namespace

bool usesFramedLayout(FamilyMode mode) { return mode == FamilyMode::SingleBank || mode == FamilyMode::SingleAlternate; }

std::uint8_t commandZoneByte(FamilyMode mode, int zone) {
  // In PortPairs mode two zones share one zone byte, so zone 5 becomes 2; other modes pass the
  // zone as it is, cut to one byte by the cast.
  return static_cast<std::uint8_t>(mode == FamilyMode::PortPairs ? zone / 2 : zone);
}

Frame commandFrame(FamilyMode mode, std::uint8_t command, int zone) {
  const std::uint8_t z = commandZoneByte(mode, zone);
  if (!usesFramedLayout(mode))
    return {FrameByte::Open, FrameByte::CommandMark, kCommandBodyBytes, command, z, FrameByte::Close};
  Frame f{FrameByte::Open, FrameByte::CommandMark, FrameByte::Framed, static_cast<std::uint8_t>(mode)};
  appendU16(f, kCommandBodyBytes);
  f.insert(f.end(), {command, z});
  closeFramed(f);
  return f;
}

Packet packetOf(std::size_t imageLength, int blockSize, int k) {
  const std::size_t s = static_cast<std::size_t>(blockSize);
  const std::size_t offset = static_cast<std::size_t>(k) * s;
  // Any packet that the image runs past is full: with 1200 bytes and blocks of 500, packets 0 and
  // 1 get 500 bytes each.
  if (imageLength > offset + s) return {offset, s, false};
  // The last packet takes what remains plus one byte: packet 2 above gets 201 bytes, and the byte
  // past the image becomes 0xFF padding. An offset at or past the end gives a length of 1.
  return {offset, imageLength >= offset ? imageLength - offset + 1 : 1, true};
}

int packetCount(std::size_t imageLength, int blockSize) {
  if (blockSize < 1) return 0;
  const std::size_t s = static_cast<std::size_t>(blockSize);
  // An image of blockSize bytes or fewer, even an empty one, still takes one packet; 1200 bytes in
  // blocks of 500 take 3.
  return imageLength <= s ? 1 : static_cast<int>((imageLength + s - 1) / s);
}

std::size_t packetImageBytes(std::size_t imageLength, const Packet& packet) {
  return packet.offset >= imageLength ? 0 : std::min(packet.length, imageLength - packet.offset);
}

std::vector<std::uint8_t> packetPayload(const std::vector<std::uint8_t>& image, const Packet& packet) {
  // Bytes past the image stay 0xFF; packetImageBytes limits the copy to the bytes inside the
  // image.
  std::vector<std::uint8_t> payload(packet.length, 0xFF);
  std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(packet.offset), packetImageBytes(image.size(), packet),
              payload.begin());
  return payload;
}

Frame dataFrame(FamilyMode mode, int uploadZone, const std::vector<std::uint8_t>& payload) {
  Frame f;
  f.reserve(payload.size() + kFramedOverhead);
  if (!usesFramedLayout(mode)) {
    f.push_back(FrameByte::Open);
    appendU16(f, payload.size());
    f.insert(f.end(), payload.begin(), payload.end());
    f.push_back(FrameByte::Close);
    return f;
  }
  f.insert(f.end(), {FrameByte::Open, FrameByte::CommandMark, FrameByte::Framed, FrameByte::FramedData});
  // In the framed layout the length also counts the EE and zone bytes that come before the
  // payload.
  appendU16(f, payload.size() + kFramedDataHeadBytes);
  f.push_back(FrameByte::FramedZone);
  f.push_back(static_cast<std::uint8_t>(uploadZone & 0xFF));
  f.insert(f.end(), payload.begin(), payload.end());
  closeFramed(f);
  return f;
}

bool isAddressAnswer(const AnswerRead& answer) {
  // Bytes 3 to 7 hold the five address bytes that addressOf reads.
  return answer.at(1) == Answer::AddressMark && answer.at(2) == Answer::AddressCount && answer.at(8) == Answer::AddressEnd;
}

WirelessAddress addressOf(const AnswerRead& answer) {
  return {answer.at(3), answer.at(4), answer.at(5), answer.at(6), answer.at(7)};
}

Frame burnAddressFrame(const WirelessAddress& a) {
  return {FrameByte::Open, FrameByte::CommandMark, kBurnAddressBodyBytes, Command::BurnAddress,
          a[0], a[1], a[2], a[3], a[4], FrameByte::Close};
}

Frame settingsHandshakeFrame() {
  return {FrameByte::Open,       FrameByte::CommandMark, kCommandBodyBytes,
          kSettingsHandshake[0], kSettingsHandshake[1],  FrameByte::Close};
}

namespace {
Frame settingsFrame(std::uint8_t kind, const SettingsValues& values, std::size_t count) {
  Frame f{FrameByte::Open, FrameByte::SettingsMark, kind};
  // Each value keeps only its low byte, so 300 is sent as 44.
  for (std::size_t i = 0; i < count; ++i) f.push_back(static_cast<std::uint8_t>(values[i] & 0xFF));
  f.push_back(FrameByte::Close);
  return f;
}
}  // namespace

Frame triggerSettingsFrame(const SettingsValues& values) { return settingsFrame(SettingsKind::Trigger, values, kTriggerValueCount); }
Frame zoneModeSettingsFrame(const SettingsValues& values) { return settingsFrame(SettingsKind::ZoneMode, values, kSettingsValueCount); }

bool blockSizeFits(FamilyMode mode, int blockSize) {
  if (blockSize < 1) return false;
  const std::size_t overhead = usesFramedLayout(mode) ? kFramedOverhead : kShortOverhead;
  // The extra byte covers the last packet's one byte past the image, so a payload can be blockSize
  // + 1 bytes. A block of 500 in the short layout needs 505 bytes of buffer.
  return static_cast<std::size_t>(blockSize) + 1 + overhead <= kFrameBufferBytes;
}

}  // namespace hl
