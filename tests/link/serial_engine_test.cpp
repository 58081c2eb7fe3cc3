// The serial engine against a real pseudo-terminal: checks and their texts,
// opening and closing, the read time-outs, writes, and notifications.
#include <algorithm>
#include <cerrno>

#include "engine_on_pty.h"

namespace hl::test {
namespace {

using Clock = SteadyClock;

// Ports 0 and 1025 lie one step outside each end of 1..1024, and each must give exactly the check
// text, with no system code after it. The port stays closed.
TEST_F(EngineOnPty, PortNumbersOutsideOneTo1024RaiseTheCheckTextAlone) {
  for (unsigned bad : {0u, 1025u})
    EXPECT_EQ(failureOf([&] { engine.Open(bad, 115200, 0, 8, 0); }),
              "SE_ASSERT(dwPort >= 1 && dwPort <= 1024) failed; SerialEngine(332); ")
        << bad;
  EXPECT_FALSE(engine.IsOpen());
}

// Port 1024 passes the range check, but no device exists for it here, so the open check fails and
// its text carries ENOENT (2) and the system's text for it.
TEST_F(EngineOnPty, AMissingDeviceRaisesTheOpenCheckWithTheSystemCode) {
  EXPECT_EQ(failureOf([&] { engine.Open(1024, 115200, 0, 8, 0); }),
            "SE_ASSERT(OpenPort()) failed; SerialEngine(337); Code:2;No such file or directory");
}

// The second Open fails its precondition before it touches the device, so the connection that is
// already open must survive.
TEST_F(EngineOnPty, OpeningAnOpenPortRaisesAndKeepsItOpen) {
  open();
  EXPECT_EQ(failureOf([&] { engine.Open(port, 115200, 0, 8, 0); }), "SE_ASSERT(!IsOpen()) failed; SerialEngine(1709); ");
  EXPECT_TRUE(engine.IsOpen());
}

// The held device refuses a second engine with EBUSY. The rfind at 0 requires the text to start
// with the check and its code, while the hint is only searched for anywhere after it.
TEST_F(EngineOnPty, AnotherEngineCannotTakeAPortThatIsHeld) {
  open();
  SerialEngine other(app, 3);
  const std::string text = failureOf([&] { other.Open(port, 115200, 0, 8, 0); });
  EXPECT_EQ(text.rfind("SE_ASSERT(OpenPort()) failed; SerialEngine(337); Code:" + std::to_string(EBUSY) + ";", 0), 0u) << text;
  EXPECT_NE(text.find("in use by another program"), std::string::npos) << text;
}

// The 30 ms sleep lets the watch thread reach its wait, so the 300 ms bound shows that Close ends
// that wait instead of running out its 500 ms limit.
TEST_F(EngineOnPty, CloseEndsTheWaitingWatchThreadQuicklyAndASecondCloseIsFalse) {
  open();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the watch thread is in its event wait
  const auto start = Clock::now();
  EXPECT_TRUE(engine.Close(500));
  EXPECT_LT(msSince(start), 300);
  EXPECT_FALSE(engine.IsOpen());
  EXPECT_FALSE(engine.Close(500));
}

// With nothing sent, the read can end only on its 500 ms total time-out; the 400..1500 ms bounds
// leave room for scheduling.
TEST_F(EngineOnPty, ReadReturnsNothingAfterTheTotalTimeOut) {
  open();
  std::uint8_t buffer[64];
  const auto start = Clock::now();
  EXPECT_EQ(engine.Read(buffer, 64, kInfiniteWait), 0u);
  const long long took = msSince(start);
  EXPECT_GE(took, 400);
  EXPECT_LE(took, 1500);
}

// Three bytes followed by silence must end the read after the short interval, well before the
// total time-out.
TEST_F(EngineOnPty, ReadReturnsABurstShortlyAfterItsLastByte) {
  open();
  std::uint8_t buffer[64];
  pty.send({0x8F, 0x01, 0x02});
  const auto start = Clock::now();
  ASSERT_EQ(engine.Read(buffer, 64, kInfiniteWait), 3u);
  EXPECT_LT(msSince(start), 400) << "the 10 ms interval ends the read, not the 500 ms total";
  EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{0x8F, 0x01, 0x02}));
}

