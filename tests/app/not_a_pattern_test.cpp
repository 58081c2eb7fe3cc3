// Opening a file that is no pattern file: the message says so in the
// interface language and, for a workbook or a picture, names the grid menu's
// command that imports it. Nothing changes.
#include <gtest/gtest.h>

#include <string>

#include "support/shipped_language_ini.h"
#include "editor/grid_map.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

using namespace std::string_literals;
using Kind = ScriptedDialogHost::Kind;

class NotAPattern : public ::testing::Test, protected WindowFixture {
 protected:
  NotAPattern() {
    exeDir.write("Language.ini", shippedLanguageIni());
    f = &start();
    folder.write("book.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s + std::string(504, '\0'));
    folder.write("book.xlsx", "PK\x03\x04"s + std::string(26, '\0') + "xl/workbook.xml" + std::string(200, 'x'));
    folder.write("photo.png", "\x89PNG\r\n\x1A\n"s + std::string(100, '\x07'));
    folder.write("photo.jpg", "\xFF\xD8\xFF\xE0"s + std::string(100, '\x07'));
    folder.write("anim.gif", "GIF89a"s + std::string(100, '\x07'));
    folder.write("still.bmp", "BM"s + std::string(100, '\x07'));
    folder.write("photo.webp", "RIFF\x20\0\0\0WEBPVP8 "s + std::string(100, '\x07'));
    folder.write("notes.txt", "Shopping list: milk, eggs, bread.\nRemember the 7 o'clock train.\n");
  }
  // Opens file with the one-zone or the all-zones button; the message shown.
  std::string openAsPattern(const std::string& file, TBitBtn* button) {
    dialogs.clearShown();
    dialogs.queueOpenFile(folder.file(file));
    button->userClick();
    const auto shown = dialogs.shownOf(Kind::MessageBox);
    return shown.size() == 1 ? shown[0].text : "(" + std::to_string(shown.size()) + " messages)";
  }
  TForm2* f = nullptr;
  TempDir folder;
};

struct FileCase {
  const char* file;
  const char* english;  // the message after ENG, after the path's line
  const char* chinese;  // after 中
};

const FileCase kFiles[] = {
    {"book.xls",
     "This is not a pattern file of this program but an Excel workbook; nothing was imported. "
     "Right-click the grid and import it with \"Import Excel here...\".",
     "这不是本程序的花样文件，而是Excel表格，未导入。请在表格上单击右键，用“从当前位置导入EXCEL”导入。"},
    {"book.xlsx", nullptr, nullptr},
    {"photo.png",
     "This is not a pattern file of this program but a picture; nothing was imported. "
     "Right-click the grid and import it with \"Import picture...\".",
     "这不是本程序的花样文件，而是图片，未导入。请在表格上单击右键，用“导入图片”导入。"},
    {"photo.jpg", nullptr, nullptr},
    {"anim.gif", nullptr, nullptr},
    {"still.bmp", nullptr, nullptr},
    {"photo.webp", nullptr, nullptr},
    {"notes.txt", "This is not a pattern file of this program; nothing was imported.",
     "这不是本程序的花样文件，未导入。"},
};

TEST_F(NotAPattern, EachKindOfFileIsNamedInTheInterfaceLanguageAndNothingChanges) {
  setGridCell(f->project, 2, 4, 4, 0x777777);
  const struct {
    TButton* TForm2::*language;
    const char* FileCase::*text;
  } languages[] = {{&TForm2::Button5, &FileCase::english}, {&TForm2::Button4, &FileCase::chinese}};
  for (const auto& language : languages) {
    (f->*language.language)->userClick();
    const char* expected = nullptr;
    for (const FileCase& c : kFiles) {
      expected = c.*language.text ? c.*language.text : expected;  // a case without texts shares the one above
      for (TBitBtn* button : {f->BitBtn4, f->BitBtn9}) {
        SCOPED_TRACE(std::string(c.file) + (button == f->BitBtn4 ? " as all zones" : " as one zone"));
        EXPECT_EQ(openAsPattern(c.file, button), folder.file(c.file) + "\n" + expected);
        EXPECT_EQ(gridCell(f->project, 2, 4, 4), 0x777777u);
      }
    }
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
