// The controller's answers, given by hand on a pseudo-terminal at chosen
// clock times: the watchdog and the answer rules in each phase.
#include <gtest/gtest.h>

#include "upload_fixture.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The test plays the controller by hand: answer() puts bytes on the line, sent() returns what the
// window wrote, and the fake clock decides when the connect and watchdog timers fire.
struct HandAnswers : UploadFixture, ::testing::Test {
  // Starts an upload of zone z and answers the first connect attempt.
  void connect(int zone = 0, int frames = 40) {
    startWindow(0, 10, frames);
    withHandAnswers();
    f->TabControl1->userSelectTab(zone);
    f->BitBtn7->click();
    clock.advance(800);
    // The connect command 0x7F carries the zone, the tab chosen above, as its payload byte.
    ASSERT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x7F, static_cast<std::uint8_t>(zone), 0x55}));
    // 0x8F answers the connect. The window moves to its erase status and writes the erase command
    // 0x9F for the same zone.
    answer({0x8F});
    ASSERT_EQ(status(), "连接成功正在檫除原花样分区请稍后！");
    ASSERT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x9F, static_cast<std::uint8_t>(zone), 0x55}));
  }
  // Answers the erase; gives packet 0 as sent.
  Bytes erase() {
    // 0x3C answers the erase, and packet 0 is written at once in reply.
    answer({0x3C});
    return sent();
  }
};

TEST_F(HandAnswers, TheWatchdogWaitsWhileAnswersComeWithinFourSecondsAlsoAcrossAMinute) {
  // Starting at 57.5 s puts the answers across the 60 s mark, so the watchdog has to compare whole
  // elapsed milliseconds, not the seconds within a minute.
  clock.set(57'500);  // the answers straddle the minute
  connect(0, 60);     // three packets
  // 60 frames make three packets. The first is 500 image bytes plus 4 framing bytes.
  EXPECT_EQ(erase().size(), 500u + 4);
  for (int packet = 0; packet < 2; ++packet) {
    clock.advance(3400);
    // Before the first acknowledgement the status still shows the erase-success text. After each
    // acknowledgement it shows the index of the packet acknowledged, "0" then "1".
    EXPECT_EQ(status(), packet == 0 ? "檫除花样成功开始发送花样！" : "0") << "no failure after 3.4 s";
    answer({0xAA});
    EXPECT_FALSE(sent().empty());
  }
  EXPECT_GT(clock.nowMs(), 60'000);
  clock.advance(3000);
  EXPECT_EQ(status(), "1");
  // The last answer was 3000 + 1500 = 4500 ms ago. At 3000 ms nothing had failed, so the limit
  // lies between the two.
  clock.advance(1500);  // silence of more than 3 whole seconds
  EXPECT_EQ(status(), "发送失败！请重新发送。");
  // On failure the watchdog stops, the close timer runs, ComboBox5 and GroupBox5 come back
  // enabled, the image is released and the progress bar returns to 0.
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Watchdog));
  EXPECT_TRUE(f->link.link.timerOn(ExchangeTimer::Close));
  EXPECT_TRUE(f->ComboBox5->enabled() && f->GroupBox5->enabled());
  EXPECT_FALSE(f->link.link.imageHeld());
  EXPECT_EQ(f->cxProgressBar1->position(), 0);
  // Arriving after the failure, the acknowledgement finds no image and nothing is written.
  answer({0xAA});  // a late acknowledgement while the port is still held
  EXPECT_TRUE(sent(100).empty()) << "the image is gone: nothing is sent from it";
}

TEST_F(HandAnswers, ASecondConnectAnswerChangesNothing) {
  connect();
  // A repeated 0x8F changes neither the status nor the output. Label6 shows the last bytes read.
  answer({0x8F});
  EXPECT_EQ(status(), "连接成功正在檫除原花样分区请稍后！");
  EXPECT_TRUE(sent(100).empty());
  EXPECT_EQ(f->Label6->caption(), "8F ");
}

