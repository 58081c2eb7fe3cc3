// Config.ini and the working pattern through the headless window: what
// closing writes, what the next start restores, and the failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/settings_glue.h"
#include "editor/grid_map.h"
#include "platform/file_bytes.h"
#include "formats/pattern_reader.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

using Kind = ScriptedDialogHost::Kind;

// The exit hook stores the status here instead of ending the test process.
int exitStatus = 0;
void recordExit(int status) { exitStatus = status; }

class SettingsFile : public ::testing::Test, protected WindowFixture {
 protected:
  // Closes the window, then starts a new one on the same folders.
  TForm2& restart() {
    // Closing must succeed and the old form must be destroyed before start(), so both files are
    // written before the new window reads them. Clearing the shown dialogs leaves only the new
    // start's boxes to check.
    EXPECT_TRUE(form->userClose());
    form.reset();
    dialogs.clearShown();
    return start();
  }
  // Only MessageBox dialogs are counted; other kinds are ignored.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shownOf(Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  // Always read from the start folder, where the window keeps its files.
  std::string config() const { return startDir.read("Config.ini"); }
};

TEST_F(SettingsFile, FirstStartWithoutAFileShowsNothingAndClosingWritesBoth) {
  TForm2& f = start();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(f.timeT1->itemIndex(), 0);
  EXPECT_EQ(f.ComboBox8->itemIndex(), 5) << "colour order BRG";
  EXPECT_TRUE(f.userClose());
  EXPECT_NE(config().find("TIMETYPE1=0"), std::string::npos);
  // 300 bytes is ten empty images of 30 bytes each.
  EXPECT_EQ(startDir.read("tempRGB.bin").size(), 300u) << "ten empty 30-byte images";
}

std::vector<std::string> replacedFiles;
// Only file names are recorded, in the order the files were replaced.
void recordReplacement(const std::string& path) { replacedFiles.push_back(std::filesystem::path(path).filename()); }

TEST_F(SettingsFile, ClosingReplacesEachFileOnceWhole) {
  TForm2& f = start();
  replacedFiles.clear();
  setFileReplacedObserver(recordReplacement);
  EXPECT_TRUE(f.userClose());
  setFileReplacedObserver(nullptr);
  // Each file is replaced exactly once, Config.ini first. Cpgset4, the last key, is in the file,
  // so one write held every key.
  EXPECT_EQ(replacedFiles, (std::vector<std::string>{"Config.ini", "tempRGB.bin"}));
  EXPECT_NE(config().find("Cpgset4="), std::string::npos) << "the last key is in the one write";
}

TEST_F(SettingsFile, EverySettingSurvivesARestart) {
  TForm2& f = start();
  f.ComboBox6->userSelect(3);
  // Item 99 is 100 lamps and ComboBox9 item 9 is a width of 10. The box texts after the restart
  // are checked against these counts.
  f.ComboBox4->userSelect(99);
  f.ComboBox9->userSelect(9);
  f.ComboBox8->setItemIndex(2);
  f.ComboBox3->setItemIndex(1);
  f.ComboBox1->setItemIndex(3);
  f.time3->setText("650");
  f.timeT2->setItemIndex(1);
  // zoneSettings takes a zone index from 0, so index 8 is written as XunHuanType9, and AllOff is
  // stored as 2.
  f.project.zoneSettings(8).endAction = EndAction::AllOff;
  f.project.zoneSettings(1).endAction = EndAction::KeepLast;
  f.ComboTrigger2->setItemIndex(1);
  f.ComboTriggerClose3->setItemIndex(1);
  f.ComboBoot->setItemIndex(4);
  f.ComboBox34->setItemIndex(120);
  f.ComboBox20->setItemIndex(40);
  f.ComboBox35->setItemIndex(2);
  f.ComboBox29->setItemIndex(3);
  setGridCell(f.project, 1, 5, 4, 0x123456);

  TForm2& g = restart();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(g.ComboBox6->itemIndex(), 3);
  EXPECT_EQ(g.ComboBox4->text(), "100");
  EXPECT_EQ(g.ComboBox9->text(), "10");
  EXPECT_EQ(g.ComboBox8->itemIndex(), 2);
  EXPECT_EQ(g.ComboBox3->itemIndex(), 1);
  EXPECT_EQ(g.ComboBox1->itemIndex(), 3);
  EXPECT_EQ(g.time3->text(), "650");
  EXPECT_EQ(g.timeT2->itemIndex(), 1);
  EXPECT_EQ(g.project.zoneSettings(8).endAction, EndAction::AllOff) << "XunHuanType9 is zone 9";
  EXPECT_EQ(g.project.zoneSettings(1).endAction, EndAction::KeepLast);
  EXPECT_EQ(g.ComboTrigger2->itemIndex(), 1);
  EXPECT_EQ(g.ComboTriggerClose3->itemIndex(), 1);
  EXPECT_EQ(g.ComboBoot->itemIndex(), 4) << "the power-on action survives a restart";
  EXPECT_EQ(g.ComboBox34->itemIndex(), 120);
  EXPECT_EQ(g.ComboBox20->itemIndex(), 40);
  EXPECT_EQ(g.ComboBox35->itemIndex(), 2);
  EXPECT_EQ(g.ComboBox29->itemIndex(), 3);
  EXPECT_EQ(gridCell(g.project, 1, 5, 4), 0x123456) << "the working pattern came back";
  EXPECT_NE(config().find("XunHuanType9=2"), std::string::npos);
}

