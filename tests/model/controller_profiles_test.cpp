// The controller model table and the zone tab captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/controller_profiles.h"
#include "model/family_rules.h"
#include "model/model_texts.h"

namespace hl::test {
namespace {

// One row of the model table as expected. tabsGB lists the tab captions in tab order, as the
// "ChineseGB" language gives them.
struct ModelCase {
  int model;
  std::string itemText;
  std::vector<std::string> tabsGB;  // tab captions in "ChineseGB"
  int frames1Lamp;                  // frames a zone 0 of one lamp can hold
};

class Models : public ::testing::TestWithParam<ModelCase> {};

// Capacity is computed for one lamp in zone 0 from the profile's memory and family mode, so it
// tracks the table's own memory and mode.
TEST_P(Models, ItemTextTabsAndCapacityFollowTheTable) {
  const ModelCase& c = GetParam();
  const ControllerProfile& p = controllerProfile(c.model);
  EXPECT_EQ(p.itemText, c.itemText);
  ASSERT_EQ(p.tabCount(), static_cast<int>(c.tabsGB.size()));
  for (int tab = 0; tab < p.tabCount(); ++tab) EXPECT_EQ(ownText(zoneTabCaption(p, tab)), c.tabsGB[tab]);
  EXPECT_EQ(frameCapacity(p.memoryBytes, 1, p.familyMode, 0), c.frames1Lamp);
}

// Each case is named after its model number, such as Model10.
INSTANTIATE_TEST_SUITE_P(
    ControllerProfiles, Models,
    ::testing::Values(
        ModelCase{0, "ZK-A", {"第1分区", "第2分区", "第3分区", "第4分区", "第5分区", "第6分区"}, 20001},
        ModelCase{1, "ZK-B", {"第1分区"}, 20001}, ModelCase{2, "ZK-J", {"第1分区"}, 3065},
        ModelCase{3, "ZK-Jn", {"第1分区", "第2分区"}, 20001}, ModelCase{4, "ZK-Q1", {"第1分区"}, 20001},
        ModelCase{5, "ZK-Q2", {"第1 thoroughfare", "第2 thoroughfare"}, 20001},
        ModelCase{6, "ZK-J2", {"第1 thoroughfare", "第2 thoroughfare"}, 20001},
        ModelCase{7, "ZK-J-Plus", {"第1分区"}, 20001}, ModelCase{8, "ZK-Jn-Plus", {"第1分区", "第2分区"}, 20001},
        ModelCase{9, "ZK-Jn-Plus-4", {"第1分区", "第2分区", "第3分区", "第4分区"}, 20001},
        ModelCase{10, "ZK-QD-50-单",
                  {"第1单分区", "第2单分区", "第3单分区", "第4单分区", "第5单分区", "第1幻分区", "第2幻分区", "第3幻分区", "第4幻分区"},
                  401},
        ModelCase{11, "ZK-QD-50-全",
                  {"第1单分区", "第1幻分区", "第2单分区", "第2幻分区", "第3单分区", "第3幻分区", "第4单分区", "第4幻分区"}, 401},
        ModelCase{12, "ZK-Jn-Plus_2ch", {"第1 thoroughfare", "第2 thoroughfare"}, 20001},
        ModelCase{13, "ZK-N30", {"第1 thoroughfare"}, 709}, ModelCase{14, "ZK-Jn-DMX", {"第1分区", "第2分区"}, 20001},
        ModelCase{15, "ZK-Jn-RGBW", {"第1分区", "第2分区"}, 20001}),
    [](const auto& info) { return "Model" + std::to_string(info.param.model); });

// The words of a tab are the language's; its number is the model's.
TEST(ZoneTabCaptions, EachTabNamesItsWordsAndItsNumber) {
  // words refers to a text id; only its key is compared.
  const struct {
    int model, tab;
    const TextId& words;
    const char* number;
  } cases[] = {{3, 1, model_text::kZoneTab, "2"},
               {5, 0, model_text::kPortPairTab, "1"},
               {10, 4, model_text::kMonoZoneTab, "5"},
               {11, 1, model_text::kPixelZoneTab, "1"}};
  // Each caption is a phrase with exactly one field, the tab number counted from 1. Tab 4 of model
  // 10 gives "5", but tab 1 of model 11 gives "1", because that model's tabs alternate two kinds
  // for each number.
  for (const auto& c : cases) {
    const Phrase tab = zoneTabCaption(controllerProfile(c.model), c.tab);
    EXPECT_EQ(tab.id.key, c.words.key) << c.model;
    ASSERT_EQ(tab.fields.size(), 1u);
    EXPECT_EQ(tab.fields[0].second, c.number) << c.model;
  }
}

TEST(ModelItemTexts, OnlyTheNamesWithAWordAreTranslated) {
  // Models 10 and 11 map to text ids. Models 0, 9, 12 and 15 have an empty key, and their own text
  // equals the table's item text.
  EXPECT_EQ(modelItemText(10).id.key, model_text::kModelQd50Mono.key);
  EXPECT_EQ(modelItemText(11).id.key, model_text::kModelQd50Rgb.key);
  for (int model : {0, 9, 12, 15}) {
    EXPECT_TRUE(modelItemText(model).id.key.empty()) << model;
    EXPECT_EQ(ownText(modelItemText(model)), controllerProfile(model).itemText);
  }
}

TEST(LampMaximum, OnlyTheDmxModelHasAnRgbwLimit) {
  // Model 14's limit depends on the flag, 128 with it and 170 without; the other models are
  // checked at one setting each.
  EXPECT_EQ(lampMaximum(14, true), 128);
  EXPECT_EQ(lampMaximum(14, false), 170);
  EXPECT_EQ(lampMaximum(15, true), 384);
  EXPECT_EQ(lampMaximum(2, false), 120);
}

TEST(WorkingPatternFiles, OneFilePerFamily) {
  // Standard and PortPairs share one working file, and each single-colour mode has its own.
  EXPECT_EQ(workingPatternFile(FamilyMode::Standard), "tempRGB.bin");
  EXPECT_EQ(workingPatternFile(FamilyMode::PortPairs), "tempRGB.bin");
  EXPECT_EQ(workingPatternFile(FamilyMode::SingleBank), "tempRGB_QD_D.bin");
  EXPECT_EQ(workingPatternFile(FamilyMode::SingleAlternate), "tempRGB_QD_C.bin");
}

TEST(ControllerProfiles, AnIndexOutsideTheListIsServedAsTheFirstModel) {
  // -1 and 16 lie one step outside each end of models 0..15, and both fall back to model 0's
  // profile.
  EXPECT_EQ(controllerProfile(-1).itemText, "ZK-A");
  EXPECT_EQ(controllerProfile(16).itemText, "ZK-A");
}

}  // namespace
}  // namespace hl::test
