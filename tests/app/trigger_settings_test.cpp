// The trigger and zone-mode panels: the enabling rule, the frames each panel
// sends, the answer that asks for the other panel's frame, one exchange at a
// time, and whole exchanges with the simulated controller.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/controller_settings.h"
#include "link/frames.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct SettingsPanels : UploadFixture, ::testing::Test {
  // setItemIndex raises no change event, so this sets values without running the enabling rule.
  void selectAllFirst(const std::vector<TComboBox*>& lists) {
    for (TComboBox* list : lists) list->setItemIndex(0);
  }
  // Clicks a send button and answers the first handshake with b0.
  void handshakeAnswered(TButton* send, std::uint8_t b0) {
    send->userClick();
    // The 300 ms step lets the handshake timer write the first handshake, which is then answered
    // with the single byte b0.
    clock.advance(300);
    ASSERT_EQ(sent(), settingsHandshakeFrame());
    answer({b0});
  }
  // After an answer that names the other panel, no settings frame goes out and the handshake timer
  // stops. Five seconds later there is still no handshake, and the status is not replaced by a
  // watchdog failure.
  void expectWrongControllerEnd() {
    EXPECT_EQ(sent(300), Bytes{}) << "no frame";
    EXPECT_EQ(status(), ownText(link_text::kWrongModel));
    EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::SettingsHandshake));
    clock.advance(5000);
    EXPECT_EQ(sent(100), Bytes{}) << "no handshake either";
    EXPECT_EQ(status(), ownText(link_text::kWrongModel)) << "no watchdog failure after the end";
  }
};

// Trigger item 3 forces the after-trigger list of the same input to item 0 and disables it.
// Choosing another trigger enables the list again without bringing back the earlier choice.
// ComboTrigger3 is set silently, and the change of ComboBox12 then disables ComboTriggerClose3.
TEST_F(SettingsPanels, PushButtonLocksTheAfterTriggerListAtItsFirstItem) {
  startWindow();
  f->ComboTriggerClose2->setItemIndex(1);
  f->ComboTrigger2->userSelect(3);
  EXPECT_EQ(f->ComboTriggerClose2->itemIndex(), 0);
  EXPECT_FALSE(f->ComboTriggerClose2->enabled());
  f->ComboTrigger2->userSelect(1);
  EXPECT_TRUE(f->ComboTriggerClose2->enabled());
  EXPECT_EQ(f->ComboTriggerClose2->itemIndex(), 0) << "stays at the item the rule chose";
  EXPECT_TRUE(f->ComboTriggerClose1->enabled() && f->ComboTriggerClose3->enabled()) << "other inputs untouched";
  f->ComboTrigger3->setItemIndex(3);
  f->ComboBox12->userSelect(5);  // any zone-mode list runs the rule too
  EXPECT_FALSE(f->ComboTriggerClose3->enabled());
}

TEST_F(SettingsPanels, StartUpAppliesTheRuleToTheStoredLists) {
  // The stored trigger 3 with close 2 is read at start. The rule then overrides close to 0 and
  // disables the list.
  startDir.write("Config.ini", "[Config]\r\nTIMETYPE1=0\r\nTIMETYPE2=0\r\nTIMETYPE3=0\r\nTIMETYPE4=0\r\nTIMETYPE5=0\r\n"
                               "ComboTrigger1=3\r\nComboTriggerClose1=2\r\n");
  TForm2& g = start();
  EXPECT_EQ(g.ComboTrigger1->itemIndex(), 3);
  EXPECT_EQ(g.ComboTriggerClose1->itemIndex(), 0);
  EXPECT_FALSE(g.ComboTriggerClose1->enabled());
}

TEST_F(SettingsPanels, TheWorkedTriggerExampleGoesOutOnEB) {
  startWindow();
  withHandAnswers();
  selectAllFirst(triggerListsInFrameOrder(*f));
  f->ComboBoot->setItemIndex(1);
  f->ComboTrigger1->setItemIndex(3);
  f->ComboTriggerOpen1->setItemIndex(2);
  f->ComboTriggerClose1->setItemIndex(2);  // no change event: the send's own rule forces 0
  handshakeAnswered(f->Button19, Answer::TriggerHandshake);
  // The 14 bytes are AA 00 0A, then boot 01, then trigger 03, open 02 and the forced close 00 of
  // input 1. Six zeros for inputs 2 and 3 and the closing 55 follow.
  EXPECT_EQ(sent(), (Bytes{0xAA, 0x00, 0x0A, 0x01, 0x03, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x55}));
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::SettingsFrameSent);
  answer({Answer::End});
  EXPECT_EQ(status(), ownText(link_text::kSendOk));
  EXPECT_EQ(sent(200), Bytes{}) << "DD ends it: no next zone";
}

