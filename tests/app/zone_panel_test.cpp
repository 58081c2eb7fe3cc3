// The zone bar: grid sizes per model and zone, the loop and time settings,
// and the preview width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

// The window is started in a member initializer; base classes are built before members, so the
// clock, dialogs and app of WindowFixture exist when start() runs.
class ZonePanel : public ::testing::Test, protected WindowFixture {
 protected:
  TForm2& f = start();
  // Combo index n - 1 selects n lamps; index 0 is one lamp.
  void lamps(int n) { f.ComboBox4->userSelect(n - 1); }
  void model(int m) { f.ComboBox6->userSelect(m); }
  void tab(int t) { f.TabControl1->userSelectTab(t); }
  // Takes a settings record index, which need not match the tab, because paired tabs share one
  // record.
  const ZoneSettings& settings(int record) { return f.project.zoneSettings(record); }
};

struct GridCase {
  int model, lamps, tab;
  int rows, columns;
};

// Each case builds its own WindowFixture, so every combination starts from a fresh window.
class GridSizes : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridSizes, FollowModelLampsAndZone) {
  const GridCase& c = GetParam();
  WindowFixture w;
  TForm2& f = w.start();
  f.ComboBox6->userSelect(c.model);
  f.ComboBox4->userSelect(c.lamps - 1);
  // Tab 0 is selected at start, so only other tabs are clicked.
  if (c.tab) f.TabControl1->userSelectTab(c.tab);
  EXPECT_EQ(f.StringGrid1->rowCount(), c.rows);
  EXPECT_EQ(f.StringGrid1->colCount(), c.columns);
  EXPECT_EQ(f.Label92->caption(), "step number:" + std::to_string(frameColumns(f.project)));
}

// Rows are the lamps plus three: 1024 gives 1027, 50 RGB lamps give 3 × 50 + 3 = 153, and one
// level row gives 4. The last column count is (122000 − 29) / 153 = 797.2, truncated to 797.
INSTANTIATE_TEST_SUITE_P(ZonePanel, GridSizes,
                         ::testing::Values(GridCase{0, 1024, 0, 1027, 191},  // 189 frames
                                           GridCase{11, 50, 0, 153, 402},    // brightness rows red, green, blue per lamp
                                           GridCase{11, 50, 1, 53, 403},
                                           GridCase{10, 50, 2, 4, 402},      // one level row
                                           GridCase{10, 50, 6, 53, 797}));   // (122000 - 29) / 153

// With 1024 lamps the first model counts 191 steps and column 1 is 10 wide; model 10 changes the
// default width to 25 and column 1 to 5.
TEST_F(ZonePanel, FirstModelWithMostLampsShowsItsStepNumber) {
  lamps(1024);
  EXPECT_EQ(f.Label92->caption(), "step number:191");
  EXPECT_EQ(f.StringGrid1->colWidth(1), 10);
  model(10);
  EXPECT_EQ(f.StringGrid1->defaultColWidth(), 25);
  EXPECT_EQ(f.StringGrid1->colWidth(1), 5);
}

// Under model 5, tab 1 writes record 0, so tab 0 then shows the same mode. Under model 0, tab 1
// writes its own record 1, and record 0 keeps Counted.
TEST_F(ZonePanel, PortPairTabsShareOneSettingsRecord) {
  model(5);
  tab(1);
  f.RadioButton2->userClick();
  EXPECT_EQ(settings(0).loopMode, LoopMode::Counted);
  EXPECT_EQ(settings(1).loopMode, LoopMode::Infinite) << "the odd record is not used";
  tab(0);
  EXPECT_TRUE(f.RadioButton2->checked());
  model(0);
  tab(1);
  f.RadioButton1->userClick();
  EXPECT_EQ(settings(1).loopMode, LoopMode::Once);
  EXPECT_EQ(settings(0).loopMode, LoopMode::Counted) << "standard zones keep their own records";
}