// With 100 bytes waiting, the first read of 64 takes bytes 0..63 and the second takes the
// remaining 36, starting at 64. BytesIn counts all 100.
TEST_F(EngineOnPty, ReadTakesNoMoreThanAskedAndLeavesTheRest) {
  open();
  Bytes hundred(100);
  for (int i = 0; i < 100; ++i) hundred[i] = static_cast<std::uint8_t>(i);
  pty.send(hundred);
  std::uint8_t buffer[64];
  ASSERT_EQ(engine.Read(buffer, 64, kInfiniteWait), 64u);
  EXPECT_EQ(Bytes(buffer, buffer + 64), Bytes(hundred.begin(), hundred.begin() + 64));
  ASSERT_EQ(engine.Read(buffer, 64, kInfiniteWait), 36u);
  EXPECT_EQ(buffer[0], 64);
  EXPECT_EQ(engine.BytesIn(), 100u);
}

TEST_F(EngineOnPty, ReadAndWriteOfNothingReturnZeroAndAClosedPortRaises) {
  std::uint8_t buffer[4] = {1, 2, 3, 4};
  EXPECT_EQ(failureOf([&] { engine.Read(buffer, 4); }), "SE_ASSERT(IsOpen()) failed; SerialEngine(418); ");
  EXPECT_EQ(failureOf([&] { engine.Write(buffer, 4); }), "SE_ASSERT(IsOpen()) failed; SerialEngine(511); ");
  EXPECT_EQ(failureOf([&] { engine.Read(nullptr, 4); }), "SE_ASSERT(pBuffer) failed; SerialEngine(478); ");
  open();
  EXPECT_EQ(engine.Read(buffer, 0), 0u);
  EXPECT_EQ(engine.Write(buffer, 0), 0u);
}