TEST_F(HandAnswers, AnEraseAnswerRepeatedAfterAPacketChangesNothing) {
  connect(0, 60);
  erase();
  answer({0xAA});
  ASSERT_FALSE(sent().empty());
  // Kept to show that the stray erase answer below does not count as an answer for the watchdog.
  const std::int64_t answeredAt = f->link.link.state.lastAnswerTime;
  clock.advance(3000);
  answer({0x3C});
  EXPECT_TRUE(sent(100).empty()) << "packet 1 is out; no packet is sent again";
  EXPECT_EQ(status(), "0");
  EXPECT_EQ(f->link.link.state.lastAnswerTime, answeredAt) << "the watchdog is not restarted";
  EXPECT_EQ(f->Memo1->lines().back(), "ignored while streaming");
  // 3000 + 1500 ms after the real acknowledgement the upload fails, which it would not do if the
  // 0x3C had reset the watchdog.
  clock.advance(1500);
  EXPECT_EQ(status(), "发送失败！请重新发送。");
}

TEST_F(HandAnswers, TheLastAcknowledgementSendsTheEndCommandWithTheZoneByte) {
  // Zone 3 with 10 frames fits in one packet: the image, one extra 0xFF byte past it, and 4
  // framing bytes.
  connect(3, 10);  // one packet
  const Bytes packet = erase();
  EXPECT_EQ(packet.size(), f->link.link.imageLength() + 1 + 4);
  EXPECT_EQ(packet[packet.size() - 2], 0xFF) << "the byte past the image";
  answer({0xAA});
  // The acknowledgement of the only packet is also the last one, so the end command 0xDD goes out
  // with zone byte 3 instead of another packet.
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0xDD, 0x03, 0x55}));
  EXPECT_EQ(status(), "0");
  answer({0xDD});
  EXPECT_EQ(status(), "Send OK !");
}

TEST_F(HandAnswers, TheEndAnswerOfAnAllZonesUploadStartsTheNextZoneAtOnce) {
  startWindow(0, 10, 10);
  withHandAnswers();
  // BitBtn5 uploads all zones in turn. Here zone 0 runs through connect, erase, one packet and
  // end, all answered by hand.
  f->BitBtn5->click();
  clock.advance(800);
  sent();
  answer({0x8F});
  sent();
  erase();
  answer({0xAA});
  sent();
  answer({0xDD});
  // The end answer switches to zone 1 at once, keeping the image and arming the connect timer.
  // After 800 ms its connect command carries 0x01.
  EXPECT_EQ(f->link.link.state.uploadZone, 1);
  EXPECT_EQ(status(), "连接控制器。。。");
  EXPECT_TRUE(f->link.link.imageHeld());
  EXPECT_TRUE(f->link.link.timerOn(ExchangeTimer::Connect));
  clock.advance(800);
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x7F, 0x01, 0x55}));
}

TEST_F(HandAnswers, TheLogStopsAtTheFirstZeroByteAndTheFirstByteDecides) {
  connect(0, 60);
  erase();
  // The log stops at the 0x00, so 0x55 never shows, and the first byte alone picks the handling.
  answer({0xAA, 0x00, 0x55});
  EXPECT_EQ(f->Label6->caption(), "AA ");
  EXPECT_EQ(f->Memo1->lines().back(), "AA ");
  EXPECT_EQ(status(), "0") << "handled as AA";
  EXPECT_FALSE(sent().empty());
}

