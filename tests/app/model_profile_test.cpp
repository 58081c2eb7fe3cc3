// Choosing a controller model in the window: tabs, limits, upload values and
// the extra controls each model brings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shipped_language_ini.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// Each case gives a model index and the window state expected after that model is chosen with 1024
// lamps set. The state covers tab captions in three languages, the lamp limit, project fields and
// which extra controls show.
struct ProfileCase {
  int model;
  // The full simplified-Chinese tab list is compared; for the other two languages only one tab is
  // checked.
  std::vector<std::string> tabsGB;
  // The first tab in English and the last tab in traditional Chinese.
  std::string tabEnglish0, tabBig5Last;
  int lampLimit;  // as the lamp count is lowered from 1024
  // True when the lamp-count box is disabled for this model.
  bool lampsFixed;
  // The family is read from project.familyMode after the switch.
  FamilyMode family;
  // Read from project.blockSize.
  int blockSize;
  int lastUploadZone;  // after switching from model 0, which leaves 5
  // Whether BitBtn5 is enabled.
  bool allZonesSend;
  // In order, these give the visibility of BitBtn12, BitBtnfeiqu, CheckBox9 and BitBtn16, and
  // whether ComboBox10 is enabled.
  bool trigger, zoneMode, pairSelector, rgbw, chip;
};

class ApplyingAProfile : public ::testing::TestWithParam<ProfileCase> {};

// The code is set before the selection so that the profile applied by the selection builds its
// tabs in that language.
std::vector<std::string> tabsIn(TForm2& f, const std::string& code, int model) {
  f.languageCode = code;
  f.ComboBox6->userSelect(model);
  return f.TabControl1->tabs();
}

TEST_P(ApplyingAProfile, SetsTabsLimitsUploadValuesAndExtraControls) {
  const ProfileCase& c = GetParam();
  WindowFixture w;
  // Language.ini is written before start() so that the window reads it at start-up.
  w.exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = w.start();
  // Index 1023 gives 1024 lamps, the highest count, so each model's limit can only lower it.
  f.ComboBox4->userSelect(1023);  // 1024 lamps
  // The same model is applied three times in a row. The limits checked afterwards come from the
  // last application, which starts from the count the first one already lowered.
  EXPECT_EQ(tabsIn(f, "ChineseGB", c.model), c.tabsGB);
  EXPECT_EQ(tabsIn(f, "English", c.model).front(), c.tabEnglish0);
  EXPECT_EQ(tabsIn(f, "ChineseBIG5", c.model).back(), c.tabBig5Last);
  // Model 2, for example, shows "120" after starting from 1024.
  EXPECT_EQ(f.ComboBox4->text(), std::to_string(c.lampLimit));
  EXPECT_EQ(f.ComboBox4->enabled(), !c.lampsFixed);
  EXPECT_EQ(f.project.familyMode, c.family);
  EXPECT_EQ(f.project.blockSize, c.blockSize);
  EXPECT_EQ(f.project.lastUploadZone, c.lastUploadZone);
  EXPECT_EQ(f.BitBtn5->enabled(), c.allZonesSend);
  EXPECT_EQ(f.BitBtn12->visible(), c.trigger);
  EXPECT_EQ(f.BitBtnfeiqu->visible(), c.zoneMode);
  EXPECT_EQ(f.ComboBox10->enabled(), c.pairSelector);
  // ComboBox10 can be enabled yet is never shown.
  EXPECT_FALSE(f.ComboBox10->visible()) << "the pair selector stays hidden";
  EXPECT_EQ(f.CheckBox9->visible(), c.rgbw);
  EXPECT_EQ(f.BitBtn16->visible(), c.chip);
  // Every switch returns to the first tab and to editor zone 0.
  EXPECT_EQ(f.TabControl1->tabIndex(), 0);
  EXPECT_EQ(f.editor.zone, 0);
  for (TControl* hidden : std::initializer_list<TControl*>{f.GroupBox10, f.GroupBox12, f.GroupBox13, f.Label25})
    EXPECT_FALSE(hidden->visible()) << hidden->name();
  // None of the switches may raise an error box.
  EXPECT_EQ(w.errorBoxes(), 0u);
}