TEST_F(SettingsFile, KeysAreWrittenInTheirOrder) {
  start();
  form->userClose();
  const std::string text = config();
  const char* const order[] = {"COM=",
                               "HYTYPE=",
                               "NUM=",
                               "LEFT=",
                               "RGB=",
                               "SET1=",
                               "SET2=",
                               "TIME1=",
                               "TIMETYPE1=",
                               "TIME2=",
                               "TIMETYPE5=",
                               "Type=",
                               "Languages=",
                               "XunHuanType1=",
                               "XunHuanType10=",
                               "ComboTrigger1=",
                               "ComboTriggerOpen1=",
                               "ComboTriggerClose3=",
                               "ComboBoot=",
                               "oddset1=",
                               "oddset8=",
                               "Cddset1=",
                               "pgset1=",
                               "Cpgset4="};
  std::size_t at = 0;
  for (const char* key : order) {
    // Each key is searched from where the previous one was found, and only at the start of a line.
    // So a key must follow the one before it and cannot match inside another line.
    const std::size_t found = text.find(std::string("\n") + key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  // No Dtype key is ever written.
  EXPECT_EQ(text.find("Dtype"), std::string::npos);
}

TEST_F(SettingsFile, ComboBootComesOnlyFromAHandEditedFile) {
  // A hand-written file holding only these two keys is applied without any box.
  startDir.write("Config.ini", "[Config]\r\nComboBoot=2\r\nTIMETYPE1=1\r\n");
  TForm2& f = start();
  EXPECT_EQ(f.ComboBoot->itemIndex(), 2);
  EXPECT_EQ(f.timeT1->itemIndex(), 1);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SettingsFile, AValueThatIsNotANumberStopsTheReadingWithItsBox) {
  // TIMETYPE1=ms is not a number. RGB=2 before it is applied, and XunHuanType1 after it is never
  // reached.
  startDir.write("Config.ini", "[Config]\r\nHYTYPE=3\r\nRGB=2\r\nTIMETYPE1=ms\r\nXunHuanType1=2\r\n");
  TForm2& f = start();
  const auto boxes = dialogs.shownOf(Kind::MessageBox);
  // Start-up reads the file twice, and each read stops at the bad key with its own box.
  ASSERT_EQ(boxes.size(), 2u) << "start-up reads the settings twice";
  EXPECT_EQ(boxes[0].text, "读取配置文件config.ini失败!");
  EXPECT_EQ(boxes[0].caption, "信息提示!");
  EXPECT_EQ(boxes[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(f.ComboBox8->itemIndex(), 2) << "keys before the bad one are applied";
  EXPECT_EQ(f.project.zoneSettings(0).endAction, 0) << "keys after it are skipped";
}

TEST_F(SettingsFile, ADefaultTimeTheImageCannotHoldIsReadAsItsDefaultWithOneLogLine) {
  // Each default time must be a whole number from 0 to 65535. 99999999, 65536 and -1 fall back to
  // 1000, 600 and 400, while 65535 is kept as the upper bound.
  startDir.write("Config.ini",
                 "[Config]\r\nTIME1=99999999\r\nTIME2=65535\r\nTIME3=65536\r\nTIME4=-1\r\nTIMETYPE1=1\r\n"
                 "XunHuanType1=2\r\n");
  TForm2& f = start();
  EXPECT_EQ(f.time1->text(), "1000");
  EXPECT_EQ(f.time2->text(), "65535");
  EXPECT_EQ(f.time3->text(), "600");
  EXPECT_EQ(f.time4->text(), "400");
  EXPECT_TRUE(dialogs.shown().empty()) << "no failure box: the reading goes on";
  EXPECT_EQ(f.timeT1->itemIndex(), 1);
  EXPECT_EQ(f.project.zoneSettings(0).endAction, EndAction::AllOff);
  const auto& log = f.Memo1->lines();
  const auto count = [&](const std::string& piece) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(piece) != l.npos; });
  };
  // Although the file is read twice, each out-of-range key is logged once, and the valid TIME2 is
  // not logged at all.
  EXPECT_EQ(count("TIME1=99999999"), 1) << "one line, though start-up reads the file twice";
  EXPECT_EQ(count("TIME3=65536"), 1);
  EXPECT_EQ(count("TIME4=-1"), 1);
  EXPECT_EQ(count("TIME2="), 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "配置文件 TIME1=99999999 不是 0..65535 的整数，已用默认值 1000"), log.end());
}

