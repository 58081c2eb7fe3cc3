// The simulated controller: frames cut from a byte stream however it arrives,
// the answers of the table, the received images, and the faults it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "sim/pty_controller.h"
#include "sim/simulated_controller.h"

namespace hl::test {
namespace {

using sim::Bytes;
using sim::ControllerBehaviour;
using sim::SimulatedController;

// Three six-byte commands that differ only in their fourth byte.
const Bytes kConnect{0xAA, 0xCC, 0x02, 0x7F, 0x02, 0x55};
const Bytes kErase{0xAA, 0xCC, 0x02, 0x9F, 0x02, 0x55};
const Bytes kEnd{0xAA, 0xCC, 0x02, 0xDD, 0x02, 0x55};

Bytes shortPacket(const Bytes& payload) {
  // 0xAA, the payload length as two big-endian bytes, the payload, then 0x55; shortPacket({1, 2,
  // 3}) gives AA 00 03 01 02 03 55.
  Bytes f{0xAA, static_cast<std::uint8_t>(payload.size() >> 8), static_cast<std::uint8_t>(payload.size())};
  f.insert(f.end(), payload.begin(), payload.end());
  f.push_back(0x55);
  return f;
}

TEST(SimulatedController, AnswersAnUploadAndKeepsTheImageWithoutTheExtraByte) {
  SimulatedController c;
  Bytes stream = kConnect;
  // One stream of connect, erase, two data packets and end, fed without gaps.
  for (const Bytes& f : {kErase, shortPacket({1, 2, 3}), shortPacket({4, 0xFF}), kEnd}) stream.insert(stream.end(), f.begin(), f.end());
  Bytes answers;
  for (std::uint8_t byte : stream) {  // one byte at a time: frames span reads
    const Bytes a = c.feed({byte});
    answers.insert(answers.end(), a.begin(), a.end());
  }
  // One answer byte per frame, in the order the frames were sent.
  EXPECT_EQ(answers, (Bytes{0x8F, 0x3C, 0xAA, 0xAA, 0xDD}));
  ASSERT_EQ(c.images().size(), 1u);
  EXPECT_EQ(c.images()[0].zone, 2);
  // The payloads {1, 2, 3} and {4, 0xFF} join into {1, 2, 3, 4}: the last byte of the final packet
  // is left out.
  EXPECT_EQ(c.images()[0].bytes, (Bytes{1, 2, 3, 4}));
}

TEST(SimulatedController, ReadsTheFramedLayoutAndAnnouncesItsPacketSize) {
  SimulatedController c(ControllerBehaviour::announcing(200));
  // announcing(200) makes the connect answer 0x7E followed by 200 as two big-endian bytes, 0x00
  // 0xC8.
  EXPECT_EQ(c.feed({0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0x7F, 0x07, 0xBB, 0xEE, 0xA5, 0x5A}), (Bytes{0x7E, 0x00, 0xC8}));
  EXPECT_EQ(c.feed({0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0x9F, 0x07, 0xBB, 0xEE, 0xA5, 0x5A}), (Bytes{0x3C}));
  EXPECT_EQ(c.feed({0xAA, 0xCC, 0xFA, 0xAF, 0x00, 0x04, 0xEE, 0x07, 9, 0xFF, 0xBB, 0xEE, 0xA5, 0x5A}), (Bytes{0xAA}));
  EXPECT_EQ(c.feed({0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0xDD, 0x07, 0xBB, 0xEE, 0xA5, 0x5A}), (Bytes{0xDD}));
  ASSERT_EQ(c.images().size(), 1u);
  // The data frame carried 9 and 0xFF; as in the short layout, the image keeps only 9.
  EXPECT_EQ(c.images()[0].bytes, (Bytes{9}));
}

TEST(SimulatedController, PlaysItsFaults) {
  SimulatedController failing(ControllerBehaviour::failingAt(1, 0x55));
  failing.feed(kErase);
  // failingAt(1, 0x55) answers packet 0 normally with 0xAA and packet 1 with 0x55.
  EXPECT_EQ(failing.feed(shortPacket({1})), (Bytes{0xAA}));
  EXPECT_EQ(failing.feed(shortPacket({2})), (Bytes{0x55}));
  // quiet() answers nothing but still records the command it got.
  SimulatedController silent(ControllerBehaviour::quiet());
  EXPECT_TRUE(silent.feed(kConnect).empty());
  EXPECT_EQ(silent.commands().size(), 1u);
  // vanishingAt(0) gives no answer to packet 0 and then reports itself vanished.
  SimulatedController vanishing(ControllerBehaviour::vanishingAt(0));
  vanishing.feed(kErase);
  EXPECT_TRUE(vanishing.feed(shortPacket({1})).empty());
  EXPECT_TRUE(vanishing.vanished());
}

TEST(SimulatedController, PlaysTheAnswerFaults) {
  // Bytes the garbage reply must never contain; each garbage byte is checked against this list.
  const Bytes kNoAnswerFirst{0x8F, 0x7E, 0x3C, 0xAA, 0xDD, 0xFF, 0xAF, 0xFE, 0x55, 0xEB, 0xE1, 0x2D, 0xBB, 0x00};
  struct Case {
    const char* name;
    ControllerBehaviour behaviour;
    std::vector<std::vector<sim::Reply>> replies;  // to connect, erase, packet 0, packet 1, end
  };
  ControllerBehaviour stray, late, twice;
  stray.strayEndAtPacket = 1;
  late.lateAtPacket = 0;
  late.lateAnswerMs = 5000;
  twice.duplicate = true;
  // Each reply is written as {bytes} or {bytes, late}: stray answers packet 1 with 0xDD, late
  // flags the answer to packet 0, and duplicate sends every answer twice.
  const std::vector<Case> cases = {
      {"stray DD", stray, {{{{0x8F}}}, {{{0x3C}}}, {{{0xAA}}}, {{{0xDD}}}, {{{0xDD}}}}},
      {"late", late, {{{{0x8F}}}, {{{0x3C}}}, {{{0xAA}, true}}, {{{0xAA}}}, {{{0xDD}}}}},
      {"duplicate",
       twice,
       {{{{0x8F}}, {{0x8F}}}, {{{0x3C}}, {{0x3C}}}, {{{0xAA}}, {{0xAA}}}, {{{0xAA}}, {{0xAA}}}, {{{0xDD}}, {{0xDD}}}}},
  };
  for (const Case& c : cases) {
    SimulatedController controller(c.behaviour);
    const std::vector<Bytes> frames = {kConnect, kErase, shortPacket({1, 2}), shortPacket({3, 0xFF}), kEnd};
    // respond is called once per whole frame and gives the replies with their late flags, which
    // the raw bytes from feed do not carry.
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const auto replies = controller.respond(frames[i]);
      ASSERT_EQ(replies.size(), c.replies[i].size()) << c.name << " frame " << i;
      for (std::size_t r = 0; r < replies.size(); ++r) {
        EXPECT_EQ(replies[r].bytes, c.replies[i][r].bytes) << c.name << " frame " << i;
        EXPECT_EQ(replies[r].late, c.replies[i][r].late) << c.name << " frame " << i;
      }
    }
    ASSERT_EQ(controller.images().size(), 1u) << c.name;
    // Payloads {1, 2} and {3, 0xFF} give {1, 2, 3} whatever fault was played.
    EXPECT_EQ(controller.images()[0].bytes, (Bytes{1, 2, 3})) << c.name << ": every packet is kept";
  }