// Shared tab lists for the models with two zones.
const std::vector<std::string> kTwoGB = {"第1分区", "第2分区"};
// The port models' simplified tabs as the shipped file gives them.
const std::vector<std::string> kTwoPorts = {"第1 thoroughfare", "第2 thoroughfare"};
using F = FamilyMode;

// Fields follow ProfileCase order. Model 10, for example, expects 9 tabs (5 mono, then 4 phantom),
// a fixed limit of 50, SingleBank, block 200 and last upload zone 8, with the pair selector
// enabled. The test name is "Model" plus the model index.
INSTANTIATE_TEST_SUITE_P(
    EveryModel, ApplyingAProfile,
    ::testing::Values(
        ProfileCase{0, {"第1分区", "第2分区", "第3分区", "第4分区", "第5分区", "第6分区"}, "Zone 1", "第6分區", 1024, false, F::Standard, 500, 5, true, false, false, false, false, false},
        ProfileCase{1, {"第1分区"}, "Zone 1", "第1分區", 1024, false, F::Standard, 500, 5, false, false, false, false, false, false},
        ProfileCase{2, {"第1分区"}, "Zone 1", "第1分區", 120, false, F::Standard, 500, 0, false, false, false, false, false, false},
        ProfileCase{3, kTwoGB, "Zone 1", "第2分區", 512, false, F::Standard, 500, 1, true, false, false, false, false, false},
        ProfileCase{4, {"第1分区"}, "Zone 1", "第1分區", 1024, false, F::Standard, 500, 0, false, false, false, false, false, false},
        ProfileCase{5, kTwoPorts, "Channel 1", "第2通道", 1024, false, F::PortPairs, 1500, 1, false, false, false, true, false, false},
        ProfileCase{6, kTwoPorts, "Channel 1", "第2通道", 1024, false, F::PortPairs, 1500, 1, false, false, false, true, false, false},
        ProfileCase{7, {"第1分区"}, "Zone 1", "第1分區", 300, false, F::Standard, 1500, 1, false, false, false, false, false, false},
        ProfileCase{8, kTwoGB, "Zone 1", "第2分區", 512, false, F::Standard, 1500, 2, true, true, false, false, false, false},
        ProfileCase{9, {"第1分区", "第2分区", "第3分区", "第4分区"}, "Zone 1", "第4分區", 512, false, F::Standard, 1500, 4, true, true, false, false, false, false},
        ProfileCase{10, {"第1单分区", "第2单分区", "第3单分区", "第4单分区", "第5单分区", "第1幻分区", "第2幻分区", "第3幻分区", "第4幻分区"}, "Zone 1 mono", "第4幻分區", 50, true, F::SingleBank, 200, 8, true, false, true, false, false, false},
        ProfileCase{11, {"第1单分区", "第1幻分区", "第2单分区", "第2幻分区", "第3单分区", "第3幻分区", "第4单分区", "第4幻分区"}, "Zone 1 mono", "第4幻分區", 50, true, F::SingleAlternate, 200, 8, true, false, false, false, false, false},
        ProfileCase{12, kTwoPorts, "Channel 1", "第2通道", 256, false, F::Standard, 700, 1, true, true, false, false, false, false},
        ProfileCase{13, {"第1 thoroughfare"}, "Channel 1", "第1通道", 30, true, F::Standard, 55, 1, true, true, false, false, false, false},
        ProfileCase{14, kTwoGB, "Zone 1", "第2分區", 170, false, F::Standard, 1500, 2, true, true, false, false, true, false},
        ProfileCase{15, kTwoGB, "Zone 1", "第2分區", 384, false, F::Standard, 1500, 2, true, true, false, false, false, true}),
    [](const auto& info) { return "Model" + std::to_string(info.param.model); });

// The fixture starts the window in a member initializer; WindowFixture is a base, so it is built
// first and start() is available.
class ModelSwitches : public ::testing::Test, protected WindowFixture {
 protected:
  TForm2& f = start();
  // The list index is the lamp count minus one.
  void lamps(int n) { f.ComboBox4->userSelect(n - 1); }
  void model(int m) { f.ComboBox6->userSelect(m); }
};

// Model 2 lowers 600 to 120; going back to model 0, whose limit is 1024, does not restore 600.
TEST_F(ModelSwitches, ALoweredLampCountStaysLowAfterSwitchingBack) {
  lamps(600);
  model(2);
  EXPECT_EQ(f.ComboBox4->text(), "120");
  model(0);
  EXPECT_EQ(f.ComboBox4->text(), "120");
}