TEST_F(SettingsPanels, AllFirstItemsZoneModeFrameAndPowerOnWithoutSelection) {
  startWindow();
  withHandAnswers();
  selectAllFirst(zoneModeListsInFrameOrder(*f));
  handshakeAnswered(f->Button23, Answer::ZoneModeHandshake);
  // The zone-mode frame is AA 00 09, 24 zero values and 55, 28 bytes in all. The 2000 ms step lets
  // that exchange close before the trigger send.
  Bytes expected{0xAA, 0x00, 0x09};
  expected.insert(expected.end(), 24, 0x00);
  expected.push_back(0x55);
  EXPECT_EQ(sent(), expected);
  answer({Answer::End});
  clock.advance(2000);

  selectAllFirst(triggerListsInFrameOrder(*f));
  f->ComboBoot->setItemIndex(-1);
  handshakeAnswered(f->Button19, Answer::TriggerHandshake);
  const Bytes frame = sent();
  ASSERT_EQ(frame.size(), 14u);
  // Byte 3 is the boot value. With no boot item selected it goes out as FF.
  EXPECT_EQ(frame[3], 0xFF);
}

// The answer asks for the other panel's frame: our values must not be
// stored as that panel's settings.
TEST_F(SettingsPanels, ZoneModeAnswerToATriggerSendSendsNothingAndFails) {
  startWindow();
  withHandAnswers();
  handshakeAnswered(f->Button19, Answer::ZoneModeHandshake);
  expectWrongControllerEnd();
}

TEST_F(SettingsPanels, TriggerAnswerToAZoneModeSendSendsNothingAndFails) {
  startWindow();
  withHandAnswers();
  handshakeAnswered(f->Button23, Answer::TriggerHandshake);
  expectWrongControllerEnd();
}

TEST_F(SettingsPanels, OneExchangeAtATime) {
  startWindow();
  withHandAnswers();
  f->Button19->userClick();
  for (TControl* c : std::initializer_list<TControl*>{f->BitBtn5, f->BitBtn7, f->Button19, f->Button23, f->ComboBox5})
    EXPECT_FALSE(c->enabled()) << c->name();
  // The handlers are called directly, yet the running trigger exchange keeps its panel and phase,
  // and no second exchange starts.
  f->Button23Click(f);  // a start that bypasses the disabled button
  f->BitBtn7Click(f);
  EXPECT_EQ(f->link.link.state.settingsPanel, SettingsPanel::Trigger);
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::SettingsHandshake);
  clock.advance(300);
  sent();
  answer({Answer::TriggerHandshake});
  EXPECT_EQ(sent().size(), 14u) << "the trigger frame, not the zone-mode one";
  answer({Answer::End});
  EXPECT_FALSE(f->Button19->enabled()) << "until the close";
  // The buttons come back only when the clock passes the close of the exchange.
  clock.advance(2000);
  EXPECT_TRUE(f->Button19->enabled() && f->Button23->enabled());

  f->BitBtn7->userClick();  // an upload holds the settings buttons too
  EXPECT_FALSE(f->Button19->enabled() || f->Button23->enabled());
}

TEST_F(SettingsPanels, TheWatchdogFailsAFrameWithoutEnd) {
  startWindow();
  withHandAnswers();
  handshakeAnswered(f->Button19, Answer::TriggerHandshake);
  sent();
  // Five seconds after a frame with no End answer, the watchdog fails the send and stops itself.
  clock.advance(5000);
  EXPECT_EQ(status(), ownText(link_text::kSendFailed));
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::Watchdog));
}

TEST_F(SettingsPanels, AFailedHandshakeWriteEndsTheExchangeWithOneBox) {
  startWindow();
  withHandAnswers();
  f->Button19->userClick();
  // With the line gone every handshake write fails. Ten ticks of 300 ms must end the exchange with
  // at most one message box.
  line.reset();  // the controller's side goes away: writes fail
  for (int i = 0; i < 10; ++i) {
    clock.advance(300);
    settle(5);
  }
  EXPECT_FALSE(f->link.link.timerOn(ExchangeTimer::SettingsHandshake));
  EXPECT_FALSE(f->link.link.exchangeRunning());
  EXPECT_LE(boxes().size(), 1u) << "never a box per tick";
}

