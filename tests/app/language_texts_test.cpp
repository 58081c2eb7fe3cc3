// Language codes, the locale's language, the built-in lists and which
// components a switch translates.
#include "app/language_texts.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// Each case maps a locale string to the language code it should give. The cases pin down the
// rules: zh_CN and zh_SG give ChineseGB; zh_TW, zh_HK and zh_MO give ChineseBIG5 whatever encoding
// or @modifier follows. A bare "zh", a longer territory such as "zh_CNX", other languages, "C",
// "POSIX" and the empty string all give English.
TEST(LanguageTexts, TheLocaleChoosesTheLanguage) {
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {
      {"zh_CN.UTF-8", "ChineseGB"},
      {"zh_CN", "ChineseGB"},
      {"zh_SG.GBK", "ChineseGB"},
      {"zh_TW.UTF-8", "ChineseBIG5"},
      {"zh_TW.Big5", "ChineseBIG5"},
      {"zh_HK.UTF-8", "ChineseBIG5"},
      {"zh_MO", "ChineseBIG5"},
      {"zh_TW@radical", "ChineseBIG5"},
      {"en_US.UTF-8", "English"},
      {"ja_JP.UTF-8", "English"},
      {"zh", "English"},
      {"C", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"zh_CNX", "English"},
  };
  // Streaming the locale names the failing case, since one EXPECT covers the whole table.
  for (const auto& c : cases) EXPECT_EQ(languageCodeForLocale(c.locale), c.code) << c.locale;
}

// The program itself passes the user's folder and locale to the window.
TEST(LanguageTexts, TheProgramsEnvironmentNamesTheUsersFolderAndLocale) {
  // The variables are set before programEnvironment reads them, and ScopedEnvironment restores
  // them when the test ends.
  TempDir config;
  ScopedEnvironment environment;
  environment.set("XDG_CONFIG_HOME", config.path().string());
  environment.set("LC_ALL", "zh_TW.UTF-8");
  const FormEnvironment program = programEnvironment();
  // The user's folder is the "hueloom" subfolder of XDG_CONFIG_HOME, here the temporary directory.
  EXPECT_EQ(program.userConfigDir, (config.path() / "hueloom").string());
  // The locale is checked through languageCodeForLocale rather than as raw text, so what matters
  // is that zh_TW.UTF-8 reaches the window.
  EXPECT_EQ(languageCodeForLocale(program.locale), "ChineseBIG5");
}

TEST(LanguageTexts, EveryLanguageOffersTheSameNumberOfItemsInEachList) {
  const BuiltInLists& english = builtInLists("English");
  // These codes cover both Chinese codes in their usual, lower and upper case, an unknown code and
  // the empty string. Each must give lists of the same lengths as English.
  for (const char* code : {"ChineseGB", "ChineseBIG5", "chinesebig5", "CHINESEGB", "Klingon", ""}) {
    SCOPED_TRACE(code);
    const BuiltInLists& lists = builtInLists(code);
    EXPECT_EQ(lists.endActions.size(), 3u);
    EXPECT_EQ(lists.triggerConditions.size(), 4u);
    EXPECT_EQ(lists.powerOnActions.size(), 6u);
    EXPECT_EQ(lists.afterTrigger.size(), 3u);
    EXPECT_EQ(lists.triggerFunctions.size(), 6u);
  }
  // Comparing addresses shows that the very same English object is returned, not merely an equal
  // copy.
  EXPECT_EQ(&builtInLists("Klingon"), &english) << "an unknown code gets the English items";
  // A lower-case code resolves to the same object as the canonical spelling, so the lookup ignores
  // case.
  EXPECT_EQ(&builtInLists("chinesebig5"), &builtInLists("ChineseBIG5"));
  // Index 2 is the last of the three after-trigger items.
  EXPECT_EQ(english.afterTrigger[2], "Stop after the current run");
}

// The window's own lists are the simplified Chinese ones (the two shorter
// after-trigger lists aside), so switching to "中" changes no item text.
TEST(LanguageTexts, TheSimplifiedListsAreTheWindowsOwn) {
  WindowFixture w;
  // prepareApplication runs before the form is built by hand, which takes the place of start();
  // the form gets only the exe and start directories.
  prepareApplication(w.app);
  const TForm2 built(w.app, FormEnvironment{w.exeDir.path().string(), w.startDir.path().string()});
  const BuiltInLists& gb = builtInLists("ChineseGB");
  // Each combo box holds exactly the GB list, so applying ChineseGB to these boxes changes no
  // text.
  EXPECT_EQ(built.ComboBox11->items(), gb.endActions);
  EXPECT_EQ(built.ComboTrigger2->items(), gb.triggerConditions);
  EXPECT_EQ(built.ComboBoot->items(), gb.powerOnActions);
  EXPECT_EQ(built.ComboTriggerClose1->items(), gb.afterTrigger);
  EXPECT_EQ(built.ComboTriggerOpen2->items(), gb.triggerFunctions);
}

TEST(LanguageTexts, AComponentsClassDecidesWhatIsTranslated) {
  WindowFixture w;
  // This form comes from start(), unlike the hand-built one above, so every listed component
  // exists in the running window.
  TForm2& f = w.start();
  // Each component is paired with the texts a language switch rewrites on it. The same class
  // (Label, BitBtn, Shape) gets different answers for different components, for example BitBtn3
  // Caption, BitBtn7 None and BitBtn2 CaptionAndHint.
  const struct {
    const TComponent* component;
    TranslatedTexts texts;
  } cases[] = {
      {f.Label2, TranslatedTexts::Caption},
      {f.RadioButton1, TranslatedTexts::Caption},
      {f.GroupBox3, TranslatedTexts::Caption},
      {f.BitBtn3, TranslatedTexts::Caption},
      {f.Button3, TranslatedTexts::CaptionAndHint},
      {f.N1, TranslatedTexts::CaptionAndHint},
      {f.NewWindow1, TranslatedTexts::CaptionAndHint},
      {f.CheckBox5, TranslatedTexts::None},
      {f.ComboBox11, TranslatedTexts::None},
      {f.Edit6, TranslatedTexts::None},
      {f.TabControl1, TranslatedTexts::None},
      {f.Panel1, TranslatedTexts::None},
      {f.Shape1, TranslatedTexts::None},
      {f.RightMenu, TranslatedTexts::None},
      {f.cxLabel3, TranslatedTexts::None},
      {f.cxButton8, TranslatedTexts::None},
      {f.cxGroupBox1, TranslatedTexts::None},
      {f.Label13, TranslatedTexts::None},
      {f.BitBtn7, TranslatedTexts::None},
      {f.Label41, TranslatedTexts::None},
      {f.BitBtn2, TranslatedTexts::CaptionAndHint},
      {f.Shape4, TranslatedTexts::Hint},
      {f.CheckBox4, TranslatedTexts::Hint},
  };
  // The component's name is printed so a failure shows which entry of the table differs.
  for (const auto& c : cases) EXPECT_EQ(c.texts, translatedTexts(*c.component)) << c.component->name();
}

}  // namespace
}  // namespace hl::test