// Model 13 fixes the count at 30 and disables the list. Model 0 enables the list again but keeps
// the count at 30.
TEST_F(ModelSwitches, AFixedCountDisablesTheListUntilAModelWithoutOne) {
  model(13);
  EXPECT_EQ(f.ComboBox4->text(), "30");
  EXPECT_FALSE(f.ComboBox4->enabled());
  model(0);
  EXPECT_TRUE(f.ComboBox4->enabled());
  EXPECT_EQ(f.ComboBox4->text(), "30");
}

// Model 14 allows 170 lamps, so 150 stays. Ticking RGBW clamps the count to 128, and the grid then
// has 131 rows, three more than the lamps.
TEST_F(ModelSwitches, TheRgbwSwitchLowersTheDmxModelsLimit) {
  lamps(150);
  model(14);
  EXPECT_EQ(f.ComboBox4->text(), "150") << "within 170 without RGBW";
  f.CheckBox9->userClick();
  EXPECT_EQ(f.ComboBox4->text(), "128");
  EXPECT_EQ(f.StringGrid1->rowCount(), 131);
  f.CheckBox9->userClick();
  EXPECT_EQ(f.ComboBox4->text(), "128") << "unchecking does not raise the count again";
  // RGBW is ticked while model 0 is active, where it limits nothing. Applying model 14 afterwards
  // must still apply the 128 limit.
  lamps(150);
  model(0);
  f.CheckBox9->setChecked(true);
  model(14);
  EXPECT_EQ(f.ComboBox4->text(), "128") << "applying the profile with RGBW on";
}

TEST_F(ModelSwitches, TheRgbwSwitchLimitsOnlyAModelThatHasIt) {
  lamps(150);
  model(0);
  f.CheckBox9->setChecked(true);
  EXPECT_EQ(f.ComboBox4->text(), "150") << "model 0 has no RGBW limit";
}

// Model 9 leaves last upload zone 4. Model 1, with a single zone, keeps that 4 and disables
// BitBtn5.
TEST_F(ModelSwitches, TheSingleZoneModelKeepsThePreviousLastUploadZone) {
  model(9);
  model(1);
  EXPECT_EQ(f.project.lastUploadZone, 4);
  EXPECT_FALSE(f.BitBtn5->enabled());
}

// The switch order goes out to each family and back to model 0, so every change of file is
// crossed. Models 3 and 5 share tempRGB.bin with model 0.
TEST_F(ModelSwitches, EachFamilyHasItsWorkingPatternFile) {
  const std::pair<int, const char*> switches[] = {{0, "tempRGB.bin"},  {3, "tempRGB.bin"},       {10, "tempRGB_QD_D.bin"},
                                                  {11, "tempRGB_QD_C.bin"}, {5, "tempRGB.bin"}, {0, "tempRGB.bin"}};
  for (auto [m, file] : switches) {
    model(m);
    EXPECT_EQ(workingPatternFile(f.project.familyMode), file) << "model " << m;
  }
}

// The mixed-case "chineseGB" still gives the simplified tabs.
TEST_F(ModelSwitches, LanguageCodeCaseDoesNotMatter) {
  f.languageCode = "chineseGB";
  model(3);
  EXPECT_EQ(f.TabControl1->tabs(), (std::vector<std::string>{"第1分区", "第2分区"}));
}

// Three separate windows are used: a lower-case stored code, the shipped file and no file at all.
// Without Language.ini the tabs keep the window's own simplified text.
TEST(StartupLanguage, TheStoredCodeGivesTheTabsAtStartup) {
  WindowFixture w;
  w.exeDir.write("Language.ini", "[set]\nval=chinesegb\n");
  EXPECT_EQ(w.start().TabControl1->tabs().front(), "第1分区");
  WindowFixture english;
  english.exeDir.write("Language.ini", shippedLanguageIni());
  EXPECT_EQ(english.start().TabControl1->tabs().front(), "Zone 1");
  WindowFixture withoutFile;
  EXPECT_EQ(withoutFile.start().TabControl1->tabs().front(), "第1分区") << "the program's own words";
}

}  // namespace
}  // namespace hl::test
