// Whole uploads through the window: the simulated controller on a
// pseudo-terminal, the window's timers on the virtual clock.
#include <gtest/gtest.h>

#include "upload_fixture.h"

namespace hl::test {
namespace {

struct Upload : UploadFixture, ::testing::Test {};

TEST_F(Upload, OneZoneGoesOutWholeAndEndsWithSendOk) {
  startWindow();
  withSimulator();
  // Tab 0 picks the zone the single-zone button sends, which images[0].zone then confirms.
  f->TabControl1->userSelectTab(0);
  f->BitBtn7->click();
  EXPECT_FALSE(f->GroupBox5->enabled());
  EXPECT_EQ(f->Shape1->brushColor(), clRed);
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  const auto images = controller->images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].zone, 0);
  EXPECT_EQ(images[0].bytes, expectedImage(0));
  // The simulator logs every command it took; this pins the exact three, in order, for zone 0.
  EXPECT_EQ(controller->commands(), (std::vector<std::string>{"7F 0", "9F 0", "DD 0"}));
  EXPECT_EQ(f->Label80->caption(), "第[1]区");
  EXPECT_EQ(f->cxProgressBar1->position(), 0);
  EXPECT_TRUE(f->GroupBox5->enabled() && f->StringGrid1->enabled() && f->GroupBox3->enabled());
  EXPECT_TRUE(f->ComboBox5->enabled());
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Watchdog));
  EXPECT_EQ(f->Memo1->lines().back(), "END-OK");
  // The port stays held for two seconds, then the close timer lets it go.
  EXPECT_TRUE(f->link.link.engine.IsOpen());
  EXPECT_FALSE(f->BitBtn7->enabled());
  clock.advance(2000);
  EXPECT_FALSE(f->link.link.engine.IsOpen());
  EXPECT_EQ(f->Shape1->brushColor(), clWhite);
  EXPECT_TRUE(f->BitBtn5->enabled() && f->BitBtn7->enabled() && f->Button19->enabled());
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Close));
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(Upload, AllZonesGoOutUpToTheLastUploadZone) {
  // startWindow(8) picks a setup whose last upload zone is 2, so the all-zones button must send
  // zones 0, 1 and 2 in that order.
  startWindow(8);  // last upload zone 2, packets of 1500 bytes
  withSimulator();
  ASSERT_EQ(f->project.lastUploadZone, 2);
  f->BitBtn5->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  const auto images = controller->images();
  ASSERT_EQ(images.size(), 3u);
  for (int zone = 0; zone < 3; ++zone) {
    EXPECT_EQ(images[zone].zone, zone);
    EXPECT_EQ(images[zone].bytes, expectedImage(zone)) << "zone " << zone;
  }
  EXPECT_EQ(f->link.link.state.uploadZone, 2);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(Upload, ASilentControllerGetsElevenConnectAttemptsThenTheFailureBox) {
  startWindow();
  withSimulator(sim::ControllerBehaviour::quiet());
  f->BitBtn7->click();
  std::vector<std::string> counted;
  // Each 800 ms of virtual time is one connect tick. Ticks 1 to 10 show the counter in the status;
  // the eleventh gives up with the message that also goes to the one box.
  for (int attempt = 1; attempt <= 11; ++attempt) {
    clock.advance(800);
    counted.push_back(status());
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i) expected.push_back("连接控制器。。。" + std::to_string(i));
  expected.push_back("无法连接到控制器，请确认控制器已经连接！");
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"无法连接到控制器，请确认控制器已经连接！"}));
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  // After giving up, the connect timer is stopped and the close timer is running, yet every
  // control is usable again at once.
  EXPECT_TRUE(f->link.link.timerOn(ExchangeTimer::Close));
  EXPECT_TRUE(f->BitBtn5->enabled() && f->BitBtn7->enabled() && f->ComboBox5->enabled() && f->GroupBox5->enabled());
  EXPECT_FALSE(f->link.link.imageHeld());
  // Waits for the simulator to log its commands, then checks there are exactly eleven, one for
  // each tick advanced above.
  pumpUntil([&] { return controller->commands().size() >= 11; }, 100, 0);
  EXPECT_EQ(controller->commands().size(), 11u);
}

// One failure case: the byte the controller answers with, and the status the window must show
// afterwards.
struct FailureCase {
  std::uint8_t answer;
  std::string statusAfter;  // "{prev}" stands for the status before the answer
};