// 64 KiB is more than the device takes at once. Overwriting the caller's buffer with 0xEE right
// after Write returns means the pattern arrives intact only if the engine sends from its own copy.
TEST_F(EngineOnPty, AWriteLargerThanTheDeviceTakesGoesOutWholeFromItsOwnCopy) {
  open();
  Bytes big(64 * 1024);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  Bytes buffer = big;
  engine.Write(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
  std::fill(buffer.begin(), buffer.end(), 0xEE);  // the caller reuses its buffer at once
  Bytes arrived;
  const auto start = Clock::now();
  while (arrived.size() < big.size() && msSince(start) < 3000) {
    const Bytes piece = pty.receive(200);
    arrived.insert(arrived.end(), piece.begin(), piece.end());
  }
  EXPECT_EQ(arrived, big);
  EXPECT_EQ(engine.BytesOut(), big.size());
}

// The byte is never read during 200 ms of pumping, so at least four receive notifications are due,
// each with the port in wParam and 0 in lParam.
TEST_F(EngineOnPty, AnUnreadByteIsReportedAgainAndAgainWithThePortNumber) {
  open();
  pty.send({0xAA});
  pumpFor(200);
  EXPECT_GE(window.countOf(SE_MSG_RECEIVE), 4u) << "about every 10 ms while the byte stays unread";
  for (const Message& m : window.received)
    if (m.msg == SE_MSG_RECEIVE) {
      EXPECT_EQ(m.wParam, port);
      EXPECT_EQ(m.lParam, 0);
    }
}

// The owner reads what is waiting, without waiting for more: the engine
// reports input only once the line went quiet, so an answer that comes in
// pieces, each soon after the last, is still read whole, in one read.
TEST_F(EngineOnPty, AnAnswerInPiecesIsReportedOnceItIsWholeAndReadInOneRead) {
  // The window reads by itself with no wait, so each read takes only what is queued at that
  // moment.
  open();
  window.reading = true;
  window.readWait = kNoWait;
  const Bytes pieces[] = {{0x7E}, {0x00}, {0xC8, 0x55}};
  long long longestGapMs = 0;
  std::size_t sent = 0;
  auto last = SteadyClock::now();
  for (const Bytes& piece : pieces) {
    longestGapMs = std::max(longestGapMs, msSince(last));
    pty.send(piece);
    last = SteadyClock::now();
    sent += piece.size();
    // The window's thread runs once the piece has arrived.
    ASSERT_TRUE(pumpUntil([&] { return engine.QueueCount(true) + window.bytesRead.size() >= sent; }));
    pumpFor(2);
  }
  // 4 is the total of the three pieces: 1 + 1 + 2.
  ASSERT_TRUE(pumpUntil([&] { return window.bytesRead.size() == 4; }));
  // A machine that held this thread back for most of the quiet interval made
  // the pieces answers of their own: then the case shows nothing.
  if (longestGapMs >= 7) GTEST_SKIP() << "the pieces were " << longestGapMs << " ms apart";
  EXPECT_EQ(window.bytesRead, (Bytes{0x7E, 0x00, 0xC8, 0x55}));
  EXPECT_EQ(window.readSizes, (std::vector<std::size_t>{4})) << "one read took the whole answer";
}

// After 100 ms exactly one message is pending, not one per interval. Once the byte is read and
// that message delivered, 60 ms more of pumping must bring no new notice.
TEST_F(EngineOnPty, AnUndeliveredReceiveNotificationIsNotRepeated) {
  open();
  pty.send({0xAA});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(app.pendingMessageCount(), 1u);
  std::uint8_t buffer[64];
  EXPECT_EQ(engine.Read(buffer, 64), 1u);
  app.deliverPostedMessages();
  window.received.clear();
  pumpFor(60);
  EXPECT_EQ(window.countOf(SE_MSG_RECEIVE), 0u) << "nothing is left to read";
}

// With the owner window unregistered, incoming bytes must leave the message queue empty.
TEST_F(EngineOnPty, NothingIsPostedToAWindowThatIsGone) {
  open();
  app.unregisterWindow(handle);
  pty.send({0xAA});
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(app.pendingMessageCount(), 0u);
}

// After the hang-up, the loss is flagged and reported by a single receive notice, the next Read
// raises its overlapped-result check, and Close still finishes within 300 ms.
TEST_F(EngineOnPty, AVanishedDeviceIsReportedOnceAndItsReadFails) {
  open();
  pty.hangUp();
  pumpFor(150);
  EXPECT_TRUE(engine.DeviceLost());
  EXPECT_EQ(window.countOf(SE_MSG_RECEIVE), 1u);
  std::uint8_t buffer[64];
  const std::string text = failureOf([&] { engine.Read(buffer, 64); });
  EXPECT_EQ(text.rfind("SE_ASSERT(::GetOverlappedResult(hComm_, &RO_, &dwReadResult, TRUE)) failed; SerialEngine(433); Code:", 0), 0u)
      << text;
  const auto start = Clock::now();
  EXPECT_TRUE(engine.Close(500));
  EXPECT_LT(msSince(start), 300);
}

// Code 0 appends nothing, ENOENT appends its code and text, the EACCES text carries a hint naming
// dialout, and a 300-character input is cut to 255.
TEST(SerialEngineFailureMessage, AppendsTheCodeAndTextAndKeepsTo255Characters) {
  EXPECT_EQ(SerialEngine::failureMessage("check; ", 0), "check; ");
  EXPECT_EQ(SerialEngine::failureMessage("check; ", ENOENT), "check; Code:2;No such file or directory");
  const std::string denied = SerialEngine::failureMessage("check; ", EACCES);
  EXPECT_NE(denied.find("dialout"), std::string::npos) << denied;
  EXPECT_EQ(SerialEngine::failureMessage(std::string(300, 'x'), ENOENT).size(), 255u);
}

// No fixture is used, so the engine gets its own virtual clock and dialog host. A refused
// SetOptions leaves the options at 3, the value given to the constructor.
TEST(SerialEngineOptions, RefusesAnUnservedBufferAndAMissingOwner) {
  VirtualClock clock;
  ScriptedDialogHost dialogs;
  Application app{clock, dialogs};
  SerialEngine engine(app, 3);
  EXPECT_THROW(engine.SetOptions(SerialEngine::EN_TX_BUFFER), Exception);
  EXPECT_EQ(engine.Options(), 3u);
  EXPECT_THROW(engine.SetNotifyWindow(kNoWindow), Exception);
}

}  // namespace
}  // namespace hl::test
