// The window's state after start-up, its window-level handlers and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace hl::test {
namespace {

// Builds the texts from..to inclusive, the form in which the lists hold their items. For example,
// numbers(0, 255) has 256 entries.
std::vector<std::string> numbers(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
  return out;
}

// Each test calls start() itself, so a file can be written into exeDir before the window reads it.
class Startup : public ::testing::Test, protected WindowFixture {};

TEST_F(Startup, FillsEveryListWithItsNumbers) {
  TForm2& f = start();
  struct ListCase {
    std::vector<TComboBox*> boxes;
    int from, to;
  };
  // Each row lists boxes that must hold exactly the numbers from..to, in order.
  const ListCase cases[] = {
      {{f.time1, f.time2, f.time3, f.time4, f.time5}, 1, 1000},
      {{f.ComboBox4}, 1, 1024},
      {{f.ComboBox9}, 1, 1},  // the grid set-up keeps the preview widths up to the lamp count
      {{f.ComboBox12, f.ComboBox13, f.ComboBox14, f.ComboBox15, f.ComboBox16, f.ComboBox30, f.ComboBox32, f.ComboBox34}, 1, 150},
      {{f.ComboBox17, f.ComboBox18, f.ComboBox19, f.ComboBox20}, 1, 50},
      {{f.add1, f.add2, f.add3, f.add4, f.add5}, 0, 255},
  };
  for (const ListCase& c : cases)
    for (TComboBox* box : c.boxes) EXPECT_EQ(box->items(), numbers(c.from, c.to)) << box->name();
  // Exactly 1000 items per time list shows they were filled one time only.
  for (TComboBox* box : {f.time1, f.time2, f.time3, f.time4, f.time5})
    EXPECT_EQ(box->items().size(), 1000u) << "filled once, not once per reading";
}

TEST_F(Startup, ShowsZoneOneOfTheFirstModelWithThePanelsHidden) {
  TForm2& f = start();
  EXPECT_EQ(f.caption(), "Hueloom_v2.6_pro");
  EXPECT_EQ(app.title(), "全彩控制器软件");
  EXPECT_TRUE(app.mainFormOnTaskBar());
  EXPECT_EQ(f.ComboBox6->itemIndex(), 0);
  EXPECT_EQ(f.ComboBox6->text(), "ZK-A");
  EXPECT_EQ(f.TabControl1->tabIndex(), 0);
  EXPECT_EQ(f.editor.zone, 0);
  EXPECT_EQ(f.BitBtn7->caption(), "[1]area Send");
  EXPECT_TRUE(f.BitBtn5->enabled());
  EXPECT_TRUE(f.BitBtn7->enabled());
  EXPECT_EQ(f.ComboBox10->itemIndex(), 0);
  // Every panel listed starts hidden, the spreadsheet box GroupBox11 among them.
  for (TControl* panel : std::initializer_list<TControl*>{f.GroupBox1, f.GroupBox6, f.GroupBox7, f.GroupBox8, f.GroupBox9, f.GroupBox10,
                          f.GroupBox11, f.GroupBox12, f.GroupBox13, f.cxGroupBox1, f.Panel1})
    EXPECT_FALSE(panel->visible()) << panel->name();
  EXPECT_EQ(errorBoxes(), 0u);
  EXPECT_EQ(f.linkMode, ConnectPurpose::Upload);
  EXPECT_EQ(f.ColorDialog1->color(), 0x00FFFFFF);
  EXPECT_EQ(f.lastChosenColour, 0x00FFFFFF);
}

TEST_F(Startup, ResetsTheProjectAndShowsItsSettings) {
  TForm2& f = start();
  // All ten zones are reset the same way. The controls then show zone 1's values: RadioButton3 for
  // the infinite loop, 0 loops, and the first and fifth default times.
  for (int zone = 0; zone < 10; ++zone) {
    const ZoneSettings& s = f.project.zoneSettings(zone);
    EXPECT_EQ(s.loopMode, LoopMode::Infinite);
    EXPECT_EQ(s.loopCount, 0);
    EXPECT_EQ(s.endAction, EndAction::NextZone);
    EXPECT_EQ(s.defaultTimes[0], (DefaultTime{1000, DefaultTimeUnit::Milliseconds}));
    EXPECT_EQ(s.defaultTimes[4], (DefaultTime{200, DefaultTimeUnit::Milliseconds}));
  }
  EXPECT_TRUE(f.RadioButton3->checked());
  EXPECT_EQ(f.Edit6->text(), "0");
  EXPECT_EQ(f.ComboBox11->itemIndex(), 0);
  EXPECT_EQ(f.time1->text(), "1000");
  EXPECT_EQ(f.time5->text(), "200");
  EXPECT_EQ(f.timeT3->itemIndex(), 0);
}

TEST_F(Startup, SizesTheGridAndThePreviewForOneLamp) {
  TForm2& f = start();
  EXPECT_EQ(f.ComboBox4->text(), "1");
  // Rows 0 to 2 come before channel 1, so one lamp gives 4 rows. Twenty lamps give 23, as a later
  // test shows.
  EXPECT_EQ(f.StringGrid1->rowCount(), 4);
  EXPECT_EQ(f.StringGrid1->colCount(), 20003) << "one lamp: the capacity is cut to the largest grid";
  EXPECT_EQ(f.Label92->caption(), "step number:20003");
  EXPECT_EQ(f.StringGrid1->colWidth(0), 60);
  EXPECT_EQ(f.StringGrid1->colWidth(1), 10);
  EXPECT_EQ(f.project.englishCaptions, 1);
  EXPECT_EQ(f.Label3->caption(), "预览长：1");
  ASSERT_EQ(f.previewLampCount(), 1);
  EXPECT_EQ(f.PaintBoxLamps->parent(), f.Panel1);
  // Lamps are 6 pixels square, starting 6 pixels in.
  EXPECT_EQ(f.previewLampRect(0), (TRect{6, 6, 12, 12}));
}

TEST_F(Startup, ReadsTheLanguageCodeFromTheExecutablesFolder) {
  exeDir.write("Language.ini", "[Set]\r\nval=chinesegb\r\n");
  EXPECT_EQ(start().languageCode, "chinesegb");
}

TEST_F(Startup, WithoutALanguageFileTheCodeIsEnglishAndNothingIsReported) {
  EXPECT_EQ(start().languageCode, "English");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Startup, ListsTheSerialPortsOrSaysThereIsNone) {
  TForm2& f = start();
  // The port list depends on the machine, so either case is accepted.
  if (f.ComboBox5->items().empty()) EXPECT_EQ(f.ComboBox5->text(), "没串口");
  else EXPECT_EQ(f.ComboBox5->itemIndex(), 0);
  for (const std::string& port : f.ComboBox5->items()) EXPECT_EQ(port.rfind("/dev/", 0), 0u) << port;
}

TEST_F(Startup, PreviewLampsFollowTheWidth) {
  TForm2& f = start();
  f.ComboBox4->userSelect(9);
  ASSERT_EQ(f.ComboBox9->items().size(), 10u);
  // Item 9 is 10 lamps and width item 3 is 4 lamps per row. Lamp i sits in column i % 4 and row i
  // / 4, each 6 px from (6, 6). Lamp 3 starts at x 24, lamp 4 wraps to y 12, and lamp 9 is column
  // 1, row 2 at (12, 18).
  f.ComboBox9->userSelect(3);
  ASSERT_EQ(f.previewLampCount(), 10);
  // Rows of 4, 4 and 2 lamps.
  EXPECT_EQ(f.previewLampRect(3), (TRect{24, 6, 30, 12}));
  EXPECT_EQ(f.previewLampRect(4), (TRect{6, 12, 12, 18}));
  EXPECT_EQ(f.previewLampRect(9), (TRect{12, 18, 18, 24}));
  EXPECT_EQ(f.Label3->caption(), "预览长：2") << "10 / 4 = 2.5 rounds to the even 2";
}

TEST_F(Startup, ResizingMovesTheToolPanelByTheWidthBeforeTheResize) {
  TForm2& f = start();
  EXPECT_EQ(f.GroupBox4->left(), 9);
  const int widthBefore = f.width();
  f.userResize(1153, 754);
  // The tool panel's new left comes from the width before the resize. The grid grows by 100 and 50
  // from 1037 x 487.
  EXPECT_EQ(f.GroupBox4->left(), widthBefore - 1035 - 28);
  EXPECT_EQ(f.StringGrid1->width(), 1037 + 100);
  EXPECT_EQ(f.StringGrid1->height(), 487 + 50);
}

TEST_F(Startup, MovingTheMouseOverTheWindowHidesTheFloatingControls) {
  TForm2& f = start();
  f.TimeComb->show();
  f.TimeComb2->show();
  f.cxLabel3->show();
  const ZoneSettings before = f.project.zoneSettings(0);
  f.GroupBox4->userMouseMove(0, 10, 10);
  EXPECT_FALSE(f.TimeComb->visible());
  EXPECT_FALSE(f.TimeComb2->visible());
  EXPECT_FALSE(f.cxLabel3->visible());
  // Hiding the time editors must not write their contents into the zone settings.
  EXPECT_EQ(f.project.zoneSettings(0), before) << "hiding a time editor stores nothing";
}

// "12a" gives one error box titled with the application title and leaves the grid as it was. The
// window still accepts "20" afterwards, giving 3 + 20 rows and no new box.
TEST_F(Startup, TextThatIsNotANumberIsReportedAndTheWindowGoesOn) {
  TForm2& f = start();
  const int rows = f.StringGrid1->rowCount();
  f.ComboBox4->userSetText("12a");
  f.ComboBox4->userKeyPress(VK_RETURN);
  ASSERT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(dialogs.shown().back().text, "'12a' is not a valid integer value");
  EXPECT_EQ(dialogs.shown().back().caption, "全彩控制器软件");
  EXPECT_EQ(f.StringGrid1->rowCount(), rows);
  f.ComboBox4->userSetText("20");
  f.ComboBox4->userKeyPress(VK_RETURN);
  EXPECT_EQ(f.StringGrid1->rowCount(), 23);
  EXPECT_EQ(errorBoxes(), 1u);
}

TEST_F(Startup, ClosingRunsCleanlyAndEndsTheLoop) {
  TForm2& f = start();
  EXPECT_TRUE(f.userClose());
  EXPECT_TRUE(app.terminated());
  EXPECT_EQ(errorBoxes(), 0u);
  form.reset();
  // After the window is destroyed no timer may remain scheduled.
  EXPECT_FALSE(app.nextTimerDue().has_value()) << "no timer outlives the window";
}

TEST_F(Startup, TheReceiveMessageReachesTheWindowAndNothingAfterItIsGone) {
  TForm2& f = start();
  const WindowHandle handle = f.handle();
  EXPECT_TRUE(app.postMessage(handle, SE_MSG_RECEIVE, 3, 0));
  clock.advance(1);
  EXPECT_EQ(errorBoxes(), 0u);
  form.reset();
  // A post to the destroyed window's handle fails, so no message reaches it.
  EXPECT_FALSE(app.postMessage(handle, SE_MSG_RECEIVE, 3, 0));
}

}  // namespace
}  // namespace hl::test
