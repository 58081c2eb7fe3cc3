// The shipped Language.ini: every component a switch translates has its
// keys in every language, no key names anything else, and each section is
// written in its own script.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/language_texts.h"
#include "app/language_wordings.h"
#include "platform/ini_file.h"
#include "support/encoding.h"
#include "support/run_time_texts.h"
#include "support/shipped_language_ini.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

const char* const kSections[] = {"ChineseGB", "ChineseBIG5", "English"};

// Every "key=value" of each section, as the file spells them.
std::map<std::string, std::map<std::string, std::string>> entriesBySection(const std::string& text) {
  std::map<std::string, std::map<std::string, std::string>> sections;
  std::string section, line;
  std::istringstream lines(text);
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[')
      section = line.substr(1, line.find(']') - 1);
    else if (auto eq = line.find('='); eq != std::string::npos)
      sections[section][line.substr(0, eq)] = line.substr(eq + 1);
  }
  return sections;
}

class ShippedLanguageFile : public ::testing::Test, protected WindowFixture {
 protected:
  void SetUp() override {
    text = shippedLanguageIni();
    exeDir.write("Language.ini", text);
    start();
  }
  // Keys a switch reads, with the text the window shows before any switch;
  // the playing preview's caption is read as the button shows it.
  std::map<std::string, std::string> expectedKeys() const {
    std::map<std::string, std::string> keys{{"Form2.Caption", form->caption()}, {kPreviewStopCaptionKey, "stop"}};
    for (const TComponent* c : form->components()) {
      const TranslatedTexts which = translatedTexts(*c);
      if (which == TranslatedTexts::None) continue;
      const auto* control = dynamic_cast<const TControl*>(c);
      const auto* item = dynamic_cast<const TMenuItem*>(c);
      if (which != TranslatedTexts::Hint) keys[c->name() + ".Caption"] = control ? control->caption() : item->caption();
      if (which == TranslatedTexts::CaptionAndHint || which == TranslatedTexts::Hint) keys[c->name() + ".Hint"] = "hint";
    }
    for (const TextId& id : runTimeTextIds()) keys[std::string(id.key)] = std::string(id.own);
    return keys;
  }
  std::string text;
};

TEST_F(ShippedLanguageFile, NamesEveryTranslatedComponentInEveryLanguageAndNothingElse) {
  const auto expected = expectedKeys();
  const auto sections = entriesBySection(text);
  for (const char* section : kSections) {
    SCOPED_TRACE(section);
    ASSERT_TRUE(sections.count(section));
    const auto& entries = sections.at(section);
    for (const auto& [key, shown] : expected) {
      ASSERT_TRUE(entries.count(key)) << key << " is missing";
      if (!shown.empty()) {
        EXPECT_NE(entries.at(key), "") << key << " would blank a text";
      }
    }
    for (const auto& [key, value] : entries) EXPECT_TRUE(expected.count(key)) << key << " names nothing a switch sets";
  }
  EXPECT_EQ(sections.size(), 3u) << "no [Set]: a first start follows the user's locale";
  EXPECT_EQ(decodeChineseText(text), text) << "shipped as UTF-8";
}

// The names of the fields of a text: each {name} in it.
std::multiset<std::string> fieldNames(const std::string& text) {
  std::multiset<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
    names.insert(text.substr(open, text.find('}', open) - open + 1));
  return names;
}

// The simplified texts are the program's own, byte for byte (what the
// command line and a window without the file show); every language fills
// in the same fields, and the window shows each line break of the file.
// The open failure's own text names no port, though the port is given.
TEST_F(ShippedLanguageFile, RunTimeTextsKeepTheOwnWordingAndTheirFieldsInEveryLanguage) {
  const TIniFile ini(exeDir.file("Language.ini"));
  for (const TextId& id : runTimeTextIds()) {
    const std::string key(id.key), own(id.own);
    EXPECT_EQ(unescapeLineBreaks(ini.ReadString("ChineseGB", key, "?")), own) << key;
    for (const char* section : kSections) {
      const std::string text = unescapeLineBreaks(ini.ReadString(section, key, ""));
      std::multiset<std::string> fields = fieldNames(text);
      if (key == model_text::kPortNotOpened.key) fields.erase("{path}");
      EXPECT_EQ(fields, fieldNames(own)) << section << ": " << key << "=" << text;
      EXPECT_EQ(text.find('\\'), std::string::npos) << section << ": " << key << " has a stray backslash";
    }
  }
}

// Simplified texts fit the simplified character set and traditional ones
// the Big5 set; English has no Chinese, the language buttons' own names aside.
TEST_F(ShippedLanguageFile, EachSectionIsWrittenInItsOwnScript) {
  const std::set<std::string> languageNames = {"Button4.Caption", "Button4.Hint", "Button21.Caption", "Button21.Hint"};
  const auto sections = entriesBySection(text);
  const struct {
    const char* section;
    const char* codePage;  // every text of the section must fit it
  } scripts[] = {{"ChineseGB", "GB2312"}, {"ChineseBIG5", "BIG5"}, {"English", "CP1252"}};
  for (const auto& script : scripts)
    for (const auto& [key, value] : sections.at(script.section)) {
      if (languageNames.count(key)) continue;
      EXPECT_NO_THROW(encodeUtf8As(value, script.codePage)) << script.section << ": " << key << "=" << value;
    }
}

}  // namespace
}  // namespace hl::test