class FailureAnswers : public UploadFixture, public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureAnswers, EndTheUploadAndCloseThePortAtOnce) {
  const FailureCase& c = GetParam();
  startWindow(0, 10, 60);  // three packets
  // The behaviour's first argument is kept as it stands; the answer byte varies with each case.
  withSimulator(sim::ControllerBehaviour::failingAt(1, c.answer));
  f->BitBtn5->click();  // an all-zones upload ends too
  // Waits until the port is closed and the close timer runs, so a failure closes the port at once
  // instead of holding it like a successful send.
  ASSERT_TRUE(pumpUntil([&] { return !f->link.link.engine.IsOpen() && f->link.link.timerOn(ExchangeTimer::Close); })) << status();
  std::string expected = c.statusAfter;
  // The six-character marker is replaced by "0"; for 0xFE the expected status becomes "0 "
  // followed by the rest of that case's text.
  if (auto at = expected.find("{prev}"); at != std::string::npos) expected.replace(at, 6, "0");
  EXPECT_EQ(status(), expected);
  EXPECT_TRUE(f->BitBtn5->enabled() && f->ComboBox5->enabled() && f->GroupBox5->enabled());
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Watchdog));
  EXPECT_EQ(f->cxProgressBar1->position(), 0);
  EXPECT_FALSE(f->link.link.imageHeld());
  // settle(60) lets events still queued run; afterwards no image may have reached the controller
  // and the all-zones send must still be on zone 0.
  settle(60);
  EXPECT_TRUE(controller->images().empty());
  EXPECT_EQ(f->link.link.state.uploadZone, 0);
}

// Four answers: 0xFF and 0xAF share one status text, while 0xFE and 0x55 put the status that came
// before in front of their own text.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailureAnswers,
    ::testing::Values(FailureCase{0xFF, "花样接收失败，请重试"}, FailureCase{0xAF, "花样接收失败，请重试"},
                      FailureCase{0xFE, "{prev} 数据效验失败，控制器返回信息报错:接收失败"},
                      FailureCase{0x55, "{prev} 数据存储失败，控制器返回信息报错:存储失败"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      // Test names come from the answer's two hex digits: 0xFE gives "AnswerFE" and 0x55 gives
      // "Answer55".
      static const char* digits = "0123456789ABCDEF";
      return std::string("Answer") + digits[info.param.answer >> 4] + digits[info.param.answer & 15];
    });

TEST_F(Upload, TheSingleColourModelUsesTheAnnouncedPacketSizeAndTheFramedLayout) {
  startWindow(10, 50, 30);
  withSimulator(sim::ControllerBehaviour::announcing(120));
  // With model 10 this tab sends zone 6, which the received image's zone confirms.
  f->TabControl1->userSelectTab(6);  // a full-colour zone
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  // The packet size the controller announced replaces the project's blockSize.
  EXPECT_EQ(f->project.blockSize, 120);
  const auto images = controller->images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].zone, 6);
  EXPECT_EQ(images[0].bytes, expectedImage(6));
  // The expected packet count is the image size divided by 120, plus one; a 250-byte image would
  // give 2 + 1 = 3 packets.
  EXPECT_EQ(controller->packetsReceived(), static_cast<int>(expectedImage(6).size() / 120 + 1));
}

TEST_F(Upload, ThePacketSizeAnswerWithAnotherModelSwitchesToTheSingleColourModel) {
  startWindow(11, 50, 30);
  withSimulator(sim::ControllerBehaviour::announcing(200));
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "控制器型号错误请重新发送！"; })) << status();
  // Answering with the packet size of another model moves the model combo to index 10 and applies
  // that model's profile, so familyMode becomes SingleBank.
  EXPECT_EQ(f->ComboBox6->itemIndex(), 10);
  EXPECT_EQ(f->project.familyMode, FamilyMode::SingleBank) << "the profile of model 10 is applied";
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  EXPECT_TRUE(f->link.link.timerOn(ExchangeTimer::Close));
  EXPECT_TRUE(f->ComboBox5->enabled() && f->GroupBox5->enabled());
  EXPECT_FALSE(f->link.link.imageHeld());
  settle(60);
  // Only the connect command was taken; the attempt stops before any erase.
  EXPECT_EQ(controller->commands(), (std::vector<std::string>{"7F 0"})) << "no erase";
}

