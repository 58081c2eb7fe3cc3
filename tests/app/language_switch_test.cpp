// The language buttons: texts from Language.ini, the built-in lists, the
// selections kept across a switch, the stored choice, and the language at
// start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/language_texts.h"
#include "model/controller_profiles.h"
#include "support/encoding.h"
#include "support/shipped_language_ini.h"
#include "support/unprivileged.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

struct Texts {
  std::string caption, hint;
  bool operator==(const Texts&) const = default;
};
using TextSnapshot = std::map<std::string, Texts>;

// Caption and hint of the window and of every control and menu item.
TextSnapshot textsOf(const TForm2& f) {
  TextSnapshot texts{{"Form2", {f.caption(), f.hint()}}};
  for (const TComponent* c : f.components()) {
    if (auto* control = dynamic_cast<const TControl*>(c)) texts[c->name()] = {control->caption(), control->hint()};
    if (auto* item = dynamic_cast<const TMenuItem*>(c)) texts[c->name()] = {item->caption(), item->hint()};
  }
  return texts;
}

// Names whose texts differ between two snapshots of the same window.
std::vector<std::string> changedNames(const TextSnapshot& before, const TextSnapshot& after) {
  std::vector<std::string> names;
  for (const auto& [name, texts] : before)
    if (after.at(name) != texts) names.push_back(name);
  return names;
}

std::vector<TComboBox*> triggerLists(TForm2& f) {
  return {f.ComboTrigger1,     f.ComboTrigger2,      f.ComboTrigger3,      f.ComboTriggerOpen1,  f.ComboTriggerOpen2,
          f.ComboTriggerOpen3, f.ComboTriggerClose1, f.ComboTriggerClose2, f.ComboTriggerClose3, f.ComboBoot};
}

// The ten indexes the trigger settings frame carries, in its order.
std::vector<int> triggerFrameValues(TForm2& f) {
  std::vector<int> values;
  for (TComboBox* box :
       {f.ComboBoot, f.ComboTrigger1, f.ComboTriggerOpen1, f.ComboTriggerClose1, f.ComboTrigger2, f.ComboTriggerOpen2,
        f.ComboTriggerClose2, f.ComboTrigger3, f.ComboTriggerOpen3, f.ComboTriggerClose3})
    values.push_back(box->itemIndex());
  return values;
}

class LanguageSwitch : public ::testing::Test, protected WindowFixture {
 protected:
  std::string programFile() const { return exeDir.file("Language.ini"); }
  std::string programFileBytes() const { return exeDir.read("Language.ini"); }
};

struct ButtonCase {
  TButton* TForm2::*button;
  std::string code;
  std::string clearAll, insertFrame, colourHint, endAction, swatchTooltip;
};