// Each button stores its mode and also copies the box's count of 7, even after the count was reset
// to 0. Leaving and coming back to the tab reloads the button from the record.
TEST_F(ZonePanel, EachLoopButtonStoresItsModeWithTheLoopCountAndTheTabsShowIt) {
  const struct {
    TRadioButton* button;
    int mode;
  } cases[] = {{f.RadioButton1, LoopMode::Once}, {f.RadioButton2, LoopMode::Counted}, {f.RadioButton3, LoopMode::Infinite}};
  f.Edit6->userSetText("7");
  for (const auto& c : cases) {
    f.project.zoneSettings(0).loopCount = 0;
    c.button->userClick();
    EXPECT_EQ(settings(0).loopMode, c.mode);
    EXPECT_EQ(settings(0).loopCount, 7) << "the button stores the box's count";
    tab(1);
    tab(0);
    EXPECT_TRUE(c.button->checked()) << "mode " << c.mode;
  }
}

// The direction buttons 5 and 6 leave the loop mode that button 1 stored.
TEST_F(ZonePanel, TheRunningBarsDirectionButtonsStoreNoLoopModeOfTheirOwn) {
  f.RadioButton1->userClick();
  f.RadioButton5->userClick();
  f.RadioButton6->userClick();
  EXPECT_EQ(settings(0).loopMode, LoopMode::Once);
}

// Typing drops non-digits, so "a1x2!" becomes "12"; the count is stored only at Enter, and the
// Enter key adds no character.
TEST_F(ZonePanel, TheLoopCountBoxTakesDigitsOnlyAndStoresAtEnter) {
  const int stored = settings(0).loopCount;
  f.Edit6->userSetText("");
  f.Edit6->userType("a1x2!");
  EXPECT_EQ(f.Edit6->text(), "12");
  EXPECT_EQ(settings(0).loopCount, stored) << "nothing stored while typing";
  f.Edit6->userKeyPress(VK_RETURN);
  EXPECT_EQ(settings(0).loopCount, 12);
  EXPECT_EQ(f.Edit6->text(), "12") << "Enter is swallowed too";
}

// On tab 2 the combos write to record 2: index 2 is AllOff, index 4 is "5" and index 1 is "s",
// giving {5, Seconds}. Record 0 keeps {600, Milliseconds}.
TEST_F(ZonePanel, EndActionAndDefaultTimesGoToTheZoneShown) {
  tab(2);
  f.ComboBox11->userSelect(2);
  f.time3->userSelect(4);  // "5"
  f.timeT3->userSelect(1);  // "s"
  EXPECT_EQ(settings(2).endAction, EndAction::AllOff);
  EXPECT_EQ(settings(2).defaultTimes[2], (DefaultTime{5, DefaultTimeUnit::Seconds}));
  EXPECT_EQ(settings(0).defaultTimes[2], (DefaultTime{600, DefaultTimeUnit::Milliseconds}));
}

// Emptying the box stores nothing; record 0 keeps 400 until the box is left. Leaving it writes
// "10" in the box and stores 10 in the unit chosen before, minutes.
TEST_F(ZonePanel, LeavingAnEmptyTimeBoxStoresTen) {
  f.timeT4->userSelect(2);  // "min"
  f.time4->userSetText("");
  ASSERT_EQ(errorBoxes(), 0u) << "an emptied box stores nothing and shows no box";
  EXPECT_EQ(settings(0).defaultTimes[3].value, 400);
  f.time4->userExit();
  EXPECT_EQ(f.time4->text(), "10");
  EXPECT_EQ(settings(0).defaultTimes[3], (DefaultTime{10, DefaultTimeUnit::Minutes}));
}

