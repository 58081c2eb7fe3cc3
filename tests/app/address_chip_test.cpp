// The wireless address read and burn, and the pixel chip panel.
#include <gtest/gtest.h>

#include "link/frames.h"
#include "link/settings_panels.h"
#include "upload_fixture.h"

namespace hl::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixture for the wireless-address exchange: Button1 starts a read, Button2 a burn, and add1
// to add5 hold the five address bytes as decimal text.
struct AddressExchange : UploadFixture, ::testing::Test {
  void setFields(const std::array<std::string, 5>& texts) {
    // The array puts texts[0] in add1 through texts[4] in add5, the same order fields() reads them
    // back in.
    TComboBox* const boxes[] = {f->add1, f->add2, f->add3, f->add4, f->add5};
    for (std::size_t i = 0; i < texts.size(); ++i) boxes[i]->setText(texts[i]);
  }
  std::array<std::string, 5> fields() const {
    return {f->add1->text(), f->add2->text(), f->add3->text(), f->add4->text(), f->add5->text()};
  }
  // Starts a read and answers its connect command with the answer given.
  void readConnected(const Bytes& connectAnswer) {
    // The click only arms the connect step. Advancing the clock 800 ms lets the connect command go
    // out, and the bare sent() drops it, so the next sent() returns the command that follows the
    // answer.
    f->Button1->click();
    clock.advance(800);
    sent();
    answer(connectAnswer);
  }
};

TEST_F(AddressExchange, BurningSendsTheFiveBytesAndEndsOn2D) {
  startWindow();
  withHandAnswers();
  setFields({"1", "2", "3", "4", "5"});
  f->Button2->click();
  // Button19 and Button23 are already disabled at the click, before anything goes out on the port.
  EXPECT_FALSE(f->Button19->enabled() || f->Button23->enabled());
  clock.advance(800);
  sent();
  answer({Answer::Connected});
  // The frame traces as 0xAA 0xCC, then 0x06 for the command byte 0x2F plus five address bytes,
  // then the fields 1 to 5 as raw bytes, then 0x55.
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x06, 0x2F, 0x01, 0x02, 0x03, 0x04, 0x05, 0x55}));
  answer({Answer::AddressBurned});
  EXPECT_EQ(status(), ownText(link_text::kAddressBurned));
}

TEST_F(AddressExchange, ABadFieldIsRefusedBeforeThePortOpens) {
  startWindow();
  withHandAnswers();
  // Each bad text fails in its own way: above the byte range, negative, not a number, empty. Every
  // one must be caught on the click, with add3 named in the status.
  for (const std::string bad : {"300", "-1", "x", ""}) {
    setFields({"1", "2", bad, "4", "5"});
    f->Button2->click();
    EXPECT_NE(status().find("add3"), std::string::npos) << bad;
    EXPECT_FALSE(f->link.link.engine.IsOpen()) << bad;
    // Two seconds with nothing written shows that no connect attempt was left armed behind the
    // refusal.
    clock.advance(2000);
    EXPECT_EQ(sent(100), Bytes{}) << bad;
  }
  // The four refused clicks leave four error boxes, one per bad text, each with the port error
  // text.
  EXPECT_EQ(boxes(), std::vector<std::string>(4, ownText(link_text::kPortError)));
}

TEST_F(AddressExchange, TheAddressAnswerFillsTheFieldsWhateverItsFirstByte) {
  startWindow();
  withHandAnswers();
  readConnected({Answer::Connected});
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x1F, 0x00, 0x55}));
  // Bytes four to eight carry the address: 0x0A, 0x14, 0x1E, 0x28 and 0x32 read as 10, 20, 30, 40
  // and 50.
  answer({0x00, 0xBB, 0x05, 0x0A, 0x14, 0x1E, 0x28, 0x32, 0x55});
  EXPECT_EQ(fields(), (std::array<std::string, 5>{"10", "20", "30", "40", "50"}));
  EXPECT_EQ(status(), ownText(link_text::kAddressRead));
  // The first byte is not checked. These values, including 0xDD and 0xEB, which other exchanges
  // use as answers, still give the address-read status, and add1 shows the fourth byte, which
  // repeats the first here.
  for (const std::uint8_t first : {0xDD, 0xEB, 0xE1, 0x2D, 0xAA}) {
    clock.advance(2000);
    readConnected({Answer::Connected});
    sent();
    answer({first, 0xBB, 0x05, first, 2, 3, 4, 5, 0x55});
    EXPECT_EQ(status(), ownText(link_text::kAddressRead)) << int(first);
    EXPECT_EQ(f->add1->text(), std::to_string(first));
  }
}