TEST_F(LanguageSwitch, EachButtonShowsItsLanguageAndStoresOnlyTheChoice) {
  const std::string shipped = shippedLanguageIni();
  exeDir.write("Language.ini", shipped);
  TForm2& f = start();
  const ButtonCase cases[] = {
      {&TForm2::Button4, "ChineseGB", "清除全部", "添加一列", "选择画笔颜色", "跳下一区", "画笔颜色：点击选择颜色"},
      {&TForm2::Button21, "ChineseBIG5", "清除全部", "插入一欄", "選擇畫筆顏色", "跳下一區", "畫筆顏色：點擊選擇顏色"},
      {&TForm2::Button5, "English", "Clear all", "Insert frame", "Choose the painting color", "Jump to the next zone",
       "Paint color: click to choose a color"},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.code);
    (f.*c.button)->userClick();
    EXPECT_EQ(f.languageCode, c.code);
    EXPECT_EQ(f.BitBtn3->caption(), c.clearAll);
    EXPECT_EQ(f.N1->caption(), c.insertFrame);
    EXPECT_EQ(f.Button3->hint(), c.colourHint);
    EXPECT_EQ(f.ComboBox11->text(), c.endAction);
    EXPECT_EQ(f.Shape4->hint(), c.swatchTooltip);
    EXPECT_EQ(f.caption(), TIniFile(programFile()).ReadString(c.code, "Form2.Caption", "?"));
    EXPECT_EQ(programFileBytes(), shipped + "[Set]\nval=" + c.code + "\n") << "only the choice is added";
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(LanguageSwitch, AGbCodePageFileWithTraditionalTextKeepsEveryOtherByte) {
  const std::string gbFile = encodeUtf8As(shippedLanguageIni(), "GB18030");
  exeDir.write("Language.ini", gbFile);
  TForm2& f = start();
  f.Button21->userClick();
  EXPECT_EQ(f.BitBtn5->caption(), "全區傳送");
  EXPECT_EQ(f.Label51->caption(), "開機動作：");
  EXPECT_EQ(programFileBytes(), gbFile + "[Set]\nval=ChineseBIG5\n");
  f.Button5->userClick();
  EXPECT_EQ(f.BitBtn5->caption(), "Send all");
  EXPECT_EQ(programFileBytes(), gbFile + "[Set]\nval=English\n");
}

// A file, section or key that is missing never blanks a text nor names a
// button "TButton": everything keeps what it showed.
TEST_F(LanguageSwitch, AnEmptyOrMissingFileKeepsEveryText) {
  for (const bool fileExists : {true, false}) {
    SCOPED_TRACE(fileExists ? "empty file" : "no file");
    std::filesystem::remove(programFile());
    if (fileExists) exeDir.write("Language.ini", "");
    TForm2& f = start();
    f.ComboBox11->userSelect(1);
    const TextSnapshot before = textsOf(f);
    f.Button5->userClick();
    EXPECT_EQ(changedNames(before, textsOf(f)), std::vector<std::string>{});
    EXPECT_EQ(f.caption(), "Hueloom_v2.6_pro");
    EXPECT_EQ(f.Button4->caption(), "中");
    EXPECT_EQ(f.ComboBox11->items(), builtInLists("English").endActions);
    EXPECT_EQ(f.ComboBox11->itemIndex(), 1) << "the zone's end action, not the first item";
    EXPECT_EQ(programFileBytes(), "[Set]\r\nval=English\r\n");
  }
}

TEST_F(LanguageSwitch, APartialSectionChangesOnlyWhatItNames) {
  exeDir.write("Language.ini",
               "[ChineseGB]\r\nBitBtn3.Caption=清空全部\r\nButton3.Hint=选画笔颜色\r\nN1.Caption=插入帧\r\n");
  TForm2& f = start();
  const TextSnapshot before = textsOf(f);
  f.Button4->userClick();
  EXPECT_EQ(changedNames(before, textsOf(f)), (std::vector<std::string>{"BitBtn3", "Button3", "N1"}));
  EXPECT_EQ(f.BitBtn3->caption(), "清空全部");
  EXPECT_EQ(f.Button3->caption(), "换色") << "its caption key is missing";
  EXPECT_EQ(f.Button3->hint(), "选画笔颜色");
  EXPECT_EQ(f.N1->caption(), "插入帧");
}

// A key the section lacks gives the text the window was made with, not the
// one the language shown before left behind; the window starts in English
// here, so even its first language is not what it falls back to.
TEST_F(LanguageSwitch, AKeyMissingFromTheSectionGivesTheWindowsOwnText) {
  const struct {
    const char* line;  // of [ChineseGB], removed
    std::string (*shown)(const TForm2&);
    const char* ownText;
  } cases[] = {
      {"Label2.Caption=灯数\n", [](const TForm2& f) { return f.Label2->caption(); }, "灯数"},
      {"Form2.Caption=Hueloom v2.6 全彩控制器软件\n", [](const TForm2& f) { return f.caption(); }, "Hueloom_v2.6_pro"},
      {"Button3.Hint=选择画笔颜色\n", [](const TForm2& f) { return f.Button3->hint(); }, ""},
      {"Shape4.Hint=画笔颜色：点击选择颜色\n", [](const TForm2& f) { return f.Shape4->hint(); }, "画笔颜色：点击选择颜色"},
  };
  std::string file = shippedLanguageIni() + "[Set]\nval=English\n";
  for (const auto& c : cases) {
    const std::size_t at = file.find(c.line, file.find("[ChineseGB]"));
    ASSERT_LT(at, file.find("[ChineseBIG5]")) << c.line;
    file.erase(at, std::string(c.line).size());
  }
  exeDir.write("Language.ini", file);
  TForm2& f = start();
  ASSERT_EQ(f.Label2->caption(), "LEDs");
  for (TButton* before : {f.Button21, f.Button5}) {
    before->userClick();
    f.Button4->userClick();
    for (const auto& c : cases) EXPECT_EQ(c.shown(f), c.ownText) << c.line << " after " << before->name();
  }
  EXPECT_EQ(f.BitBtn3->caption(), "清除全部") << "the keys present still apply";
}

TEST_F(LanguageSwitch, TextsTheProgramSetsWhileItRunsAndTheCxControlsAreLeftAlone) {
  const std::vector<std::string> untouched = {"Label13",  "Label6",  "Label80", "Label92", "Label3",    "Label79",
                                              "cxLabel3", "BitBtn7", "Label14", "Label19", "Label24",   "Label33",
                                              "Label34",  "Label35", "Label41", "Label42", "cxButton8", "cxGroupBox1"};
  std::string section = "[English]\r\n";
  for (const std::string& name : untouched) section += name + ".Caption=translated\r\n" + name + ".Hint=translated\r\n";
  exeDir.write("Language.ini", section);
  TForm2& f = start();
  f.Label13->setCaption("Send OK !");
  f.Label41->setCaption("7");
  const TextSnapshot before = textsOf(f);
  f.Button5->userClick();
  EXPECT_EQ(changedNames(before, textsOf(f)), std::vector<std::string>{});
}

TEST_F(LanguageSwitch, EveryLanguageOffersWhatTheControllerAccepts) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  for (TButton* button : {f.Button4, f.Button21, f.Button5}) {
    button->userClick();
    SCOPED_TRACE(f.languageCode);
    for (TComboBox* close : {f.ComboTriggerClose1, f.ComboTriggerClose2, f.ComboTriggerClose3})
      EXPECT_EQ(close->itemCount(), 3) << close->name();
    for (TComboBox* open : {f.ComboTriggerOpen1, f.ComboTriggerOpen2, f.ComboTriggerOpen3})
      EXPECT_EQ(open->items(), builtInLists(f.languageCode).triggerFunctions) << open->name();
  }
  f.Button21->userClick();
  EXPECT_EQ(f.ComboTriggerOpen2->items()[3], "停止運行");
  EXPECT_EQ(f.ComboTriggerClose2->items()[2], "當前運行完後停止");
}