// Unlike the fourth box, the first box left empty gets its stored 1000 back instead of 10.
TEST_F(ZonePanel, LeavingTheFirstTimeBoxEmptyKeepsItsValue) {
  f.time1->userSetText("");
  EXPECT_EQ(settings(0).defaultTimes[0].value, 1000);
  f.time1->userExit();
  EXPECT_EQ(errorBoxes(), 0u);
  EXPECT_EQ(settings(0).defaultTimes[0].value, 1000);
  EXPECT_EQ(f.time1->text(), "1000") << "the stored value's text is back";
}

// "3x" fails at Enter with one error box and keeps the count at 3; a loop button pressed
// afterwards still stores its mode alongside that count.
TEST_F(ZonePanel, TextThatIsNotANumberLeavesTheStoredValue) {
  f.Edit6->userSetText("3");
  f.Edit6->userExit();
  f.Edit6->userSetText("3x");
  f.Edit6->userKeyPress(VK_RETURN);
  EXPECT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(settings(0).loopCount, 3);
  f.RadioButton1->userClick();
  EXPECT_EQ(settings(0).loopMode, LoopMode::Once) << "stored before the count failed";
  EXPECT_EQ(settings(0).loopCount, 3);
}

// The pattern image holds times and counts in two bytes: a larger number
// is refused as text that is not a number is, and nothing is stored wrapped.
TEST_F(ZonePanel, NumbersTheImageCannotHoldAreRefusedAndTheStoredValueKept) {
  const struct {
    TTextBox* box;
    const char* typed;
    // Either a pointer to the count member or null; when null, time gives the index into
    // defaultTimes.
    std::int32_t ZoneSettings::*count;  // the loop count, or else
    int time;                           // the default time (from 0) the box stores
  } cases[] = {{f.Edit6, "999999999", &ZoneSettings::loopCount, -1},
               {f.time1, "99999999", nullptr, 0},
               {f.time4, "65536", nullptr, 3}};
  // Reads through the member pointer when it is set, otherwise the default time at c.time.
  const auto stored = [&](const auto& c) {
    return c.count ? settings(0).*c.count : settings(0).defaultTimes[c.time].value;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->name());
    // The earlier error box count, so each case can require exactly one new box.
    const std::size_t before = errorBoxes();
    c.box->selectAll();
    c.box->userType("1234");
    c.box->userKeyPress(VK_RETURN);
    const std::string accepted = "1234";
    ASSERT_EQ(stored(c), 1234);
    c.box->selectAll();
    c.box->userType(c.typed);
    EXPECT_EQ(errorBoxes(), before) << "no message while typing";
    c.box->userKeyPress(VK_RETURN);
    EXPECT_EQ(stored(c), std::stoi(accepted));
    const auto boxes = dialogs.shownOf(ScriptedDialogHost::Kind::Exception);
    ASSERT_EQ(boxes.size(), before + 1) << "one message at the end of the edit";
    // The message quotes the refused text and the range 0 to 65535 that two bytes can hold.
    EXPECT_EQ(boxes[before].text, "'" + std::string(c.typed) + "' is not a valid integer value (0 to 65535)");
    c.box->userExit();
    EXPECT_EQ(stored(c), std::stoi(accepted));
    c.box->selectAll();
    // Pasted text goes the same way: 70000 is refused and 1234 stays stored.
    c.box->userPaste("70000");
    c.box->userKeyPress(VK_RETURN);
    EXPECT_EQ(dialogs.shown().back().text, "'70000' is not a valid integer value (0 to 65535)");
    EXPECT_EQ(stored(c), std::stoi(accepted));
    // A box left holding a number it stores: the next case's handler reads
    // all five time boxes.
    c.box->selectAll();
    // 65535 is accepted where 65536 was refused in the time4 case, so the limit is exact.
    c.box->userType("65535");
    c.box->userKeyPress(VK_RETURN);
    EXPECT_EQ(stored(c), 65535) << "the largest number the image holds";
  }
}

