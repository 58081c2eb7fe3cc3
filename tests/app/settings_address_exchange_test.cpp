// The exchanges that send no pattern, started through the link (their
// panels' buttons come with the trigger, zone-mode and address features):
// what the window does when the controller does not answer, when the port
// cannot be opened, and which zone byte an address exchange connects with.
#include <gtest/gtest.h>

#include "link/frames.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct OtherExchanges : UploadFixture, ::testing::Test {};

TEST_F(OtherExchanges, TheSettingsHandshakeGivesUpAfterTwentyOneAttempts) {
  startWindow();
  withHandAnswers();
  // A true return means the exchange started. The third settings value, 2, is stored on the link
  // before anything is answered.
  ASSERT_TRUE(f->link.sendSettings(SettingsPanel::Trigger, {0, 1, 2}));
  EXPECT_EQ(f->link.link.settingsValues()[2], 2);
  // During the exchange the connect button, Button19 and the port box are disabled.
  EXPECT_FALSE(f->BitBtn7->enabled() || f->Button19->enabled() || f->ComboBox5->enabled());
  std::vector<std::string> counted;
  // One attempt every 300 units: the status counts attempts 1 to 20, and the 21st gives up with
  // the no-connection text.
  for (int attempt = 1; attempt <= 21; ++attempt) {
    clock.advance(300);
    counted.push_back(status());
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= 20; ++i) expected.push_back("连接控制器。。。" + std::to_string(i));
  expected.push_back(ownText(link_text::kNoConnection));
  EXPECT_EQ(counted, expected);
  Bytes handshakes;
  // What was sent must be exactly 21 handshake frames back to back, with nothing else between
  // them.
  for (int i = 0; i < 21; ++i) {
    const Frame h = settingsHandshakeFrame();
    handshakes.insert(handshakes.end(), h.begin(), h.end());
  }
  EXPECT_EQ(sent(), handshakes);
  EXPECT_EQ(boxes(), (std::vector<std::string>{ownText(link_text::kNoConnection)}));
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::SettingsHandshake));
  EXPECT_TRUE(f->BitBtn5->enabled() && f->BitBtn7->enabled() && f->Button19->enabled() && f->ComboBox5->enabled());
  // 2000 units after giving up, the port is closed and the link is idle again.
  clock.advance(2000);
  EXPECT_FALSE(f->link.link.engine.IsOpen());
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::Idle);
}

TEST_F(OtherExchanges, ThatCannotOpenThePortStayIdle) {
  startWindow();
  // No port has this name, so neither exchange can open one. Each exchange shows its own box, two
  // in all, and starts no timer.
  f->ComboBox5->setText("没串口");
  EXPECT_FALSE(f->link.sendSettings(SettingsPanel::ZoneMode, {}));
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::Idle);
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::SettingsHandshake));
  f->link.readAddress();
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::Idle);
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Connect));
  EXPECT_TRUE(f->GroupBox5->enabled() && f->BitBtn7->enabled());
  EXPECT_EQ(boxes().size(), 2u);
  // Ten thousand units later no further box appears, because nothing was started that could time
  // out.
  clock.advance(10'000);
  EXPECT_EQ(boxes().size(), 2u) << "no connect failure follows";
}

TEST_F(OtherExchanges, AnAddressExchangeConnectsWithTheZoneOfTheLastUpload) {
  startWindow(0, 10, 10);
  withHandAnswers();
  f->TabControl1->userSelectTab(3);
  f->BitBtn7->userClick();
  clock.advance(800);
  // This sent() call drains the upload's bytes, so the next comparison sees only the address
  // exchange.
  sent();
  answer({Answer::ReceptionFailed});
  ASSERT_EQ(status(), ownText(link_text::kReceptionFailed));
  f->link.readAddress();
  EXPECT_EQ(status(), "打开超时检查。。。");
  EXPECT_EQ(f->linkMode, ConnectPurpose::ReadAddress);
  clock.advance(800);
  // The address exchange's connect frame is compared byte for byte. By the test's name, it carries
  // the zone of the upload started from tab 3.
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x7F, 0x03, 0x55}));
  answer({Answer::Connected});
  EXPECT_EQ(status(), "连接成功读取地址请稍后！");
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x1F, 0x03, 0x55})) << "no erase";
  // With no address answer, the watchdog ends the wait at 5000 units with the send-failed text.
  clock.advance(5000);
  EXPECT_EQ(status(), ownText(link_text::kSendFailed)) << "the watchdog bounds the wait for the address";
}

}  // namespace
}  // namespace hl::test