TEST_F(LanguageSwitch, ASwitchKeepsEverySelection) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  const std::vector<int> chosen = {1, 2, 0, 5, 3, 4, 2, 2, 1, 4};  // in the order of triggerLists
  const std::vector<TComboBox*> lists = triggerLists(f);
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->userSelect(chosen[i]);
  f.ComboBox11->userSelect(2);
  const std::vector<int> frameBefore = triggerFrameValues(f);
  for (TButton* button : {f.Button21, f.Button5, f.Button4, f.Button5}) {
    button->userClick();
    SCOPED_TRACE(f.languageCode);
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(lists[i]->itemIndex(), chosen[i]) << lists[i]->name();
    EXPECT_EQ(f.ComboBox11->itemIndex(), 2);
    EXPECT_EQ(f.project.zoneSettings(0).endAction, 2);
  }
  // What a trigger send after "ENG" would carry: the same ten values as before.
  EXPECT_EQ(triggerFrameValues(f), frameBefore);
}

TEST_F(LanguageSwitch, TheEndActionListShowsTheShownZonesAction) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  f.project.zoneSettings(0).endAction = 1;  // stored, not yet shown
  f.ComboBox11->setItemIndex(0);
  f.Button5->userClick();
  EXPECT_EQ(f.ComboBox11->text(), "Keep Last Frame");
}