  ControllerBehaviour noisy;
  noisy.garbage = true;
  SimulatedController garbage(noisy);
  // Fifty rounds are checked, each needing the 0x8F reply first and then a non-empty garbage
  // reply.
  for (int i = 0; i < 50; ++i) {
    const auto replies = garbage.respond(kConnect);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].bytes, (Bytes{0x8F}));
    ASSERT_FALSE(replies[1].bytes.empty());
    for (std::uint8_t b : replies[1].bytes)
      EXPECT_EQ(std::count(kNoAnswerFirst.begin(), kNoAnswerFirst.end(), b), 0) << "garbage byte " << int(b);
  }
  EXPECT_EQ(garbage.feed(kConnect).front(), 0x8F);
  // The late fault names packet 0 only, so feeding erase still gives 0x3C.
  EXPECT_TRUE(SimulatedController(late).feed(kErase) == Bytes{0x3C});
}

TEST(PtyController, HoldsALateAnswerBackWhileItGoesOnAnswering) {
  ControllerBehaviour late;
  late.lateAtPacket = 0;
  late.lateAnswerMs = 400;
  sim::PtyController controller(late);
  FILE* port = std::fopen(controller.devicePath().c_str(), "r+b");
  ASSERT_NE(port, nullptr);
  Bytes out = kErase;
  for (const Bytes& f : {shortPacket({7, 0xFF}), kConnect}) out.insert(out.end(), f.begin(), f.end());
  // All three frames go out before any read, so the order of the bytes read back shows which
  // answer was held.
  std::fwrite(out.data(), 1, out.size(), port);
  std::fflush(port);
  Bytes in;
  // An EOF from fgetc would be cast to a byte and fail the comparison.
  for (int i = 0; i < 3; ++i) in.push_back(static_cast<std::uint8_t>(std::fgetc(port)));
  std::fclose(port);
  EXPECT_EQ(in, (Bytes{0x3C, 0x8F, 0xAA})) << "the connect answer overtakes the late acknowledgement";
}

TEST(PtyController, AnswersOnThePseudoTerminalAfterItsDelay) {
  ControllerBehaviour slow;
  slow.answerDelayMs = 150;
  sim::PtyController controller(slow);
  // The test plays the program: open the device side like a port would.
  FILE* port = std::fopen(controller.devicePath().c_str(), "r+b");
  ASSERT_NE(port, nullptr);
  // Timing starts before the write, so took covers the write, the 150 ms delay and the read.
  const auto start = std::chrono::steady_clock::now();
  std::fwrite(kConnect.data(), 1, kConnect.size(), port);
  std::fflush(port);
  const int answer = std::fgetc(port);
  const auto took = std::chrono::steady_clock::now() - start;
  std::fclose(port);
  EXPECT_EQ(answer, 0x8F);
  // The 140 ms floor leaves a little slack under the 150 ms delay, and 1500 ms bounds it from
  // above.
  EXPECT_GE(took, std::chrono::milliseconds(140));
  EXPECT_LT(took, std::chrono::milliseconds(1500));
}

}  // namespace
}  // namespace hl::test
