/*
 * Splits the program's byte stream into frames and answers each as a controller would, keeping the
 * commands, settings frames, address and images it saw. respond() appends input, skips to the next
 * AA, and while frameLength() finds a whole frame hands it to handleFrame(), which routes it to
 * the settings, address-burn, command or data path; a partial frame waits for more bytes. The
 * behaviour's fault options shape the replies as they are built.
 */
#include "sim/simulated_controller.h"

#include <algorithm>
#include <cstdio>

namespace hl::sim {
namespace {

constexpr std::size_t kShortCommand = 6;   // AA CC 02 cmd z 55
constexpr std::size_t kFramedCommand = 12;  // AA CC FA mode 00 02 cmd z BB EE A5 5A

// Big-endian 16-bit length: bytes 01 02 give 258.
std::size_t lengthField(const Bytes& in, std::size_t at) { return static_cast<std::size_t>(in[at]) << 8 | in[at + 1]; }

// Bytes that begin no answer of the controller and cannot make one of the
// bytes after them look like the address answer.
constexpr std::uint8_t kNoAnswer[] = {0x01, 0x13, 0x24, 0x42, 0x5A, 0x66, 0x71, 0x99, 0xA5, 0xC7, 0xD3, 0xF0};

}  // namespace

constexpr std::size_t kBurnFrame = 10;  // AA CC 06 2F a1..a5 55

// Only right after the BE handshake: second byte 00 with 0A means a 14-byte frame and with 09 a
// 28-byte one, and 0 until all of it is buffered.
std::size_t SimulatedController::settingsFrameLength() const {
  const Bytes& in = input_;
  if (!awaitingSettings_ || in.size() < 3 || in[1] != 0x00 || (in[2] != 0x0A && in[2] != 0x09)) return 0;
  const std::size_t total = in[2] == 0x0A ? 14 : 28;
  return in.size() >= total ? total : 0;
}

std::size_t SimulatedController::frameLength() const {
  const Bytes& in = input_;
  if (in.size() < 3) return 0;
  if (awaitingSettings_ && in[1] == 0x00 && (in[2] == 0x0A || in[2] == 0x09)) return settingsFrameLength();
  if (in[1] == 0xCC && in[2] == 0x06) return in.size() >= kBurnFrame ? kBurnFrame : 0;
  if (in[1] != 0xCC) {  // short data frame: AA, n, payload, 55
    // AA, two length bytes, payload, 55: a length of 0x0100 needs 260 bytes.
    const std::size_t total = 3 + lengthField(in, 1) + 1;
    return in.size() >= total ? total : 0;
  }
  if (in[2] == 0x02) return in.size() >= kShortCommand ? kShortCommand : 0;
  if (in.size() < 6) return 0;
  // Frames with CC that lack AF in byte 3 are fixed 12-byte commands; AF marks framed data.
  if (in[3] != 0xAF) return in.size() >= kFramedCommand ? kFramedCommand : 0;
  const std::size_t total = 6 + lengthField(in, 4) + 4;  // the length counts EE and the zone byte
  return in.size() >= total ? total : 0;
}

std::vector<Reply> SimulatedController::respond(const Bytes& bytes) {
  std::vector<Reply> replies;
  if (vanished_) return replies;
  input_.insert(input_.end(), bytes.begin(), bytes.end());
  for (;;) {
    while (!input_.empty() && input_.front() != 0xAA) input_.erase(input_.begin());  // noise before a frame
    const std::size_t length = frameLength();
    if (length == 0) break;
    const Bytes frame(input_.begin(), input_.begin() + static_cast<long>(length));
    input_.erase(input_.begin(), input_.begin() + static_cast<long>(length));
    handleFrame(frame, replies);
    // After a vanish the rest of the buffer is kept but never parsed, since later calls return at
    // once.
    if (vanished_) break;
  }
  // Silent still parses and records every frame; it only withholds the answers.
  if (behaviour_.silent) replies.clear();
  return replies;
}

// Late replies are left out, so this gives only what would go out on time, joined into one buffer.
Bytes SimulatedController::feed(const Bytes& bytes) {
  Bytes answers;
  for (const Reply& r : respond(bytes))
    if (!r.late) answers.insert(answers.end(), r.bytes.begin(), r.bytes.end());
  return answers;
}

Bytes SimulatedController::garbageBytes() {
  Bytes bytes;
  // A linear congruential step; the byte count, 1 to 3, and each table index come from the high
  // bits, so the same seed repeats the same garbage.
  random_ = random_ * 1103515245u + 12345u;
  const unsigned count = 1 + (random_ >> 16) % 3;
  for (unsigned i = 0; i < count; ++i) {
    random_ = random_ * 1103515245u + 12345u;
    bytes.push_back(kNoAnswer[(random_ >> 16) % std::size(kNoAnswer)]);
  }
  return bytes;
}

void SimulatedController::reply(Bytes answer, bool late, std::vector<Reply>& replies) {
  replies.push_back({answer, late});
  // Copy and garbage share the answer's late flag, so they travel with it.
  if (behaviour_.duplicate) replies.push_back({answer, late});
  if (behaviour_.garbage) replies.push_back({garbageBytes(), late});
}

void SimulatedController::handleFrame(const Bytes& f, std::vector<Reply>& replies) {
  if (awaitingSettings_ && f[1] == 0x00 && (f[2] == 0x0A || f[2] == 0x09)) {
    awaitingSettings_ = false;
    settingsFrames_.push_back(f);
    reply({0xDD}, false, replies);
    return;
  }
  if (f[1] == 0xCC && f[2] == 0x06) {
    commands_.push_back("2F");
    // The five bytes after AA CC 06 2F become the address that a later 1F reads back.
    std::copy(f.begin() + 4, f.begin() + 9, behaviour_.address.begin());
    reply({0x2D}, false, replies);
    return;
  }
  if (f[1] != 0xCC) return handleData(f.data() + 3, f.size() - 4, replies);
  if (f[2] == 0x02) {
    // The settings handshake is short in every family.
    if (behaviour_.framedCommandsOnly && f[3] != 0xBE) return;
    return handleCommand(f[3], f[4], replies);
  }
  if (f[3] != 0xAF) return handleCommand(f[6], f[7], replies);
  // Framed data keeps what lies between the 8 header bytes and the 4 trailing ones.
  handleData(f.data() + 8, f.size() - 12, replies);
}

void SimulatedController::handleCommand(std::uint8_t command, std::uint8_t zone, std::vector<Reply>& replies) {
  char name[8];
  std::snprintf(name, sizeof name, "%02X %u", command, zone);
  commands_.push_back(name);
  switch (command) {
    case 0x7F:
      if (behaviour_.announcedBlockSize) {
        const int s = *behaviour_.announcedBlockSize;
        reply({0x7E, static_cast<std::uint8_t>(s >> 8), static_cast<std::uint8_t>(s & 0xFF)}, false, replies);
      } else {
        reply({0x8F}, false, replies);
      }
      break;
    case 0x9F:
      // An erase starts a new image: packet numbering for the fault options restarts at 0 here.
      zone_ = zone;
      packet_ = 0;
      image_.clear();
      reply({0x3C}, false, replies);
      break;
    case 0xDD:
      if (!image_.empty()) image_.pop_back();  // the byte the last packet carries past the image
      images_.push_back({zone_, image_});
      image_.clear();
      reply({0xDD}, false, replies);
      break;
    case 0xBE:  // the settings handshake (its zone byte is EB)
      awaitingSettings_ = true;
      reply({behaviour_.handshakeAnswer}, false, replies);
      break;
    case 0x1F: {
      const auto& a = behaviour_.address;
      reply({behaviour_.addressFirstByte, 0xBB, 0x05, a[0], a[1], a[2], a[3], a[4], 0x55}, false, replies);
      break;
    }
    default:
      break;
  }
}

void SimulatedController::handleData(const std::uint8_t* payload, std::size_t n, std::vector<Reply>& replies) {
  // k counts packets since the last erase, while packetsTotal_ never resets.
  const int k = packet_++;
  ++packetsTotal_;
  const auto at = [k](const std::optional<int>& packet) { return packet && *packet == k; };
  if (at(behaviour_.vanishAtPacket)) {
    vanished_ = true;
    return;
  }
  image_.insert(image_.end(), payload, payload + n);
  const std::uint8_t answer = at(behaviour_.failAtPacket) ? behaviour_.failAnswer
                              : at(behaviour_.strayEndAtPacket) ? std::uint8_t{0xDD}
                                                                : std::uint8_t{0xAA};
  // A dropped packet is stored but gets no reply, not even a late one.
  if (at(behaviour_.dropAtPacket)) return;
  reply({answer}, at(behaviour_.lateAtPacket), replies);
}

}  // namespace hl::sim