// What the program wrote while it ran speaks the new language at once: the
// zone tabs (on the same tab), the model names, the status line, the zone
// send button, the preview's length and the pixel chip's description.
TEST_F(LanguageSwitch, TextsWrittenWhileRunningFollowASwitchAtOnce) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  f.ComboBox6->userSelect(10);  // the single-colour model: words in its tabs and its name
  f.TabControl1->userSelectTab(5);
  f.ListBox1->setItemIndex(1);
  f.ListBox1->click();
  f.showStatus(app_text::kWelcome);
  struct Case {
    TButton* TForm2::*button;
    std::string tab0, tab5, model, welcome, sendButton, zoneLabel, chip, length;
  };
  const Case cases[] = {
      {&TForm2::Button5, "Zone 1 mono", "Zone 1 RGB", "ZK-QD-50-mono", "Welcome to the programmable controller",
       "Send zone [6]", "Zone:", "Return-to-zero code WXXX", "Rows: "},
      {&TForm2::Button21, "第1單分區", "第1幻分區", "ZK-QD-50-單", "歡迎使用可程式控制器", "發送第[6]區", "分區:",
       "歸零碼 WXXX", "預覽長："},
      {&TForm2::Button4, "第1单分区", "第1幻分区", "ZK-QD-50-单", "欢迎使用可编程控制器", "[6]area Send", "分区:",
       "归零码 WXXX", "预览长："},
  };
  const std::string rows = f.Label3->caption().substr(f.Label3->caption().find_last_of(" ：") + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.welcome);
    (f.*c.button)->userClick();
    EXPECT_EQ(f.TabControl1->tabs()[0], c.tab0);
    EXPECT_EQ(f.TabControl1->tabs()[5], c.tab5);
    EXPECT_EQ(f.TabControl1->tabIndex(), 5);
    EXPECT_EQ(f.ComboBox6->text(), c.model);
    EXPECT_EQ(f.ComboBox6->itemIndex(), 10);
    EXPECT_EQ(f.Label13->caption(), c.welcome);
    EXPECT_EQ(f.BitBtn7->caption(), c.sendButton);
    EXPECT_EQ(f.Label25->caption(), c.zoneLabel);
    EXPECT_EQ(f.Label79->caption(), c.chip);
    EXPECT_EQ(f.Label3->caption(), c.length + rows);
  }
  EXPECT_EQ(f.editor.zone, 5) << "a switch shows the same zone";
  EXPECT_EQ(errorBoxes(), 0u);
}

// The error box of a number that cannot be taken speaks the language: in
// traditional Chinese after "繁", and the toolkit's own words after "中" and
// "ENG", as it always said them.
TEST_F(LanguageSwitch, TheErrorBoxOfATypedNumberSpeaksTheLanguage) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  const struct {
    TButton* TForm2::*button;
    std::string text;
  } cases[] = {{&TForm2::Button21, "'65536' 不是有效的整數（0 至 65535）"},
               {&TForm2::Button4, "'65536' is not a valid integer value (0 to 65535)"},
               {&TForm2::Button5, "'65536' is not a valid integer value (0 to 65535)"}};
  for (const auto& c : cases) {
    (f.*c.button)->userClick();
    dialogs.clearShown();
    f.Edit6->selectAll();
    f.Edit6->userType("65536");
    f.Edit6->userKeyPress(VK_RETURN);
    const auto boxes = dialogs.shownOf(ScriptedDialogHost::Kind::Exception);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
  }
}