TEST_F(ZonePanel, TheFrameTimeEditorRefusesANumberTheImageCannotHold) {
  // Column 5 is the frame column the editor writes.
  f.clickedCell = {5, 1};
  f.TimeComb2->show();
  f.TimeComb2->userPaste("65536");
  f.TimeComb2->userKeyPress(VK_RETURN);
  EXPECT_EQ(errorBoxes(), 1u);
  // The refused 65536 leaves the frame time of zone 0, column 5 at kResetFrameTime.
  EXPECT_EQ(gridFrameTime(f.project, 0, 5), kResetFrameTime);
  EXPECT_TRUE(f.TimeComb2->visible()) << "the editor stays for a number it can store";
  f.TimeComb2->selectAll();
  f.TimeComb2->userPaste("65535");
  f.TimeComb2->userKeyPress(VK_RETURN);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).value, 65535);
  EXPECT_FALSE(f.TimeComb2->visible());
}

TEST_F(ZonePanel, ALampCountAboveTheModelsMaximumIsLowered) {
  // Model 2 allows at most 120 lamps: 500 is lowered to 120, giving 123 rows, and 0 is raised to
  // 1.
  model(2);
  f.ComboBox4->userSetText("500");
  f.ComboBox4->userKeyPress(VK_RETURN);
  EXPECT_EQ(f.ComboBox4->text(), "120");
  EXPECT_EQ(f.StringGrid1->rowCount(), 123);
  f.ComboBox4->userSetText("0");
  f.ComboBox4->userKeyPress(VK_RETURN);
  EXPECT_EQ(f.ComboBox4->text(), "1");
}

// The selected "1" is replaced by "600", so there are 603 rows and no 1600 was lowered to 1024.
// With the caret at 1, Delete turns "600" into "60", and typing "5" there gives "650".
TEST_F(ZonePanel, TypedKeysGoInAtTheCaretOrReplaceTheSelection) {
  lamps(1);
  f.ComboBox4->selectAll();
  f.ComboBox4->userType("600");
  f.ComboBox4->userKeyPress(VK_RETURN);
  EXPECT_EQ(f.StringGrid1->rowCount(), 603) << "600 lamps, not 1600 lowered to 1024";
  f.ComboBox4->setSelStart(1);
  f.ComboBox4->userKeyDown(VK_DELETE, 0);
  f.ComboBox4->userType("5");
  f.ComboBox4->userKeyPress(VK_RETURN);
  EXPECT_EQ(f.ComboBox4->text(), "650");
  EXPECT_EQ(f.StringGrid1->rowCount(), 653);
  f.Edit6->selectAll();
  f.Edit6->userType("34");
  f.Edit6->userKeyPress(VK_RETURN);
  EXPECT_EQ(settings(0).loopCount, 34);
  f.time1->selectAll();
  f.time1->userType("9");
  f.time1->userKeyPress(VK_RETURN);
  EXPECT_EQ(settings(0).defaultTimes[0].value, 9);
  EXPECT_EQ(errorBoxes(), 0u) << "overtyping never passes an empty box";
}

// Records are compared whole before and after the tab tour. The box shows each tab's own count: 0
// on tab 0, where the tour ends, and 7 on tab 3, whose button reads "[4]".
TEST_F(ZonePanel, ShowingZonesStoresNothingNew) {
  model(0);
  tab(3);
  f.RadioButton2->userClick();
  f.Edit6->userSetText("7");
  f.Edit6->userExit();
  f.ComboBox11->userSelect(1);
  f.timeT2->userSelect(2);
  std::vector<ZoneSettings> before;
  for (int z = 0; z < kZoneSlots; ++z) before.push_back(settings(z));
  for (int t : {0, 3, 1, 5, 3, 2, 0}) tab(t);
  for (int z = 0; z < kZoneSlots; ++z) EXPECT_EQ(settings(z), before[z]) << "record " << z;
  EXPECT_EQ(f.Edit6->text(), "0");
  tab(3);
  EXPECT_EQ(f.Edit6->text(), "7");
  EXPECT_EQ(f.timeT2->text(), "min");
  EXPECT_EQ(f.BitBtn7->caption(), "[4]area Send");
}

