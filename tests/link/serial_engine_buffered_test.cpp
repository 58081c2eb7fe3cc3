// The engine's buffered and threaded modes on a real pseudo-terminal: which
// option sets it takes, bytes both ways in each, closing with output nobody
// reads, nothing carried to the next port, the polled loops, suspended
// workers, failures on a worker, and the bounded-wait and synchronous reads.
#include "engine_on_pty.h"

namespace hl::test {
namespace {

using E = SerialEngine;

// Short aliases for the option bits, so that each case list reads as a combination of flags.
constexpr std::uint32_t W = E::EN_WATCH_THREAD, O = E::EN_OVERLAPPED_IO, RB = E::EN_RX_BUFFER, TB = E::EN_TX_BUFFER,
                        RT = E::EN_READ_THREAD, WT = E::EN_WRITE_THREAD, SUSPENDED = E::EN_START_SUSPENDED,
                        ABOVE = E::EN_ABOVE_NORMAL, FLUSH = E::EN_FLUSH_ON_CLOSE, DRAIN = E::EN_DRAIN_ON_CLOSE;

TEST(SerialEngineOptions, SetsWithABufferNoThreadServesAreRefusedWithTheirText) {
  VirtualClock clock;
  ScriptedDialogHost dialogs;
  Application app{clock, dialogs};
  SerialEngine engine(app, 3);
  const std::string writeThread = "SE_ASSERT(dwOption_ & EN_TX_BUFFER) failed; SerialEngine(2078); ";
  const std::string unsentTx = "SerialEngine: a transmit buffer needs the watch thread or the write thread to send it; ";
  const std::string unfilledRx = "SerialEngine: a receive buffer needs the watch thread or the read thread to fill it; ";
  struct Case {
    std::uint32_t options;
    std::string text;
  };
  // WT without TB fails the transmit-buffer assertion. TB needs W or WT, so RT does not serve it.
  // RB needs W or RT, so RB | TB | WT fails on the receive side even though its transmit side is
  // served.
  for (const Case& c : {Case{WT, writeThread}, Case{W | O | WT, writeThread}, Case{TB, unsentTx},
                        Case{TB | RT | O, unsentTx}, Case{RB, unfilledRx}, Case{RB | TB | WT, unfilledRx}}) {
    try {
      engine.SetOptions(c.options);
      ADD_FAILURE() << "accepted " << c.options;
    } catch (const Exception& e) {
      EXPECT_EQ(e.what(), c.text) << c.options;
    }
    // A refused set leaves the options given at construction in place.
    EXPECT_EQ(engine.Options(), 3u);
  }
  // The constructor checks its options the same way SetOptions does.
  EXPECT_THROW((SerialEngine{app, TB}), Exception);
}

// Every option set that makes sense: bytes go out in order, bytes come in,
// and the port closes.
TEST_F(EngineOnPty, EveryWorkableOptionSetMovesBytesBothWaysAndCloses) {
  // Each set combines a worker for every buffer it enables, with or without overlapped I/O,
  // priority, close behaviour and a suspended start.
  for (std::uint32_t options :
       {0u, O, W, W | O, W | RB, W | O | RB, W | TB, W | O | TB, W | RB | TB, W | O | RB | TB, RT, RT | O, RT | RB,
        RT | O | RB, WT | TB, WT | O | TB, W | O | TB | WT, W | RB | TB | RT | WT, W | O | RB | TB | RT | WT,
        W | O | RB | TB | ABOVE, W | O | RB | TB | FLUSH, W | RB | TB | DRAIN, W | O | RB | TB | WT | DRAIN,
        W | O | TB | SUSPENDED, RT | RB | WT | TB | SUSPENDED | ABOVE}) {
    SCOPED_TRACE(options);
    engine.SetOptions(options);
    open();
    // Workers started suspended send nothing until ResumeThreads runs, so the check below would
    // stall without it.
    if (options & SUSPENDED) {
      EXPECT_TRUE(engine.ResumeThreads());
    }
    const Bytes out = countingBytes(3000);
    for (int piece = 0; piece < 3; ++piece) {
      const std::uint32_t atOnce = engine.Write(out.data() + piece * 1000, 1000);
      // With a transmit buffer, Write only queues and reports 0 bytes sent at once.
      if (options & TB) {
        EXPECT_EQ(atOnce, 0u) << "sent later by a worker";
      }
    }
    // All 3000 bytes must arrive in the order of the three writes.
    EXPECT_EQ(collect(pty, out.size()), out);
    const Bytes in = countingBytes(100, 7);
    pty.send(in);
    EXPECT_EQ(readEngine(in.size()), in);
    const auto start = SteadyClock::now();
    EXPECT_TRUE(engine.Close(500));
    // The 5000 ms bound is generous; it only catches a close that hangs.
    EXPECT_LT(msSince(start), 5000);
    EXPECT_FALSE(engine.IsOpen());
  }
}

// Output that cannot go out: the close waits at most the write time-out
// (250 ms without overlapped I/O), the threads' stop, and nothing more.
TEST_F(EngineOnPty, ACloseWithOutputNobodyReadsReturnsWithinTheWriteTimeOut) {
  for (std::uint32_t options : {W | TB | DRAIN, W | TB | FLUSH, WT | TB | DRAIN, W | RB | TB | WT | FLUSH, W | FLUSH,
                                RT | DRAIN, W | O | TB, W | O | TB | WT, W | O}) {
    SCOPED_TRACE(options);
    engine.SetOptions(options);
    open();
    // 64 KiB is more than the pseudo-terminal holds, so output is still pending when Close is
    // called.
    write(Bytes(64 * 1024, 0xAA));  // more than the terminal holds
    const auto start = SteadyClock::now();
    EXPECT_TRUE(engine.Close(500));
    EXPECT_LT(msSince(start), 5000);
    // Whatever could not be sent is discarded, not kept for later.
    EXPECT_EQ(engine.TxBuffered(), 0u);
    // Bytes left in the terminal would otherwise spill into the next case.
    pty.receive(200);  // empty the terminal for the next case
  }
}

TEST_F(EngineOnPty, NoQueuedOutputReachesTheNextPort) {
  PseudoTerminal next;
  const unsigned nextPort = *portNumberOf(next.devicePath());
  for (std::uint32_t options : {W | O | TB, W | TB, WT | O | TB, W | O, W | O | TB | WT | FLUSH}) {
    SCOPED_TRACE(options);
    engine.SetOptions(options);
    open();
    write(Bytes(64 * 1024, 0xAA));
    EXPECT_TRUE(engine.Close(500));
    EXPECT_EQ(engine.TxBuffered(), 0u);
    // Reopening on a second terminal must send only the new bytes. The 150 ms of silence
    // afterwards shows none of the 64 KiB follows.
    open(nextPort);
    write({1, 2, 3});
    EXPECT_EQ(collect(next, 3), (Bytes{1, 2, 3}));
    EXPECT_TRUE(next.receive(150).empty()) << "nothing of the first port follows";
    EXPECT_TRUE(engine.Close(500));
    pty.receive(200);
  }
}

TEST_F(EngineOnPty, NoReceivedByteReachesAReadOnTheNextPort) {
  PseudoTerminal next;
  const unsigned nextPort = *portNumberOf(next.devicePath());
  for (std::uint32_t options : {W | O | RB, W | RB, RT | RB}) {
    SCOPED_TRACE(options);
    engine.SetOptions(options);
    open();
    pty.send(Bytes(50, 0xAA));
    // The receive buffer must hold all 50 bytes before the close, so that there is something to
    // discard.
    ASSERT_TRUE(pumpUntil([&] { return engine.RxBuffered() == 50; }));
    EXPECT_TRUE(engine.Close(500));
    EXPECT_EQ(engine.RxBuffered(), 0u);
    open(nextPort);
    // Neither the buffer nor the newly opened port reports anything before the new data arrives.
    EXPECT_EQ(engine.ReadableCount(), 0u);
    next.send({7, 8});
    EXPECT_EQ(readEngine(2), (Bytes{7, 8}));
    EXPECT_TRUE(engine.Close(500));
  }
}

TEST_F(EngineOnPty, BufferedReadAndWriteOnAClosedPortRaiseTheirChecks) {
  engine.SetOptions(W | O | RB | TB);
  std::uint8_t buffer[4] = {1, 2, 3, 4};
  // failureOf yields the text of what was raised. Both calls must raise the open-port assertion,
  // and the write must not queue its four bytes.
  EXPECT_EQ(failureOf([&] { engine.Read(buffer, 4); }), "SE_ASSERT(IsOpen()) failed; SerialEngine(418); ");
  EXPECT_EQ(failureOf([&] { engine.Write(buffer, 4); }), "SE_ASSERT(IsOpen()) failed; SerialEngine(511); ");
  EXPECT_EQ(engine.TxBuffered(), 0u);
}

// A byte left unread is reported again by each pass of a polled loop: no
// more often than every 50 ms, and more than once.
TEST_F(EngineOnPty, ThePolledLoopsLookAtTheInputEvery50ms) {
  for (std::uint32_t options : {W, RT, RT | O}) {
    SCOPED_TRACE(options);
    engine.SetOptions(options);
    open();
    window.received.clear();
    pty.send({0xAA});
    const auto start = SteadyClock::now();
    pumpFor(1000);
    const long long elapsed = msSince(start);
    const std::size_t reports = window.countOf(SE_MSG_RECEIVE);
    // One unread byte is reported on every pass. Over 1000 ms, passes at most every 50 ms allow up
    // to 1000 / 50 + 2 = 22 reports, and at least 2 are required.
    EXPECT_GE(reports, 2u);
    EXPECT_LE(reports, static_cast<std::size_t>(elapsed / 50 + 2));
    EXPECT_TRUE(engine.Close(500));
    pty.receive(50);
  }
}

TEST_F(EngineOnPty, BufferedBytesLeftByAShortReadAreReportedAgain) {
  engine.SetOptions(W | O | RB);
  window.reading = true;
  open();
  const Bytes in = countingBytes(150);
  pty.send(in);
  // The bytes still buffered after each read must be reported again until all 150 have been read,
  // in order.
  EXPECT_TRUE(pumpUntil([&] { return window.bytesRead.size() >= in.size(); }));
  EXPECT_EQ(window.bytesRead, in);
}

TEST_F(EngineOnPty, ABufferedReadLetsTheNextArrivalBeReported) {
  engine.SetOptions(W | O | RB);
  window.acknowledge = false;  // only the read itself clears the waiting notification
  window.reading = true;
  open();
  pty.send({1});
  ASSERT_TRUE(pumpUntil([&] { return window.bytesRead.size() == 1; }));
  pty.send({2});
  // The second byte must bring a fresh report, even though only the first read cleared the earlier
  // notification.
  EXPECT_TRUE(pumpUntil([&] { return window.bytesRead.size() == 2; }));
  EXPECT_EQ(window.bytesRead, (Bytes{1, 2}));
}

TEST_F(EngineOnPty, SuspendedWorkersWaitForResumeAndACloseReleasesThem) {
  engine.SetOptions(W | O | TB | SUSPENDED);
  open();
  write({1, 2, 3});
  // 300 ms of silence shows that the queued bytes wait for the workers.
  EXPECT_TRUE(pty.receive(300).empty()) << "nothing is sent before the workers run";
  EXPECT_TRUE(engine.ResumeThreads());
  EXPECT_EQ(collect(pty, 3), (Bytes{1, 2, 3}));
  EXPECT_TRUE(engine.Close(500));
  // Once the port is closed there are no workers, so ResumeThreads reports false.
  EXPECT_FALSE(engine.ResumeThreads()) << "no workers";

  engine.SetOptions(W | RT | WT | TB | RB | SUSPENDED | DRAIN);
  open();
  write({4, 5});
  const auto start = SteadyClock::now();
  // The workers are never resumed, yet the close with draining still returns promptly. The queued
  // bytes never reach the terminal.
  EXPECT_TRUE(engine.Close(500));
  EXPECT_LT(msSince(start), 5000);
  EXPECT_TRUE(pty.receive(100).empty());
}

TEST_F(EngineOnPty, AFailedWriteOnTheWriteThreadEndsItAsALostDevice) {
  for (std::uint32_t options : {WT | TB, WT | O | TB}) {
    SCOPED_TRACE(options);
    PseudoTerminal line;
    engine.SetOptions(options);
    open(*portNumberOf(line.devicePath()));
    window.received.clear();
    // Hanging up the far side makes the write thread's next write fail.
    line.hangUp();
    EXPECT_EQ(engine.Write(Bytes(10, 1).data(), 10), 0u) << "the owner's write only buffers";
    EXPECT_TRUE(pumpUntil([&] { return engine.DeviceLost(); }));
    // The loss is announced by exactly one receive notification. A later Read must raise
    // something, whatever its text.
    EXPECT_TRUE(pumpUntil([&] { return window.countOf(SE_MSG_RECEIVE) == 1; }));
    std::uint8_t buffer[64];
    EXPECT_NE(failureOf([&] { engine.Read(buffer, 64); }), "(nothing raised)");
    EXPECT_TRUE(engine.Close(500));
  }
}

// A watch thread whose hook fails ends quietly as a lost device; the
// program goes on.
struct FailingHookEngine : SerialEngine {
  using SerialEngine::SerialEngine;
  // Throws from the hook the watch thread calls, so the exception arises on the worker and not on
  // the test's thread.
  void NotifyTxEmpty() override { throw Exception("a hook failed"); }
};

TEST_F(EngineOnPty, AnExceptionOnAWorkerNeverLeavesIt) {
  // Built outside the fixture's engine, it is opened by hand on the fixture's port and window.
  FailingHookEngine failing(app, W | O);
  failing.SetNotifyWindow(handle);
  ASSERT_TRUE(failing.Open(port, 115200, 0, 8, 0));
  failing.Write(Bytes(4, 1).data(), 4);
  EXPECT_TRUE(pumpUntil([&] { return failing.DeviceLost(); }));
  EXPECT_TRUE(failing.Close(500));
}

TEST_F(EngineOnPty, ABoundedWaitReadTakesWhatCameWithinTheWait) {
  open();  // overlapped
  struct Case {
    std::size_t sent;
    std::uint32_t asked, waitMs;
    std::size_t expected;
  };
  // The read returns what is queued, up to the size asked for, once that is reached or the wait
  // ends. So 25 queued bytes with 10 asked give 10, 3 queued give 3 after 100 ms, and a wait of 0
  // returns at once with what is there.
  for (const Case& c : {Case{0, 10, 100, 0}, Case{3, 10, 100, 3}, Case{10, 10, 2000, 10}, Case{25, 10, 100, 10},
                        Case{5, 64, 0, 5}, Case{0, 64, 0, 0}}) {
    SCOPED_TRACE(c.sent);
    const Bytes in = countingBytes(c.sent);
    pty.send(in);
    // Waiting until the driver holds every sent byte lets the read see them all from its start.
    ASSERT_TRUE(pumpUntil([&] { return engine.QueueCount(true) == c.sent; }));
    std::uint8_t buffer[64];
    const auto start = SteadyClock::now();
    const std::uint32_t got = engine.Read(buffer, c.asked, c.waitMs);
    EXPECT_LT(msSince(start), 3000);
    ASSERT_EQ(got, c.expected);
    EXPECT_EQ(Bytes(buffer, buffer + got), Bytes(in.begin(), in.begin() + got));
    // The unread rest is drained so that the next case starts with an empty queue.
    readEngine(c.sent - got);
  }
  // Bytes that arrive during the wait are waited for.
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    pty.send({1, 2});
  });
  std::uint8_t buffer[4];
  pty.send({9});
  // One byte is already there. The read keeps waiting until the two bytes sent 30 ms later make up
  // the 3 asked for, well inside the 5000 ms wait.
  EXPECT_EQ(engine.Read(buffer, 3, 5000), 3u);
  later.join();
  EXPECT_EQ(Bytes(buffer, buffer + 3), (Bytes{9, 1, 2}));
}

TEST_F(EngineOnPty, ASynchronousReadIsBoundedByItsOwnTimeOut) {
  engine.SetOptions(W);
  open();
  std::uint8_t buffer[64];
  const auto start = SteadyClock::now();
  EXPECT_EQ(engine.Read(buffer, 64, 10), 0u);
  const long long took = msSince(start);
  // Without overlapped I/O the read ignores the 10 ms wait and runs to the 250 ms port time-out.
  // The lower bound of 200 ms allows for timer slack.
  EXPECT_GE(took, 200) << "the wait given does not shorten the 250 ms time-out";
  EXPECT_LT(took, 3000);
  pty.send({1, 2, 3});
  EXPECT_EQ(readEngine(3), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace hl::test