// With no port listed, the placeholder follows the language, and a port path
// the user typed (a pseudo-terminal, which no listing shows) stays.
TEST_F(LanguageSwitch, TheNoPortPlaceholderFollowsASwitchButATypedPortStays) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  if (!f.ComboBox5->items().empty()) GTEST_SKIP() << "this machine lists serial ports";
  f.Button21->userClick();
  EXPECT_EQ(f.ComboBox5->text(), "沒串口");
  f.ComboBox5->userSetText("/dev/pts/9");
  f.Button5->userClick();
  EXPECT_EQ(f.ComboBox5->text(), "/dev/pts/9");
}

// A status line that something else wrote since keeps what it shows.
TEST_F(LanguageSwitch, AStatusWrittenSinceIsLeftAsItIs) {
  exeDir.write("Language.ini", shippedLanguageIni());
  TForm2& f = start();
  f.Label13->setCaption("a hand-made status");
  f.Button21->userClick();
  EXPECT_EQ(f.Label13->caption(), "a hand-made status");
}

// --- Start-up ---------------------------------------------------------------

TEST_F(LanguageSwitch, TheStoredLanguageIsShownAtStartupAndNothingIsWritten) {
  const std::string file = shippedLanguageIni() + "[set]\r\nval=chinesegb\r\n";
  exeDir.write("Language.ini", file);
  locale = "en_US.UTF-8";  // a stored choice wins over the locale
  TForm2& f = start();
  EXPECT_EQ(f.languageCode, "chinesegb");
  EXPECT_EQ(f.TabControl1->tabs()[0], "第1分区");
  EXPECT_EQ(f.caption(), "Hueloom v2.6 全彩控制器软件");
  EXPECT_EQ(f.GroupBox1->caption(), "文本导入");
  EXPECT_EQ(f.ComboBox11->items(), builtInLists("ChineseGB").endActions);
  EXPECT_EQ(programFileBytes(), file);
}