// With 20 lamps the width combo holds 20 items and a width of 50 is lowered to 20.
TEST_F(ZonePanel, ThePreviewWidthFollowsAFallingLampCount) {
  lamps(100);
  f.ComboBox9->userSelect(49);
  lamps(20);
  EXPECT_EQ(f.ComboBox9->text(), "20");
  EXPECT_EQ(f.ComboBox9->items().size(), 20u);
}

struct LengthCase {
  int lamps, width;
  std::string caption;
};

// Lamps divided by width, rounded half to even: 1024/36 = 28.4 gives 28, 90/36 = 2.5 gives 2,
// 126/36 = 3.5 gives 4, and 10/3 = 3.3 gives 3. The last case leaves 10 preview lamps.
TEST_F(ZonePanel, PreviewLengthRoundsHalvesToEven) {
  const LengthCase cases[] = {{1024, 36, "预览长：28"}, {90, 36, "预览长：2"}, {126, 36, "预览长：4"}, {10, 3, "预览长：3"}};
  for (const LengthCase& c : cases) {
    lamps(c.lamps);
    f.ComboBox9->userSelect(c.width - 1);
    EXPECT_EQ(f.Label3->caption(), c.caption) << c.lamps << "/" << c.width;
  }
  EXPECT_EQ(f.previewLampCount(), 10);
}

TEST_F(ZonePanel, ThePreviewCaptionIsChineseBeforeTheFirstGridSetUp) {
  f.project.englishCaptions = 0;
  f.ComboBox9->userSelect(0);
  EXPECT_EQ(f.Label3->caption(), "预览长：1");
}

// "0" and "w" each give one error box; the lamp count and the rectangle of lamp 9 stay as they
// were.
TEST_F(ZonePanel, ABadPreviewWidthKeepsTheOldLamps) {
  lamps(10);
  f.ComboBox9->userSelect(3);  // 4 a row
  const std::optional<TRect> lastBefore = f.previewLampRect(9);
  f.ComboBox9->userSetText("0");
  f.ComboBox9->userSetText("w");
  EXPECT_EQ(errorBoxes(), 2u);
  EXPECT_EQ(f.previewLampCount(), 10);
  EXPECT_EQ(f.previewLampRect(9), lastBefore);
}

TEST_F(ZonePanel, TheTextImportPanelFollowsItsCheckBox) {
  f.CheckBox4->userClick();
  EXPECT_TRUE(f.GroupBox1->visible());
  f.CheckBox4->userClick();
  EXPECT_FALSE(f.GroupBox1->visible());
}

// Index 2 ("s") writes {1, Seconds} to column 5 of zone 0. Typing 7 into the second editor keeps
// the unit, giving {7, Seconds}, and each editor hides after writing.
TEST_F(ZonePanel, TheTimeEditorsWriteTheClickedColumn) {
  f.clickedCell = {5, 2};
  f.TimeComb->setItems({"-", "ms", "s", "min"});
  f.TimeComb->show();
  f.TimeComb->userSelect(2);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5), (FrameTime{1, TimeUnit::Seconds}));
  EXPECT_FALSE(f.TimeComb->visible());
  f.TimeComb2->show();
  f.TimeComb2->userSetText("7");
  f.TimeComb2->userKeyPress(VK_RETURN);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5), (FrameTime{7, TimeUnit::Seconds}));
  EXPECT_FALSE(f.TimeComb2->visible());
  // A cell of {-1, -1} names no column: Enter writes nothing and shows no error.
  f.clickedCell = {-1, -1};
  f.TimeComb2->show();
  f.TimeComb2->userSetText("8");
  f.TimeComb2->userKeyPress(VK_RETURN);
  EXPECT_EQ(errorBoxes(), 0u) << "no column is no write and no error";
}

}  // namespace
}  // namespace hl::test
