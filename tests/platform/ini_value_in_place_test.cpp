// Setting one value of an ini file in place: every other byte stays.
#include "platform/ini_value_in_place.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ini_file.h"
#include "support/encoding.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// One edit case: a description, the text before it and the exact text expected after it.
struct InPlaceCase {
  const char* what;
  std::string before, after;
};

// withIniValue returns the edited text, and each result is also read back through TIniFile, so the
// edit and the reader must agree on which line holds [Set] val. A missing key goes directly after
// the header, a missing section is appended with the file's own line end (CRLF for an empty file),
// a trailing header gets a line end added first, only the first of two matching sections is
// edited, and comments and longer keys such as "value" do not match.
TEST(IniValueInPlace, ChangesOnlyTheLineTheReaderReads) {
  const InPlaceCase cases[] = {
      {"value replaced", "[Set]\r\nval=English\r\n", "[Set]\r\nval=ChineseGB\r\n"},
      {"spelling and blanks kept", "[ set ]\r\n  VAL =  English  \r\n[x]\r\n",
       "[ set ]\r\n  VAL =  ChineseGB  \r\n[x]\r\n"},
      {"empty value", "[Set]\nval=\n", "[Set]\nval=ChineseGB\n"},
      {"key inserted after the header", "[Set]\r\nother=1\r\n", "[Set]\r\nval=ChineseGB\r\nother=1\r\n"},
      {"section appended", "[ChineseGB]\r\nA=1\r\n", "[ChineseGB]\r\nA=1\r\n[Set]\r\nval=ChineseGB\r\n"},
      {"line ending of the file", "[ChineseGB]\nA=1", "[ChineseGB]\nA=1\n[Set]\nval=ChineseGB\n"},
      {"header ends the file", "[x]\r\na=1\r\n[Set]", "[x]\r\na=1\r\n[Set]\r\nval=ChineseGB\r\n"},
      {"empty file", "", "[Set]\r\nval=ChineseGB\r\n"},
      {"byte-order mark", "\xEF\xBB\xBF[Set]\r\nval=English\r\n", "\xEF\xBB\xBF[Set]\r\nval=ChineseGB\r\n"},
      {"first of two sections", "[Set]\r\nx=1\r\n[SET]\r\nval=English\r\n",
       "[Set]\r\nval=ChineseGB\r\nx=1\r\n[SET]\r\nval=English\r\n"},
      {"comment is no key", "[Set]\r\n;val=English\r\n", "[Set]\r\nval=ChineseGB\r\n;val=English\r\n"},
      {"other sections' keys untouched", "[English]\r\nval=x\r\n[Set]\r\nval=English\r\n",
       "[English]\r\nval=x\r\n[Set]\r\nval=ChineseGB\r\n"},
      {"longer key names untouched", "[Set]\r\nvalue=1\r\nval=English", "[Set]\r\nvalue=1\r\nval=ChineseGB"},
  };
  TempDir dir;
  for (const InPlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string after = withIniValue(c.before, "Set", "val", "ChineseGB");
    EXPECT_EQ(after, c.after);
    dir.write("check.ini", after);
    // The reader finds the value whatever the case of the section and key names.
    EXPECT_EQ(TIniFile(dir.file("check.ini")).ReadString("set", "val", ""), "ChineseGB");
  }
}

TEST(IniValueInPlace, KeepsChineseCodePageBytes) {
  // Big5 and GBK trail bytes take the values of '[', ']' and '\\'; none of
  // them may be taken for the structure of the file.
  for (const char* codePage : {"BIG5", "GB18030"}) {
    SCOPED_TRACE(codePage);
    // The encoded texts sit before [Set] and include a key named "set" in another section; both
    // must come back byte for byte.
    const std::string texts = "[ChineseBIG5]\r\nLabel2.Caption=" + encodeUtf8As("燈數 許功蓋 [設定]", codePage) +
                              "\r\nset=" + encodeUtf8As("觸發", codePage) + "\r\n";
    EXPECT_EQ(withIniValue(texts + "[Set]\r\nval=English\r\n", "Set", "val", "ChineseBIG5"),
              texts + "[Set]\r\nval=ChineseBIG5\r\n");
  }
}

// writeIniValueInPlace returns an empty string on success and creates a missing file with CRLF
// lines.
TEST(IniValueInPlace, WritesAMissingFileAndLeavesAnUnreadableOneAlone) {
  TempDir dir;
  EXPECT_EQ(writeIniValueInPlace(dir.file("Language.ini"), "Set", "val", "English"), "");
  EXPECT_EQ(dir.read("Language.ini"), "[Set]\r\nval=English\r\n");

  // A folder at the path cannot be read as a file, so the call returns a reason and the folder is
  // left in place.
  std::filesystem::create_directory(dir.file("folder.ini"));
  EXPECT_NE(writeIniValueInPlace(dir.file("folder.ini"), "Set", "val", "English"), "");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.ini")));
}

}  // namespace
}  // namespace hl::test