TEST_F(LanguageSwitch, AFirstStartFollowsTheLocaleWithoutWritingIt) {
  const std::string shipped = shippedLanguageIni();
  const struct {
    const char* locale;
    const char* code;
    const char* clearAll;
  } cases[] = {{"zh_CN.UTF-8", "ChineseGB", "清除全部"},
               {"zh_TW.Big5", "ChineseBIG5", "清除全部"},
               {"zh_HK.UTF-8", "ChineseBIG5", "清除全部"},
               {"de_DE.UTF-8", "English", "Clear all"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    exeDir.write("Language.ini", shipped);
    TempDir user;
    locale = c.locale;
    userConfigDir = (user.path() / "hueloom").string();
    TForm2& f = start();
    EXPECT_EQ(f.languageCode, c.code);
    EXPECT_EQ(f.BitBtn3->caption(), c.clearAll);
    EXPECT_EQ(f.Label2->caption(), TIniFile(programFile()).ReadString(c.code, "Label2.Caption", "?"));
    EXPECT_EQ(programFileBytes(), shipped);
    EXPECT_FALSE(std::filesystem::exists(userConfigDir));
  }
}

TEST_F(LanguageSwitch, AnUnknownCodeGetsTheEnglishLists) {
  exeDir.write("Language.ini", "[Set]\r\nval=Klingon\r\n");
  TForm2& f = start();
  EXPECT_EQ(f.languageCode, "Klingon");
  EXPECT_EQ(f.ComboBox11->items(), builtInLists("English").endActions);
  EXPECT_EQ(f.ComboTriggerClose3->items(), builtInLists("English").afterTrigger);
  EXPECT_EQ(f.BitBtn3->caption(), "清除全部");
}

// The settings file is read after the language is applied, so an index that
// only the language's lists hold (the third after-trigger item of input 2)
// is selected instead of lost.
TEST_F(LanguageSwitch, StoredSelectionsAreReadIntoTheLanguagesLists) {
  startDir.write("Config.ini", "[Config]\r\nComboTriggerClose2=2\r\nComboTriggerClose3=2\r\n");
  TForm2& f = start();
  EXPECT_EQ(f.ComboTriggerClose2->itemIndex(), 2);
  EXPECT_EQ(f.ComboTriggerClose3->itemIndex(), 2);
}

// --- A program folder that cannot be written ----------------------------------

class ReadOnlyProgramFolder : public LanguageSwitch {
 protected:
  void SetUp() override {
    exeDir.write("Language.ini", shippedLanguageIni() + "[Set]\r\nval=ChineseGB\r\n");
    std::filesystem::permissions(exeDir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // The folders the unprivileged check writes in.
    for (const TempDir* dir : {&startDir, &userBase})
      std::filesystem::permissions(dir->path(), std::filesystem::perms::all);
  }
  TempDir userBase;
};

TEST_F(ReadOnlyProgramFolder, TheChoiceGoesToTheUsersFolderAndIsReadFromThereFirst) {
  const std::string installed = programFileBytes();  // holds the choice made when it was installed
  userConfigDir = (userBase.path() / "hueloom").string();
  const std::string userFile = userConfigDir + "/Language.ini";
  const std::string problem = runWithoutRootRights([&]() -> std::string {
    start().Button21->userClick();
    if (errorBoxes() != 0) return "an error box was shown";
    if (form->BitBtn5->caption() != "全區傳送") return "the language was not applied";
    form = createMainForm(app, FormEnvironment{exeDir.path().string(), startDir.path().string(), userConfigDir, ""});
    if (form->languageCode != "ChineseBIG5") return "the next start reads " + form->languageCode;
    form->Button5->userClick();
    return errorBoxes() == 0 ? "" : "an error box was shown on the second switch";
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(programFileBytes(), installed);
  std::ifstream in(userFile, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Set]\r\nval=English\r\n");
}

TEST_F(ReadOnlyProgramFolder, WithoutAUsersFolderTheWriteErrorIsShownAfterTheLanguageIsApplied) {
  const std::string problem = runWithoutRootRights([&]() -> std::string {
    start().Button5->userClick();
    if (form->BitBtn5->caption() != "Send all") return "the language was not applied";
    return errorBoxes() == 1 ? "" : "no error box";
  });
  EXPECT_EQ(problem, "");
  EXPECT_EQ(programFileBytes(), shippedLanguageIni() + "[Set]\r\nval=ChineseGB\r\n");
}

// --- An installation's shared folder ---------------------------------------------

// The installed Language.ini belongs to the package: even where it could be
// written (root, or a prefix of the user's own), the choice goes to the
// user's file, and the next start reads it from there.
TEST_F(LanguageSwitch, AnInstallationsSharedFileIsReadButTheChoiceGoesToTheUsersFile) {
  const std::string installed = shippedLanguageIni() + "[Set]\r\nval=ChineseGB\r\n";
  exeDir.write("Language.ini", installed);
  TempDir userBase;
  userConfigDir = (userBase.path() / "hueloom").string();
  programFilesShared = true;
  EXPECT_EQ(start().languageCode, "ChineseGB");
  form->Button5->userClick();
  EXPECT_EQ(errorBoxes(), 0u);
  EXPECT_EQ(programFileBytes(), installed);
  EXPECT_EQ(userBase.read("hueloom/Language.ini"), "[Set]\r\nval=English\r\n");
  EXPECT_EQ(start().languageCode, "English");
  EXPECT_EQ(form->BitBtn5->caption(), "Send all");
}

TEST_F(LanguageSwitch, WithASharedFileAndNoUsersFolderTheChoiceIsReportedNotWritten) {
  exeDir.write("Language.ini", shippedLanguageIni());
  programFilesShared = true;
  start().Button21->userClick();
  EXPECT_EQ(form->BitBtn5->caption(), "全區傳送") << "the language is applied all the same";
  ASSERT_EQ(errorBoxes(), 1u);
  EXPECT_NE(dialogs.shownOf(ScriptedDialogHost::Kind::Exception)[0].text.find("無法保存語言選擇"), std::string::npos)
      << "in the language just chosen";
  EXPECT_EQ(programFileBytes(), shippedLanguageIni());
}

}  // namespace
}  // namespace hl::test
