#pragma once
// A simulated LED controller: takes the bytes the program sends, cuts them
// into frames, and answers as a controller does: 8F to a connect (or 7E with
// its packet size, for the single-colour model), 3C to an erase, AA to each
// data packet, DD after the end command. It keeps every pattern image it
// received. Faults can be asked for: silence, a failure answer or a stray DD
// at a chosen packet, an answer that comes too late, every answer twice,
// bytes that are no answer between answers, or vanishing at a chosen packet.
// The settings handshake is answered with EB or E1 as told, the settings
// frame that follows is kept and answered DD; the read-address command is
// answered with the address held, a burn frame replaces it and is answered 2D.
// No I/O and no clock here; see PtyController.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hl::sim {

using Bytes = std::vector<std::uint8_t>;

struct ControllerBehaviour {
  bool silent = false;                   // answers nothing at all
  std::optional<int> announcedBlockSize;  // answers connects with 7E hi lo
  std::optional<int> failAtPacket;        // answers packet k (from 0 in each zone) with failAnswer
  std::uint8_t failAnswer = 0xFF;         // FF, AF, FE or 55
  std::optional<int> vanishAtPacket;      // the line goes dead when packet k arrives
  std::optional<int> dropAtPacket;        // packet k is kept but its answer is never sent
  int answerDelayMs = 0;                  // each answer waits this long
  std::optional<int> strayEndAtPacket;    // answers packet k with DD (the packet is kept)
  std::optional<int> lateAtPacket;        // the answer to packet k comes lateAnswerMs later
  int lateAnswerMs = 0;                   //   (longer than the program's watchdog waits)
  bool duplicate = false;                 // every answer is sent twice
  bool garbage = false;                   // bytes that are no answer follow every answer
  unsigned seed = 1;                      // picks the garbage bytes
  std::uint8_t handshakeAnswer = 0xEB;    // EB asks for the trigger frame, E1 for the zone-mode frame
  bool framedCommandsOnly = false;        // a single-colour controller: short commands go unanswered
  std::array<std::uint8_t, 5> address{10, 20, 30, 40, 50};  // the wireless address held
  std::uint8_t addressFirstByte = 0x00;   // first byte of the address answer

  static ControllerBehaviour quiet() {
    ControllerBehaviour b;
    b.silent = true;
    return b;
  }
  static ControllerBehaviour announcing(int blockSize) {
    ControllerBehaviour b;
    b.announcedBlockSize = blockSize;
    return b;
  }
  static ControllerBehaviour failingAt(int packet, std::uint8_t answer) {
    ControllerBehaviour b;
    b.failAtPacket = packet;
    b.failAnswer = answer;
    return b;
  }
  static ControllerBehaviour vanishingAt(int packet) {
    ControllerBehaviour b;
    b.vanishAtPacket = packet;
    return b;
  }
};

// One write of the controller's side, in order.
struct Reply {
  Bytes bytes;
  bool late = false;  // held back lateAnswerMs
};

struct ReceivedImage {
  int zone = 0;  // the zone byte of the erase command
  Bytes bytes;   // the image, without the extra byte of the last packet
};

class SimulatedController {
 public:
  explicit SimulatedController(ControllerBehaviour behaviour = {}) : behaviour_(behaviour), random_(behaviour.seed) {}

  // Bytes from the program; returns the writes of the controller's side, in
  // order: each answer, its copy when answers are doubled, then any garbage.
  std::vector<Reply> respond(const Bytes& bytes);
  // The bytes of respond's writes that are not held back, joined.
  Bytes feed(const Bytes& bytes);
  // True once a vanishing was asked for and its packet arrived.
  bool vanished() const { return vanished_; }

  const std::vector<ReceivedImage>& images() const { return images_; }
  // Commands received, in order ("7F", "9F", "DD", ...), as two hex digits and the zone byte.
  const std::vector<std::string>& commands() const { return commands_; }
  int packetsReceived() const { return packetsTotal_; }
  // Settings frames received whole (AA 00 0A .. 55, AA 00 09 .. 55), in order.
  const std::vector<Bytes>& settingsFrames() const { return settingsFrames_; }
  const std::array<std::uint8_t, 5>& address() const { return behaviour_.address; }
  const ControllerBehaviour& behaviour() const { return behaviour_; }

 private:
  // Length of the complete frame at the front of the input; 0 when more bytes are needed.
  std::size_t frameLength() const;
  void handleFrame(const Bytes& frame, std::vector<Reply>& replies);
  void handleCommand(std::uint8_t command, std::uint8_t zone, std::vector<Reply>& replies);
  void handleData(const std::uint8_t* payload, std::size_t n, std::vector<Reply>& replies);
  // Length of a settings frame at the front of the input once a handshake
  // was answered; 0 when it is none or incomplete.
  std::size_t settingsFrameLength() const;
  void reply(Bytes answer, bool late, std::vector<Reply>& replies);
  Bytes garbageBytes();

  ControllerBehaviour behaviour_;
  Bytes input_;
  Bytes image_;
  int zone_ = 0;
  int packet_ = 0;
  int packetsTotal_ = 0;
  bool vanished_ = false;
  unsigned random_;
  std::vector<ReceivedImage> images_;
  std::vector<std::string> commands_;
  std::vector<Bytes> settingsFrames_;
  bool awaitingSettings_ = false;
};

}  // namespace hl::sim