// The lamp count box emptied or mistyped by the user when the window closes:
// the settings file and the working pattern still get the count in force.
TEST_F(SettingsFile, ClosingWithTheLampCountBoxEmptiedKeepsTheCountAndTheLampsWork) {
  // The exit hook is set so that a failed write would be recorded here rather than end the
  // process.
  setSettingsWriteFailureExit(recordExit);
  exitStatus = 0;
  for (const char* left : {"", "12a"}) {
    SCOPED_TRACE(std::string("box left as '") + left + "'");
    // The second pass reuses the window that the first pass's restart left open.
    TForm2& f = form ? *form : start();
    f.ComboBox4->userSelect(99);  // 100 lamps
    setGridCell(f.project, 0, rowOfChannel(100), 3, 0x00FF00);
    f.ComboBox4->selectAll();
    // Select-all then backspace empties the box, as a user would.
    f.ComboBox4->userKeyPress(VK_BACK);
    // userSetText bypasses the digit filter, so text like "12a" can reach the box.
    if (*left) f.ComboBox4->userSetText(left);  // the widget's own edit, past the digit filter
    ASSERT_EQ(f.ComboBox4->text(), left);
    // 100 lamps give 103 grid rows.
    ASSERT_EQ(f.StringGrid1->rowCount(), 103);
    TForm2& g = restart();
    EXPECT_EQ(exitStatus, 0) << "the close wrote both files";
    // NUM holds the item index, so 100 lamps are written as 99.
    EXPECT_NE(config().find("\nNUM=99\r"), std::string::npos) << config();
    // The first two bytes, 0x01 and 0x2C, give 1 * 256 + 44 = 300 channel bytes, which is three
    // per lamp for 100 lamps.
    EXPECT_EQ(startDir.read("tempRGB.bin").substr(0, 2), "\x01\x2C") << "300 channel bytes: 100 lamps";
    EXPECT_EQ(g.ComboBox4->text(), "100");
    EXPECT_EQ(g.StringGrid1->rowCount(), 103);
    EXPECT_EQ(gridCell(g.project, 0, rowOfChannel(100), 3), 0x00FF00) << "the last lamp's work came back";
  }
  setSettingsWriteFailureExit(nullptr);
}