TEST_F(AddressExchange, APacketSizeAnswerLeadsToTheReadNeverToAnErase) {
  startWindow();
  withHandAnswers();
  const int blockSize = f->project.blockSize;
  // The connect answer here is the packet-size form (0x00 0xC8, that is 200), yet during a read it
  // leads straight to the read command.
  readConnected({Answer::PacketSize, 0x00, 0xC8});
  EXPECT_EQ(sent(), (Bytes{0xAA, 0xCC, 0x02, 0x1F, 0x00, 0x55}));
  // The size the answer carries is not applied: blockSize keeps its value and ComboBox6 keeps
  // index 0.
  EXPECT_EQ(f->project.blockSize, blockSize);
  EXPECT_EQ(f->ComboBox6->itemIndex(), 0) << "the model stays";
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::AddressRead);
}

TEST_F(AddressExchange, An2DBeforeTheReadCommandIsOnlyLogged) {
  startWindow();
  withHandAnswers();
  f->Button1->click();
  clock.advance(800);
  sent();
  // A burned answer that arrives before the read command is only logged. The phase stays
  // Connecting, so the address-shaped answer after it is not taken as the reply, and add1 keeps
  // its text.
  answer({Answer::AddressBurned});
  answer({0x00, 0xBB, 0x05, 1, 2, 3, 4, 5, 0x55});
  EXPECT_EQ(f->link.link.state.phase, LinkPhase::Connecting);
  EXPECT_EQ(f->add1->text(), "1") << "the initial text";
}

TEST_F(AddressExchange, ReadAndBurnWithTheSimulator) {
  startWindow();
  withSimulator();
  f->Button1->click();
  // With the simulator the whole exchange runs over the port. pumpUntil drives it until the read
  // status shows, and the simulated controller reports 10.20.30.40.50.
  ASSERT_TRUE(pumpUntil([&] { return status() == ownText(link_text::kAddressRead); }));
  EXPECT_EQ(fields(), (std::array<std::string, 5>{"10", "20", "30", "40", "50"}));
  clock.advance(2000);
  setFields({"7", "8", "9", "10", "255"});
  f->Button2->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == ownText(link_text::kAddressBurned); }));
  // The burn reaches the controller exactly as the fields were typed, 255 included as the top byte
  // value.
  EXPECT_EQ(controller->address(), (WirelessAddress{7, 8, 9, 10, 255}));
}

struct ChipPanel : UploadFixture, ::testing::Test {};

TEST_F(ChipPanel, ShowsTheChosenChipsDescription) {
  startWindow();
  // BitBtn16 opens the chip panel GroupBox13, and Button25 closes it again at the end.
  f->BitBtn16->click();
  EXPECT_TRUE(f->GroupBox13->visible());
  const std::pair<int, std::string> cases[] = {{0, "归零码 XXXW,兼容芯片：\n SK6812、TM1824等"},
                                               {1, "归零码 WXXX"},
                                               {2, "归一码 WRGB，电流值可调，兼容TM1815"}};
  // userSelect goes through the list's click, so Label79 follows each item, index 0 to 2 in
  // ListBox1 order.
  for (const auto& [index, text] : cases) {
    f->ListBox1->userSelect(index);
    EXPECT_EQ(f->Label79->caption(), text);
  }
  // With no item selected (index -1), the click handler, called directly, falls back to "---".
  f->ListBox1->setItemIndex(-1);
  f->ListBox1Click(f);
  EXPECT_EQ(f->Label79->caption(), "---");
  f->Button25->click();
  EXPECT_FALSE(f->GroupBox13->visible());
}

TEST(AddressText, DottedFormAndFields) {
  EXPECT_EQ(dottedAddress({10, 20, 30, 40, 50}), "10.20.30.40.50");
  EXPECT_EQ(addressOfDotted("1.2.3.4.255"), (WirelessAddress{1, 2, 3, 4, 255}));
  // addressOfDotted takes exactly five dotted fields of digits in 0 to 255. Too few, too many,
  // 256, an empty field, a letter and a minus sign each give an empty result.
  for (const char* bad : {"1.2.3.4", "1.2.3.4.5.6", "1.2.3.4.256", "1..3.4.5", "a.2.3.4.5", "1.2.3.4.-1"})
    EXPECT_FALSE(addressOfDotted(bad)) << bad;
}

}  // namespace
}  // namespace hl::test
