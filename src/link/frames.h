#pragma once
// The frames the program sends to the controller and the answers it gets
// back: command frames, the data frames that carry the pattern image packet
// by packet, the settings and wireless-address frames, and the names of the
// controller's answer bytes. Two layouts for commands and data: the short one
// of most families, and the framed one of the single-colour families
// (SingleBank, SingleAlternate).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/types.h"

namespace hl {

using Frame = std::vector<std::uint8_t>;

// Frames are built in a buffer of this size; no frame may be longer.
inline constexpr std::size_t kFrameBufferBytes = 3000;

namespace Command {
inline constexpr std::uint8_t Connect = 0x7F;
inline constexpr std::uint8_t Erase = 0x9F;
inline constexpr std::uint8_t End = 0xDD;
inline constexpr std::uint8_t ReadAddress = 0x1F;
inline constexpr std::uint8_t BurnAddress = 0x2F;
}  // namespace Command

// The bytes that open and close the frames, named by where they stand.
namespace FrameByte {
inline constexpr std::uint8_t Open = 0xAA;          // first byte of every frame
inline constexpr std::uint8_t CommandMark = 0xCC;   // second byte of a command frame
inline constexpr std::uint8_t SettingsMark = 0x00;  // second byte of a settings frame
inline constexpr std::uint8_t Framed = 0xFA;        // third byte of the framed layout
inline constexpr std::uint8_t FramedData = 0xAF;    // fourth byte of a framed data frame
inline constexpr std::uint8_t FramedZone = 0xEE;    // before the zone byte of a framed data frame
inline constexpr std::uint8_t Close = 0x55;         // last byte of a short frame
}  // namespace FrameByte

// The last four bytes of a framed-layout frame.
inline constexpr std::array<std::uint8_t, 4> kFramedClose = {0xBB, 0xEE, 0xA5, 0x5A};

// What follows the length byte of the settings handshake.
inline constexpr std::array<std::uint8_t, 2> kSettingsHandshake = {0xBE, 0xEB};

// The third byte of a settings frame: which panel's values it carries.
namespace SettingsKind {
inline constexpr std::uint8_t Trigger = 0x0A;
inline constexpr std::uint8_t ZoneMode = 0x09;
}  // namespace SettingsKind

// The controller's answers, named by their first byte; the wireless-address
// answer alone is recognised by its second, third and ninth bytes.
namespace Answer {
inline constexpr std::uint8_t Connected = 0x8F;
inline constexpr std::uint8_t PacketSize = 0x7E;  // 7E hi lo: connected, with the controller's packet size
inline constexpr std::uint8_t Erased = 0x3C;
inline constexpr std::uint8_t PacketReceived = 0xAA;
inline constexpr std::uint8_t End = 0xDD;
inline constexpr std::uint8_t ReceptionFailed = 0xFF;
inline constexpr std::uint8_t ReceptionFailedToo = 0xAF;
inline constexpr std::uint8_t VerificationFailed = 0xFE;
inline constexpr std::uint8_t StorageFailed = 0x55;
inline constexpr std::uint8_t TriggerHandshake = 0xEB;   // send the trigger settings
inline constexpr std::uint8_t ZoneModeHandshake = 0xE1;  // send the zone-mode settings
inline constexpr std::uint8_t AddressMark = 0xBB;        // second byte of the address answer
inline constexpr std::uint8_t AddressCount = 0x05;       // third byte
inline constexpr std::uint8_t AddressEnd = 0x55;         // ninth byte
inline constexpr std::uint8_t AddressBurned = 0x2D;
}  // namespace Answer

// One read of the controller's answer; bytes past the read count as 0.
struct AnswerRead {
  const std::uint8_t* bytes = nullptr;
  std::size_t count = 0;
  std::uint8_t at(std::size_t i) const { return i < count ? bytes[i] : 0; }
  std::uint8_t first() const { return at(0); }
};

// x BB 05 a1 a2 a3 a4 a5 55, whatever its first byte.
bool isAddressAnswer(const AnswerRead& answer);

// The controller's wireless address, a1 first.
using WirelessAddress = std::array<std::uint8_t, 5>;
WirelessAddress addressOf(const AnswerRead& answer);

// AA CC 06 2F a1 a2 a3 a4 a5 55, in every family.
Frame burnAddressFrame(const WirelessAddress& address);

// The values the trigger and zone-mode panels store for the settings frame
// that the controller's handshake answer asks for. Only the low byte of each
// goes out, so a list without a selection (-1) is sent as FF.
inline constexpr std::size_t kSettingsValueCount = 24;
inline constexpr std::size_t kTriggerValueCount = 10;
using SettingsValues = std::array<int, kSettingsValueCount>;

// AA CC 02 BE EB 55, in every family.
Frame settingsHandshakeFrame();
// AA 00 0A, the first ten values, 55.
Frame triggerSettingsFrame(const SettingsValues& values);
// AA 00 09, all 24 values, 55.
Frame zoneModeSettingsFrame(const SettingsValues& values);

bool usesFramedLayout(FamilyMode mode);

// The zone byte of a command: PortPairs sends the pair (zone / 2).
std::uint8_t commandZoneByte(FamilyMode mode, int zone);

// Short: AA CC 02 cmd z 55. Framed: AA CC FA mode 00 02 cmd z BB EE A5 5A.
Frame commandFrame(FamilyMode mode, std::uint8_t command, int zone);

// Which image bytes packet k carries: S bytes while more than (k + 1) * S
// remain in the image; otherwise the last packet, with every remaining byte
// and one more (the byte read past the end of the image, FF).
struct Packet {
  std::size_t offset = 0;  // k * S
  std::size_t length = 0;  // payload bytes n
  bool last = false;
};
Packet packetOf(std::size_t imageLength, int blockSize, int k);
// How many packets carry an image: the index of the last one, plus one.
int packetCount(std::size_t imageLength, int blockSize);

// How many of a packet's payload bytes come from the image; the rest are FF.
std::size_t packetImageBytes(std::size_t imageLength, const Packet& packet);
// The payload of a packet: image bytes from its offset, FF past the end.
std::vector<std::uint8_t> packetPayload(const std::vector<std::uint8_t>& image, const Packet& packet);

// Short: AA, n (2 bytes, high first), payload, 55.
// Framed: AA CC FA AF, n + 2 (2 bytes), EE, zone, payload, BB EE A5 5A; the
// zone byte is the low byte of the zone, not halved.
Frame dataFrame(FamilyMode mode, int uploadZone, const std::vector<std::uint8_t>& payload);

// True when every packet of this size, the last one's extra byte included,
// fits the frame buffer; false for sizes below 1.
bool blockSizeFits(FamilyMode mode, int blockSize);

}  // namespace hl