TEST_F(SettingsFile, ClosingWithThePreviewWidthBoxEmptiedKeepsTheWidthInForce) {
  for (const char* left : {"", "7x"}) {
    SCOPED_TRACE(std::string("box left as '") + left + "'");
    TForm2& f = form ? *form : start();
    f.ComboBox4->userSelect(63);  // 64 lamps
    f.ComboBox9->userSelect(7);   // 8 a row
    ASSERT_EQ(f.project.pattern.previewWidth, 8);
    f.ComboBox9->selectAll();
    f.ComboBox9->userKeyPress(VK_BACK);
    if (*left) f.ComboBox9->userSetText(left);
    ASSERT_EQ(f.ComboBox9->text(), left);
    TForm2& g = restart();
    // LEFT holds the item index, so a width of 8 is written as 7.
    EXPECT_NE(config().find("\nLEFT=7\r"), std::string::npos) << config();
    EXPECT_EQ(g.ComboBox9->text(), "8");
    EXPECT_EQ(g.project.pattern.previewWidth, 8);
  }
}

TEST_F(SettingsFile, SingleBankKeepsItsOwnWorkingPattern) {
  startDir.write("tempRGB.bin", std::string(300, '\0'));
  TForm2& f = start();
  // Item 10 switches to the single-bank family, whose working pattern goes to tempRGB_QD_D.bin.
  f.ComboBox6->userSelect(10);
  setGridCell(f.project, 6, 10, 5, 0x00FF00);
  TForm2& g = restart();
  // The switch wrote the standard family's own (empty) zones; the single-bank
  // cell went to the single-bank file only.
  EXPECT_EQ(startDir.read("tempRGB.bin").size(), 300u) << "ten empty images";
  EXPECT_FALSE(startDir.read("tempRGB_QD_D.bin").empty());
  EXPECT_EQ(g.ComboBox6->itemIndex(), 10);
  EXPECT_EQ(gridCell(g.project, 6, 10, 5), 0x00FF00);
}

TEST_F(SettingsFile, FilesStayInTheStartupDirectoryWhateverTheCurrentFolder) {
  TForm2& f = start();
  TempDir elsewhere;
  const auto previous = std::filesystem::current_path();
  // The current folder is moved elsewhere before closing. The files must still land in the start
  // folder, and elsewhere must stay empty.
  std::filesystem::current_path(elsewhere.path());
  f.userClose();
  std::filesystem::current_path(previous);
  EXPECT_TRUE(std::filesystem::exists(startDir.file("Config.ini")));
  EXPECT_TRUE(std::filesystem::exists(startDir.file("tempRGB.bin")));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(SettingsFile, ADamagedWorkingPatternIsReportedAndMovedAside) {
  // The header is followed by 40 bytes that end inside image 1, so the file cannot be read whole.
  const std::string damaged = std::string("\x00\x06\x00\x05", 4) + std::string(40, '\x01');  // ends inside image 1
  startDir.write("tempRGB.bin", damaged);
  TForm2& f = start();
  const auto texts = messages();
  // The file is moved aside on the first read, so later restores find no file and show no second
  // box.
  ASSERT_EQ(texts.size(), 1u) << "reported once; later restores find no file";
  EXPECT_NE(texts[0].find(startDir.file("tempRGB.bin")), std::string::npos);
  EXPECT_NE(texts[0].find("tempRGB.bin.damaged"), std::string::npos);
  EXPECT_EQ(dialogs.shownOf(Kind::MessageBox)[0].caption, "信息提示");
  EXPECT_EQ(gridCell(f.project, 0, 3, 2), 0) << "nothing of the file was read";
  f.userClose();
  // Closing writes a fresh 300-byte tempRGB.bin, and the moved copy is left untouched.
  EXPECT_EQ(startDir.read("tempRGB.bin.damaged"), damaged) << "the only copy survives the shutdown";
  EXPECT_EQ(startDir.read("tempRGB.bin").size(), 300u);
}

TEST_F(SettingsFile, AFailedWriteShowsItsMessageAndEndsTheProcess) {
  setSettingsWriteFailureExit(recordExit);
  exitStatus = 0;
  start();
  // A folder standing at Config.ini cannot be replaced by a file, so the write fails.
  std::filesystem::create_directory(startDir.file("Config.ini"));  // cannot be replaced by a file
  form->userClose();
  setSettingsWriteFailureExit(nullptr);
  const auto boxes = dialogs.shownOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "写入配置文件config.ini失败!");
  // The failure exits with -1, after its message box and with no temporary file left in the
  // folder.
  EXPECT_EQ(exitStatus, -1);
  for (const auto& entry : std::filesystem::directory_iterator(startDir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file left";
}

}  // namespace
}  // namespace hl::test