TEST_F(SettingsPanels, WholeExchangesWithTheSimulator) {
  startWindow();
  withSimulator();
  selectAllFirst(triggerListsInFrameOrder(*f));
  f->ComboTrigger2->setItemIndex(2);
  f->Button19->userClick();
  ASSERT_TRUE(pumpUntil([&] { return status() == ownText(link_text::kSendOk); }));
  ASSERT_EQ(controller->settingsFrames().size(), 1u);
  // Trigger 2 of input 2 lands on byte 7, after boot at byte 3 and input 1 at bytes 4 to 6.
  EXPECT_EQ(controller->settingsFrames()[0], (Bytes{0xAA, 0x00, 0x0A, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0x55}));

  sim::ControllerBehaviour zoneMode;
  zoneMode.handshakeAnswer = Answer::ZoneModeHandshake;
  // The trigger exchange must close before the zone-mode simulator and send, or the buttons would
  // still be disabled.
  clock.advance(2000);
  withSimulator(zoneMode);
  selectAllFirst(zoneModeListsInFrameOrder(*f));
  f->ComboBox29->setItemIndex(3);
  f->Button23->userClick();
  ASSERT_TRUE(pumpUntil([&] { return status() == ownText(link_text::kSendOk); }));
  ASSERT_EQ(controller->settingsFrames().size(), 1u);
  EXPECT_EQ(controller->settingsFrames()[0].size(), 28u);
  // ComboBox29 is the last zone-mode value, byte 26, just before the closing 55 of the 28-byte
  // frame.
  EXPECT_EQ(controller->settingsFrames()[0][26], 3);
}

// The trigger lists send the place of their item: whatever the user types,
// deletes or pastes, each keeps one of its items and raises nothing.
TEST_F(SettingsPanels, TheTriggerListsTakeOnlyTheirItems) {
  startWindow();
  const std::vector<TComboBox*> lists{f->ComboTrigger1,      f->ComboTrigger2,      f->ComboTrigger3,
                                      f->ComboTriggerOpen1,  f->ComboTriggerOpen2,  f->ComboTriggerOpen3,
                                      f->ComboTriggerClose1, f->ComboTriggerClose2, f->ComboTriggerClose3,
                                      f->ComboBoot};
  const std::pair<const char*, std::function<void(TComboBox&)>> edits[] = {
      {"typed", [](TComboBox& list) { list.userType("7x"); }},
      {"backspaced", [](TComboBox& list) { list.userType(std::string(1, char(VK_BACK))); }},
      {"deleted", [](TComboBox& list) { list.userKeyDown(VK_DELETE, 0); }},
      {"pasted", [](TComboBox& list) { list.userPaste("关闭"); }},
      {"edited by the widget", [](TComboBox& list) { list.userEditText(list.text() + "!"); }},
      {"replaced", [](TComboBox& list) { list.userSetText("anything"); }},
  };
  for (TComboBox* list : lists) {
    list->userSelect(1);
    int changes = 0;
    // The counter replaces the list's handler. Every edit must keep item 1 and fire no change,
    // while choosing by an item's text fires exactly one change.
    list->OnChange = [&changes](TObject*) { ++changes; };
    for (const auto& [how, edit] : edits) {
      list->selectAll();
      edit(*list);
      EXPECT_EQ(list->text(), list->items()[1]) << list->name() << " " << how;
      EXPECT_EQ(list->itemIndex(), 1) << list->name() << " " << how;
    }
    EXPECT_EQ(changes, 0) << list->name();
    list->userSetText(list->items()[0]);  // the text of an item chooses it
    EXPECT_EQ(list->itemIndex(), 0) << list->name();
    EXPECT_EQ(changes, 1) << list->name();
  }
  // The other lists still take typed text, as before.
  f->ComboBox4->selectAll();
  // ComboBox4 is outside the trigger lists and keeps typed text.
  f->ComboBox4->userType("12");
  EXPECT_EQ(f->ComboBox4->text(), "12");
}

}  // namespace
}  // namespace hl::test
