// The values of the trigger and zone-mode panels as the command line gives
// them: read by the window's strict conversion and held to each list's items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/settings_panels.h"

namespace hl::test {
namespace {

using Texts = std::vector<std::string>;

// count texts of "0" with text at index at (0-based).
Texts zerosWith(std::size_t count, std::size_t at, const std::string& text) {
  // at must be below count; zerosWith(10, 4, "") gives ten texts of "0" with an empty fifth.
  Texts texts(count, "0");
  texts[at] = text;
  return texts;
}

// One refused input: its panel, its texts and the exact problem text expected for them.
struct ValueCase {
  SettingsPanel panel;
  Texts texts;
  std::string problem;
};

// Values are numbered from 1, so index 0 is reported as "value 1". Each upper end is the highest
// item index of that value's list, and -1 selects none. Empty, decimal and overflowing texts are
// refused like numbers out of range.
TEST(SettingsValues, RefuseWhatTheListsCannotSelect) {
  const ValueCase cases[] = {
      {SettingsPanel::Trigger, Texts(3, "0"), "takes 10 values"},
      {SettingsPanel::Trigger, Texts(11, "0"), "takes 10 values"},
      {SettingsPanel::ZoneMode, Texts(23, "0"), "takes 24 values"},
      {SettingsPanel::ZoneMode, Texts(10, "0"), "takes 24 values"},
      {SettingsPanel::Trigger, zerosWith(10, 0, "x"), "value 1 ('x') takes -1..5"},
      {SettingsPanel::Trigger, zerosWith(10, 0, "6"), "value 1 ('6') takes -1..5"},
      {SettingsPanel::Trigger, zerosWith(10, 1, "4"), "value 2 ('4') takes -1..3"},
      {SettingsPanel::Trigger, zerosWith(10, 2, "-2"), "value 3 ('-2') takes -1..5"},
      {SettingsPanel::Trigger, zerosWith(10, 9, "3"), "value 10 ('3') takes -1..2"},
      {SettingsPanel::Trigger, zerosWith(10, 4, ""), "value 5 ('') takes -1..3"},
      {SettingsPanel::Trigger, zerosWith(10, 4, "1.0"), "value 5 ('1.0') takes -1..3"},
      {SettingsPanel::ZoneMode, zerosWith(24, 7, "150"), "value 8 ('150') takes -1..149"},
      {SettingsPanel::ZoneMode, zerosWith(24, 8, "50"), "value 9 ('50') takes -1..49"},
      {SettingsPanel::ZoneMode, zerosWith(24, 12, "5"), "value 13 ('5') takes -1..4"},
      {SettingsPanel::ZoneMode, zerosWith(24, 20, "4"), "value 21 ('4') takes -1..3"},
      {SettingsPanel::ZoneMode, zerosWith(24, 23, "99999999999"), "value 24 ('99999999999') takes -1..3"},
  };
  for (const ValueCase& c : cases) {
    // values starts out holding 7, so the emptiness check shows that a refusal clears any output.
    std::vector<int> values{7};
    EXPECT_EQ(settingsValueProblem(c.panel, c.texts, values), c.problem);
    EXPECT_TRUE(values.empty()) << c.problem;
  }
}

TEST(SettingsValues, TakeEveryItemIndexAndNone) {
  std::vector<int> values;
  // Each text is the top of its own list, so all ten ranges are accepted at their upper end.
  const Texts highest = {"5", "3", "5", "2", "3", "5", "2", "3", "5", "2"};
  ASSERT_EQ(settingsValueProblem(SettingsPanel::Trigger, highest, values), "");
  EXPECT_EQ(values, (std::vector<int>{5, 3, 5, 2, 3, 5, 2, 3, 5, 2}));
  // Blanks around a number and hexadecimal, as the window's conversion reads them.
  const Texts none = {"-1", " 0 ", "$1", "0x2", "-1", "-1", "-1", "-1", "-1", "-1"};
  ASSERT_EQ(settingsValueProblem(SettingsPanel::Trigger, none, values), "");
  // "$1" and "0x2" are read as hexadecimal 1 and 2, and " 0 " as 0.
  EXPECT_EQ(values, (std::vector<int>{-1, 0, 1, 2, -1, -1, -1, -1, -1, -1}));

  // Zone-mode limits come in blocks: 8 values up to 149, 4 up to 49, 8 up to 4 and 4 up to 3.
  // Indexes 7, 11, 19 and 23 are the last of each block.
  Texts zoneModes(24, "-1");
  for (std::size_t i = 0; i < 8; ++i) zoneModes[i] = "149";
  for (std::size_t i = 8; i < 12; ++i) zoneModes[i] = "49";
  for (std::size_t i = 12; i < 20; ++i) zoneModes[i] = "4";
  for (std::size_t i = 20; i < 24; ++i) zoneModes[i] = "3";
  ASSERT_EQ(settingsValueProblem(SettingsPanel::ZoneMode, zoneModes, values), "");
  ASSERT_EQ(values.size(), 24u);
  EXPECT_EQ(values[7], 149);
  EXPECT_EQ(values[11], 49);
  EXPECT_EQ(values[19], 4);
  EXPECT_EQ(values[23], 3);
}

}  // namespace
}  // namespace hl::test