TEST_F(HandAnswers, UnknownBytesAreLoggedAndOtherwiseIgnored) {
  connect();
  // Neither byte is a known answer. Both are logged, a further line names the phase that ignored
  // them, and no error box appears.
  answer({0x42, 0x43});
  const auto& log = f->Memo1->lines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "42 43 ");
  EXPECT_EQ(log.back(), "ignored while erasing");
  EXPECT_EQ(status(), "连接成功正在檫除原花样分区请稍后！");
  EXPECT_TRUE(sent(100).empty());
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(HandAnswers, ANotificationForAnotherPortIsIgnoredWithoutReading) {
  connect();
  SerialEngine& engine = f->link.link.engine;
  line->send({0x3C});
  // The byte waits in the engine's queue until a receive notification reads it.
  ASSERT_TRUE(waitUntil([&] { return engine.QueueCount(true) == 1; })) << "the byte arrives; nothing reads it yet";
  // The notification names the port one above the engine's own, so onReceive leaves the queue
  // alone and Label6 still shows the connect answer.
  Message foreign{SE_MSG_RECEIVE, engine.Port() + 1, 0, 0};
  f->link.link.onReceive(foreign.wParam);
  EXPECT_EQ(engine.QueueCount(true), 1u) << "the byte is still waiting";
  EXPECT_EQ(f->Label6->caption(), "8F ");
  EXPECT_TRUE(pumpRealTimeUntil([&] { return status() == "檫除花样成功开始发送花样！"; }))
      << "the engine's own notification reads it";
}

TEST_F(HandAnswers, ASettingsHandshakeAnswerDuringAnUploadChangesNothing) {
  connect();
  // After 3500 ms comes 0xEB, the settings-handshake answer. lastAnswerTime stays 0, so 1000 ms
  // later, 4500 ms in all, the watchdog fails.
  clock.advance(3500);
  answer({0xEB});
  EXPECT_EQ(f->link.link.state.lastAnswerTime, 0);
  EXPECT_TRUE(sent(100).empty());
  clock.advance(1000);
  EXPECT_EQ(status(), "发送失败！请重新发送。");
}

TEST_F(HandAnswers, ANotificationWithNothingToReadDoesNotHoldTheWindow) {
  connect();
  // A notification for the window's own port with an empty queue returns without reading and
  // without logging.
  Message late{SE_MSG_RECEIVE, f->link.link.engine.Port(), 0, 0};
  f->link.link.onReceive(late.wParam);
  // Every read is logged, even one that found nothing, so an unchanged log
  // shows the window did not wait out a read's time-out.
  EXPECT_EQ(f->Memo1->lines().back(), "8F ") << "nothing read, nothing logged";
  EXPECT_EQ(f->Label6->caption(), "8F ");
}

TEST_F(HandAnswers, ADeviceLostBetweenTheNotificationAndTheReadEndsWithTheLostDeviceStatus) {
  connect();
  SerialEngine& engine = f->link.link.engine;
  line->send({0x3C});
  ASSERT_TRUE(waitUntil([&] { return engine.QueueCount(true) == 1; }));
  // The line drops after the byte is queued. The pending notification must end in the lost-device
  // status with the port closed, and messages the engine posted before closing must not replace
  // that status.
  line->hangUp();  // the notification of the byte is not delivered yet
  Message pending{SE_MSG_RECEIVE, engine.Port(), 0, 0};
  EXPECT_NO_THROW(f->link.link.onReceive(pending.wParam));
  EXPECT_EQ(status(), ownText(link_text::kDeviceLost));
  EXPECT_FALSE(engine.IsOpen());
  pumpRealTimeUntil([&] { return app.pendingMessageCount() == 0; });  // what the engine posted before it closed
  EXPECT_EQ(status(), ownText(link_text::kDeviceLost));
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(HandAnswers, RefreshingThePortListKeepsTheOpenPort) {
  connect();
  // BitBtn2 rebuilds the port list. The open port survives and still delivers the erase answer.
  f->BitBtn2->click();
  EXPECT_TRUE(f->link.link.engine.IsOpen());
  answer({0x3C});
  EXPECT_EQ(status(), "檫除花样成功开始发送花样！");
}

TEST_F(HandAnswers, ThePacketSizeAnswerOfTheSingleColourModelSetsTheSizeAndSendsTheFramedErase) {
  startWindow(10, 50, 30);
  withHandAnswers();
  // Tab 5 makes the zone byte 5.
  f->TabControl1->userSelectTab(5);
  f->BitBtn7->click();
  clock.advance(800);
  // This model's connect command keeps 0x02, 0x7F and the zone byte but wraps them in a six-byte
  // head and a four-byte tail.
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0x7F, 0x05, 0xBB, 0xEE, 0xA5, 0x5A}));
  f->project.blockSize = 500;  // so that the answer's own value shows
  // The answer is 0x7E then 0x00 0xC8. The two bytes after 0x7E, high byte first, give 200, which
  // replaces the 500 set above.
  answer({0x7E, 0x00, 0xC8});
  EXPECT_EQ(f->project.blockSize, 200);
  EXPECT_EQ(status(), "连接成功准备檫除原花样分区！");
  // The connect timer stops, the watchdog starts, and the erase 0x9F goes out in the same framing.
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  EXPECT_TRUE(f->link.link.timerOn(ExchangeTimer::Watchdog));
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0x9F, 0x05, 0xBB, 0xEE, 0xA5, 0x5A}));
}

