// Reading and writing ini files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "support/encoding.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Section and key names match whatever their case, the blanks around " 控制器 " are dropped from the
// value, CRLF line ends are accepted, and a missing key or section yields the default.
TEST(IniFile, SectionsAndKeysAreFoundWithoutRegardToCase) {
  TempDir dir;
  dir.write("Language.ini", "[Set]\r\nVal=chinesegb\r\n[ChineseGB]\r\nForm2.Caption = 控制器 \r\n");
  TIniFile ini(dir.file("Language.ini"));
  EXPECT_EQ(ini.ReadString("set", "val", "English"), "chinesegb");
  EXPECT_EQ(ini.ReadString("CHINESEGB", "form2.caption", ""), "控制器");
  EXPECT_EQ(ini.ReadString("set", "missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("nosection", "val", "dflt"), "dflt");
}

// A file that does not exist is not an error: both kinds of read return their defaults.
TEST(IniFile, AMissingFileGivesDefaults) {
  TempDir dir;
  TIniFile ini(dir.file("none.ini"));
  EXPECT_EQ(ini.ReadString("set", "val", "English"), "English");
  EXPECT_EQ(ini.ReadInteger("Config", "Model", 3), 3);
}

// "ms" is not a number, so ReadInteger returns the default of -1 instead of failing.
TEST(IniFile, ReadIntegerFallsBackOnText) {
  TempDir dir;
  dir.write("c.ini", "[Config]\nA=12\nB=ms\n");
  TIniFile ini(dir.file("c.ini"));
  EXPECT_EQ(ini.ReadInteger("config", "a", 0), 12);
  EXPECT_EQ(ini.ReadInteger("config", "b", -1), -1);
}

// Each write reaches the file at once, since a second TIniFile opened afterwards sees it; the
// existing "[set]" and "val" keep their spelling though written as "Set" and "VAL".
TEST(IniFile, WritesGoToDiskAtOnceAndKeepTheFirstSpelling) {
  TempDir dir;
  dir.write("c.ini", "[set]\nval=English\n[Other]\nx=1\n");
  TIniFile ini(dir.file("c.ini"));
  ini.WriteString("Set", "VAL", "ChineseBIG5");
  ini.WriteInteger("New", "n", 5);
  TIniFile again(dir.file("c.ini"));
  EXPECT_EQ(again.ReadString("set", "val", ""), "ChineseBIG5");
  EXPECT_EQ(again.ReadInteger("new", "N", 0), 5);
  EXPECT_EQ(again.ReadString("other", "x", ""), "1");
  // The file was read with LF line ends but is written back with CRLF.
  EXPECT_NE(dir.read("c.ini").find("[set]\r\nval=ChineseBIG5"), std::string::npos);
  // Only c.ini may remain, so no temporary used in writing is left.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), "c.ini") << "no temporary file is left behind";
}

// TMemIniFile keeps writes in memory until UpdateFile, and reads on the same object see them.
TEST(IniFile, AMemIniFileWritesNothingUntilUpdateFileThenEverythingAtOnce) {
  TempDir dir;
  const std::string before = "[Config]\r\nA=1\r\nKeep=yes\r\n";
  dir.write("c.ini", before);
  TMemIniFile ini(dir.file("c.ini"));
  ini.WriteInteger("Config", "A", 2);
  ini.WriteString("Config", "B", "new");
  EXPECT_EQ(dir.read("c.ini"), before) << "writes stay in memory";
  // ReadInteger on the text "new" falls back to its default of 0.
  EXPECT_EQ(ini.ReadInteger("config", "b", 0), 0) << "B is text";
  EXPECT_EQ(ini.ReadString("config", "b", ""), "new") << "reads see the writes";
  ini.UpdateFile();
  // UpdateFile keeps the existing lines and their order and adds B at the end of its section.
  EXPECT_EQ(dir.read("c.ini"), "[Config]\r\nA=2\r\nKeep=yes\r\nB=new\r\n");
}

TEST(IniFile, ChineseCodePagesAreDecoded) {
  TempDir dir;
  // "全区发送" in GBK.
  dir.write("gbk.ini", "[ChineseGB]\nBitBtn5.Caption=\xC8\xAB\xC7\xF8\xB7\xA2\xCB\xCD\n");
  EXPECT_EQ(TIniFile(dir.file("gbk.ini")).ReadString("ChineseGB", "BitBtn5.Caption", ""), "全区发送");
  // decodeChineseText drops the three leading bytes and returns the rest unchanged.
  EXPECT_EQ(decodeChineseText("\xEF\xBB\xBF" "abc"), "abc") << "a byte-order mark is dropped";
}

// Nearly all Big5 byte pairs are GB18030 pairs too: a file of traditional
// texts must not be read as GB18030 just because it decodes, and a GB18030
// file holding traditional characters must not be taken for Big5.
TEST(IniFile, TraditionalTextIsReadInTheCodePageItWasWrittenIn) {
  // The same text is written as Big5 and then as GB18030, and must read back as the same UTF-8
  // both times.
  const std::string text =
      "[ChineseBIG5]\r\nLabel2.Caption=燈數\r\nGroupBox3.Caption=預設時間設定\r\n"
      "Label51.Caption=控制器開機動作：\r\nBitBtn5.Caption=全區傳送\r\n";
  TempDir dir;
  for (const char* codePage : {"BIG5", "GB18030"}) {
    SCOPED_TRACE(codePage);
    // The file is rewritten for each code page, so each pass reads only that encoding.
    dir.write("Language.ini", encodeUtf8As(text, codePage));
    const TIniFile ini(dir.file("Language.ini"));
    EXPECT_EQ(ini.ReadString("ChineseBIG5", "Label2.Caption", ""), "燈數");
    EXPECT_EQ(ini.ReadString("ChineseBIG5", "GroupBox3.Caption", ""), "預設時間設定");
    EXPECT_EQ(ini.ReadString("ChineseBIG5", "Label51.Caption", ""), "控制器開機動作：");
  }
}

TEST(IniFile, AnUnwritableFolderRaisesTheWriteErrorAndKeepsTheOldFile) {
  // Root ignores folder permissions, so the write would not fail and the test is skipped.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  dir.write("c.ini", "[set]\nval=English\n");
  // Owner read and execute only: the folder can be listed but nothing can be created or renamed in
  // it.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  TIniFile ini(dir.file("c.ini"));
  EXPECT_THROW(ini.WriteString("set", "val", "x"), EIniFileException);
  // The old content, LF line ends included, is left exactly as it was.
  EXPECT_EQ(dir.read("c.ini"), "[set]\nval=English\n");
}

TEST(IniFile, AMissingFolderRaisesTheWriteError) {
  TempDir dir;
  // Folders that do not exist are not created; the write throws instead.
  TIniFile ini(dir.file("no/such/folder/c.ini"));
  EXPECT_THROW(ini.WriteString("set", "val", "x"), EIniFileException);
}

}  // namespace
}  // namespace hl::test