TEST_F(Upload, APacketSizeThatDoesNotFitAFrameEndsTheUpload) {
  startWindow(10, 50, 30);
  // An announced size of 2990 does not fit a frame, so the upload ends and the status names the
  // size.
  withSimulator(sim::ControllerBehaviour::announcing(2990));
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return !f->link.link.engine.IsOpen() && f->link.link.timerOn(ExchangeTimer::Close); })) << status();
  EXPECT_EQ(status(), ownText(Phrase(link_text::kBadBlockSize).with("size", 2990)));
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  // The refused size is never stored in the project.
  EXPECT_NE(f->project.blockSize, 2990);
  settle(60);
  EXPECT_EQ(controller->commands(), (std::vector<std::string>{"7F 0"}));
}

TEST_F(Upload, AControllerThatVanishesEndsTheUploadWithAClearStatus) {
  startWindow(0, 10, 60);
  withSimulator(sim::ControllerBehaviour::vanishingAt(1));
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == ownText(link_text::kDeviceLost); })) << status();
  EXPECT_FALSE(f->link.link.engine.IsOpen());
  EXPECT_EQ(f->Shape1->brushColor(), clWhite);
  EXPECT_TRUE(f->BitBtn5->enabled() && f->ComboBox5->enabled() && f->GroupBox5->enabled());
  // 5000 ms more of virtual time plus settle(50) check that no later timer or queued message
  // replaces the lost-device status.
  clock.advance(5000);
  settle(50);
  EXPECT_EQ(status(), ownText(link_text::kDeviceLost));
  EXPECT_EQ(app.pendingMessageCount(), 0u);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(Upload, APortThatCannotBeOpenedEndsTheAttemptWithOneMessage) {
  startWindow();
  f->ComboBox5->setText("没串口");
  // The box runs the message loop: the connect timer would tick on behind it.
  dialogs.setWhileOpen([&] { clock.advance(11 * 800); });
  f->BitBtn7->click();
  ASSERT_EQ(boxes().size(), 1u);
  const std::string notThere = "串口没串口不存在。请检查数据线是否插好。";
  EXPECT_EQ(boxes()[0], notThere);
  EXPECT_EQ(f->Shape1->brushColor(), clWhite);
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  EXPECT_TRUE(f->GroupBox5->enabled() && f->BitBtn5->enabled() && f->BitBtn7->enabled() && f->ComboBox5->enabled());
  EXPECT_FALSE(f->link.link.imageHeld());
  // Eleven more ticks after the box closed add no second box and leave the status unchanged.
  clock.advance(11 * 800);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(status(), notThere);
}

TEST_F(Upload, AZoneWithoutAnImageStopsAtOnceWithAMessage) {
  startWindow();
  withSimulator();
  // Lamp-count text the encoder cannot read gives one conversion error box plus the no-image box,
  // and the port is never opened.
  f->ComboBox4->setText("many");  // the encoder cannot read the lamp count
  f->BitBtn7->click();
  EXPECT_EQ(errorBoxes(), 1u) << "the conversion error itself";
  EXPECT_EQ(boxes(), (std::vector<std::string>{ownText(link_text::kNoImage)}));
  EXPECT_EQ(status(), ownText(link_text::kNoImage));
  EXPECT_FALSE(f->link.link.engine.IsOpen());
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  EXPECT_TRUE(f->GroupBox5->enabled() && f->BitBtn7->enabled() && f->ComboBox5->enabled());
}

TEST_F(Upload, AfterAnExchangeTheAllZonesButtonIsEnabledEvenWhereTheModelHasNone) {
  // Model 1 has no all-zones send, so BitBtn5 starts disabled; once the close timer has fired
  // after a send it is enabled anyway.
  startWindow(1);
  withSimulator();
  ASSERT_FALSE(f->BitBtn5->enabled());
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  clock.advance(2000);
  EXPECT_TRUE(f->BitBtn5->enabled());
}

TEST_F(Upload, TheAllZonesButtonWhileDisabledOnlyShowsItsText) {
  startWindow(1);  // a model without all-zones send
  withSimulator();
  ASSERT_FALSE(f->BitBtn5->enabled());
  // Calling the click handler directly on the disabled button only writes its text to the status;
  // no connect starts and the port stays closed.
  f->BitBtn5Click(f->BitBtn5);
  EXPECT_EQ(status(), "全区发送");
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  EXPECT_FALSE(f->link.link.engine.IsOpen());
}

}  // namespace
}  // namespace hl::test