TEST_F(HandAnswers, APacketSizeAnswerArrivingInPiecesIsActedOnOnceWhole) {
  startWindow(10, 50, 30);
  withHandAnswers();
  f->BitBtn7->click();
  clock.advance(800);
  sent();
  f->project.blockSize = 500;
  const std::uint32_t before = f->link.link.engine.BytesIn();
  std::chrono::steady_clock::duration longestGap{};
  auto last = std::chrono::steady_clock::now();
  // The three bytes go out as separate writes. The longest gap between them is measured so that a
  // slow machine can be told apart from a failure.
  for (const Bytes& piece : {Bytes{0x7E}, Bytes{0x00}, Bytes{0xC8}}) {
    longestGap = std::max(longestGap, std::chrono::steady_clock::now() - last);
    line->send(piece);
    last = std::chrono::steady_clock::now();
    settle(1);  // the window's thread delivers what was posted meanwhile
  }
  // Waits in real time until the engine has counted all three bytes in.
  ASSERT_TRUE(pumpRealTimeUntil([&] { return f->link.link.engine.BytesIn() >= before + 3; }));
  // A machine that held this thread back for most of the 10 ms quiet made
  // the pieces answers of their own: then the case shows nothing.
  if (longestGap >= std::chrono::milliseconds(5)) GTEST_SKIP() << "the pieces came too far apart";
  EXPECT_EQ(f->project.blockSize, 200) << "not a size read from the first piece alone";
  EXPECT_EQ(status(), "连接成功准备檫除原花样分区！");
  // No tab was chosen, so the zone byte is 0.
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0xFA, 0x05, 0x00, 0x02, 0x9F, 0x00, 0xBB, 0xEE, 0xA5, 0x5A}));
}

TEST_F(HandAnswers, AfterTheWrongModelEndedTheUploadAFurtherPacketSizeAnswerStartsNothing) {
  startWindow(11, 50, 30);
  withHandAnswers();
  f->BitBtn7->click();
  clock.advance(800);
  sent();
  // Here the packet-size answer ends the upload with the wrong-model status and switches ComboBox6
  // to index 10.
  answer({0x7E, 0x00, 0xC8});
  ASSERT_EQ(status(), "控制器型号错误请重新发送！");
  ASSERT_EQ(f->ComboBox6->itemIndex(), 10);
  answer({0x7E, 0x00, 0xC8});  // the answer to an earlier attempt, now with model 10 selected
  EXPECT_EQ(status(), "控制器型号错误请重新发送！");
  EXPECT_TRUE(sent(100).empty()) << "no erase";
  EXPECT_EQ(f->project.blockSize, 200) << "model 10's own packet size, from its profile";
}

}  // namespace
}  // namespace hl::test
