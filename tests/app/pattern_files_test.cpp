// Saving, opening and exporting pattern files through the window's buttons
// and dialogs, with real files in temporary folders.
#include <gtest/gtest.h>

#include "formats/headless_project.h"
#include "editor/grid_map.h"

#include <filesystem>
#include <string>

#include "window_fixture.h"

namespace hl::test {
namespace {

using namespace std::string_literals;
using Kind = ScriptedDialogHost::Kind;
// Used as the red test colour. The same cell comes out in opposite byte orders in the .led file
// and in an RGB .ZKD export (see ExportHoldsTheUploadImageInTheColourOrder).
constexpr CellColor kRed = 0x0000FF;

class PatternFiles : public ::testing::Test, protected WindowFixture {
 protected:
  PatternFiles() { f.ComboBox4->userSelect(3); }  // 4 lamps: channel rows 3..6

  // A pattern of two frames in zone index zone.
  void twoFrames(int zone) {
    // Rows 3 and 6 are the first and last channel rows of the four lamps. Columns 2 and 3 are the
    // first two frames, so a saved zone holds two frames.
    setGridCell(f.project, zone, 3, 2, kRed);
    setGridCell(f.project, zone, 6, 3, 0x00FF00);
  }
  // This is the newest dialog of that kind. At least one must have been shown, since back() on an
  // empty list is undefined.
  ScriptedDialogHost::Shown lastDialog(Kind kind) const { return dialogs.shownOf(kind).back(); }
  // Collects the texts of every message box shown since the window started or since the last
  // clearShown.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shownOf(Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  // The answer is queued before the click because the button's save dialog takes the next queued
  // answer. The path returned is the chosen one, not the one with the forced extension.
  std::string saveWith(TBitBtn* button, const std::string& chosen) {
    dialogs.queueSaveFile(chosen);
    button->userClick();
    return chosen;
  }
  TempDir folder;
  // This member is initialised after folder and after the WindowFixture base, so the constructor
  // body's lamp choice acts on a started window.
  TForm2& f = start();
};

TEST_F(PatternFiles, AllZonesFileHoldsTenImagesBackToBack) {
  twoFrames(3);
  f.Memo1->addLine("import notes");
  saveWith(f.BitBtn6, folder.file("show.txt"));
  const std::string bytes = folder.read("show.Aled");
  // There are ten images: nine empty zones with a 30-byte header each, plus zone index 3's header
  // and two frames. Each frame has 3 leading bytes and 12 colour bytes (4 lamps × 3), so the total
  // is 270 + 30 + 30 = 330.
  ASSERT_EQ(bytes.size(), 9 * 30 + 30 + 2 * (3 + 12u));
  // Offset 90 is 3 × 30, the start of the fourth image, because the three images before it are
  // bare headers.
  EXPECT_EQ(bytes.substr(90, 4), std::string("\x00\x0C\x00\x02", 4)) << "zone 4 is the fourth image";
  // The .txt extension the user chose is replaced by .Aled, so no file with the chosen name
  // appears.
  EXPECT_FALSE(std::filesystem::exists(folder.file("show.txt")));
  // Saving empties the notes memo.
  EXPECT_TRUE(f.Memo1->lines().empty());
  EXPECT_TRUE(messages().empty());
}

TEST_F(PatternFiles, EachFileButtonsDialogHasItsFilterFolderAndName) {
  twoFrames(0);
  const char* const aled = "All files (*.*)|*.*|led files (*.Aled)|*.Aled";
  const char* const led = "All files (*.*)|*.*|led files (*.led)|*.led";
  const struct {
    TBitBtn* button;
    Kind kind;
    const char* filter;
    const char* name;  // suggested
  } cases[] = {{f.BitBtn6, Kind::SaveDialog, aled, "Pattern.Aled"},
               {f.BitBtn8, Kind::SaveDialog, led, "Zone 1.led"},
               {f.BitBtn17, Kind::SaveDialog, "All files (*.*)|*.*|ZKD files (*.ZKD)|*.ZKD", "1"},
               {f.BitBtn4, Kind::OpenDialog, aled, ""},
               {f.BitBtn9, Kind::OpenDialog, led, ""}};
  // Every dialog is cancelled with an empty answer, so only the dialog's settings are checked and
  // nothing is written.
  for (const auto& c : cases) {
    if (c.kind == Kind::SaveDialog) dialogs.queueSaveFile(std::nullopt);
    else dialogs.queueOpenFile(std::nullopt);
    c.button->userClick();
    const auto dialog = lastDialog(c.kind).file;
    EXPECT_EQ(dialog.filter, c.filter) << c.name;
    // Index 2 selects the second filter pair, the pattern-file one, rather than All files.
    EXPECT_EQ(dialog.filterIndex, 2) << c.name;
    EXPECT_EQ(dialog.initialDir, startDir.path().string()) << "nothing chosen yet: the working folder";
    // The one-zone name counts zones from 1. The export name follows the model (see
    // ExportNamesFollowTheModel).
    EXPECT_EQ(dialog.fileName, c.name);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(PatternFiles, ExtensionsAreForcedOnTheChosenName) {
  twoFrames(0);
  const struct {
    TBitBtn* button;
    const char* chosen;
    const char* written;
  } cases[] = {
      {f.BitBtn6, "plain", "plain.Aled"}, {f.BitBtn8, "one.Aled", "one.led"}, {f.BitBtn17, "out.led", "out.ZKD"}};
  // A name without an extension gains one. A foreign extension such as .Aled or .led is replaced
  // rather than kept in front of the new one.
  for (const auto& c : cases) {
    saveWith(c.button, folder.file(c.chosen));
    EXPECT_TRUE(std::filesystem::exists(folder.file(c.written))) << c.written;
    EXPECT_FALSE(std::filesystem::exists(folder.file(c.chosen))) << c.chosen;
  }
}

TEST_F(PatternFiles, CurrentZoneFileOfAnEmptyZoneIsItsHeader) {
  // The pattern sits in zone index 2, not in the zone being edited, so the one-zone file is only
  // the 30-byte header.
  twoFrames(2);
  saveWith(f.BitBtn8, folder.file("zone1.led"));
  EXPECT_EQ(folder.read("zone1.led").size(), 30u);
}

TEST_F(PatternFiles, NothingBeyondTheFirstFrameIsNothingToSave) {
  // Every zone slot gets a cell in the first frame only, and that still counts as no pattern.
  for (int zone = 0; zone < kZoneSlots; ++zone) setGridCell(f.project, zone, 3, 2, kRed);
  for (TBitBtn* button : {f.BitBtn6, f.BitBtn8, f.BitBtn17}) button->userClick();
  // Each of the three buttons shows its own message and opens no save dialog.
  ASSERT_EQ(messages(), std::vector<std::string>(3, "没有花样需要保存"));
  EXPECT_EQ(dialogs.shownOf(Kind::MessageBox)[0].caption, "信息提示");
  EXPECT_TRUE(dialogs.shownOf(Kind::SaveDialog).empty());
}

TEST_F(PatternFiles, AFileThatCannotBeWrittenIsReportedWithTheReason) {
  twoFrames(0);
  // The folder is never created, so the write fails. The message names the path and the system's
  // reason text.
  const std::string path = folder.file("missing-folder/show.Aled");
  saveWith(f.BitBtn6, path);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find(path), std::string::npos);
  EXPECT_NE(messages()[0].find("No such file or directory"), std::string::npos);
}

TEST_F(PatternFiles, OpeningAllZonesRestoresPatternsAndEndActionsButKeepsModelAndLamps) {
  twoFrames(3);
  f.project.zoneSettings(3).loopCount = 12;
  f.project.zoneSettings(3).endAction = EndAction::KeepLast;
  f.project.zoneSettings(0).defaultTimes[2].value = 0;
  saveWith(f.BitBtn6, folder.file("show.Aled"));
  // After clearing, the end action and the lamp count are changed. This lets the open show which
  // settings come from the file: the end action does, while the 8 lamps stay.
  f.ClearAllZones();
  f.project.zoneSettings(3).endAction = EndAction::AllOff;
  f.ComboBox4->userSelect(7);
  dialogs.queueOpenFile(folder.file("show.Aled"));
  f.BitBtn4->userClick();
  EXPECT_EQ(gridCell(f.project, 3, 6, 3), 0x00FF00);
  EXPECT_EQ(f.project.zoneSettings(3).loopCount, 12);
  EXPECT_EQ(f.project.zoneSettings(3).endAction, EndAction::KeepLast) << "the file's end action";
  EXPECT_EQ(f.project.zoneSettings(0).defaultTimes[2].value, 1000) << "a zero default time is replaced";
  EXPECT_EQ(f.time3->text(), "1000") << "the panel shows the zone";
  EXPECT_EQ(f.ComboBox4->text(), "8");
  EXPECT_TRUE(messages().empty());
}

// Zone settings set through the zone bar survive saving, clearing and
// opening; saving again writes the same bytes.
TEST_F(PatternFiles, SaveOpenSaveGivesTheSameBytesWithEachZonesEndAction) {
  twoFrames(4);
  const struct {
    int tab, endAction;
    const char* loops;
  } zones[] = {{0, EndAction::KeepLast, "3"}, {2, EndAction::AllOff, "7"}, {4, EndAction::KeepLast, "65535"},
               {5, EndAction::AllOff, "12"}};  // model 0 shows six zones
  // Each zone is set through its own tab. The loop count is typed into Edit6 and committed with
  // Enter, then the end action is chosen by index.
  for (const auto& z : zones) {
    f.TabControl1->userSelectTab(z.tab);
    f.RadioButton2->userClick();
    f.Edit6->selectAll();
    f.Edit6->userType(z.loops);
    f.Edit6->userKeyPress(VK_RETURN);
    f.ComboBox11->userSelect(z.endAction);
  }
  ASSERT_EQ(errorBoxes(), 0u);
  const struct {
    TBitBtn *save, *open;
    const char* name;
  } files[] = {{f.BitBtn6, f.BitBtn4, "all.Aled"}, {f.BitBtn8, f.BitBtn9, "zone.led"}};
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    // Tab index 2 is current, so the one-zone buttons save and open zone 3.
    f.TabControl1->userSelectTab(2);
    saveWith(file.save, folder.file(file.name));
    const std::string saved = folder.read(file.name);
    f.BitBtn3->userClick();  // clear all
    // Clearing resets the shown end action to NextZone, so the checks below see only what the open
    // brought back.
    ASSERT_EQ(f.ComboBox11->itemIndex(), EndAction::NextZone);
    dialogs.queueOpenFile(folder.file(file.name));
    file.open->userClick();
    EXPECT_EQ(f.ComboBox11->itemIndex(), EndAction::AllOff) << "the panel shows the zone's end action";
    EXPECT_EQ(f.Edit6->text(), "7");
    twoFrames(4);  // something to save after a one-zone open
    saveWith(file.save, folder.file(std::string("again-") + file.name));
    // The file must be byte-for-byte equal after the round trip.
    EXPECT_EQ(folder.read(std::string("again-") + file.name), saved);
  }
  // The loop ends with the one-zone file, so only zone index 2 has its end action back. The clear
  // left every other zone at NextZone.
  for (const auto& z : zones) {
    EXPECT_EQ(f.project.zoneSettings(z.tab).endAction, z.tab == 2 ? z.endAction : EndAction::NextZone)
        << "the one-zone file brought zone 3 alone back, zone " << z.tab + 1;
  }
  f.TabControl1->userSelectTab(0);
  dialogs.queueOpenFile(folder.file("all.Aled"));
  f.BitBtn4->userClick();
  // Opening the all-zones file restores each zone's end action and loop count, including 65535.
  for (const auto& z : zones) {
    EXPECT_EQ(f.project.zoneSettings(z.tab).endAction, z.endAction) << "zone " << z.tab + 1;
    EXPECT_EQ(f.project.zoneSettings(z.tab).loopCount, std::stoi(z.loops)) << "zone " << z.tab + 1;
  }
  EXPECT_EQ(f.ComboBox11->itemIndex(), EndAction::KeepLast);
}

TEST_F(PatternFiles, OpeningOneZoneKeepsAZeroDefaultTime) {
  twoFrames(0);
  f.project.zoneSettings(0).defaultTimes[2] = DefaultTime{0, DefaultTimeUnit::Seconds};
  saveWith(f.BitBtn8, folder.file("zone.led"));
  f.TabControl1->userSelectTab(1);
  dialogs.queueOpenFile(folder.file("zone.led"));
  f.BitBtn9->userClick();
  EXPECT_EQ(gridCell(f.project, 1, 3, 2), kRed);
  // The all-zones open turns a zero default time into 1000, but this one-zone open into tab index
  // 1 keeps 0 and its Seconds unit.
  EXPECT_EQ(f.time3->text(), "0");
  EXPECT_EQ(f.timeT3->itemIndex(), DefaultTimeUnit::Seconds);
}

TEST_F(PatternFiles, FilesThatDoNotHoldWhatTheyShouldAreRefusedAndChangeNothing) {
  twoFrames(0);
  saveWith(f.BitBtn8, folder.file("zone.led"));
  // The one-byte-short copy and the over-wide frame are both built from this valid file's own
  // header.
  const std::string image = folder.read("zone.led");
  folder.write("cut.led", image.substr(0, image.size() - 1));
  // 1028 channels (3084 bytes) in one whole frame: one more than a zone holds.
  folder.write("wide.led", std::string("\x0C\x0C\x00\x01", 4) + image.substr(4, 26) + std::string(3 + 3084, '\x01'));
  // This marker sits in the zone that tab 5 makes current, to prove that a refused open leaves it
  // alone.
  setGridCell(f.project, 5, 4, 4, 0x777777);
  const struct {
    TBitBtn* button;
    const char* file;
    const char* says;
  } cases[] = {{f.BitBtn4, "zone.led", "10"}, {f.BitBtn9, "cut.led", "1"}, {f.BitBtn9, "wide.led", "1028"}};
  f.TabControl1->userSelectTab(5);
  // Each refusal shows one message naming the file and a number from the reason. Neither the
  // marker nor zone index 1's first cell changes. zone.led is a one-zone file given to the
  // all-zones button.
  for (const auto& c : cases) {
    dialogs.clearShown();
    dialogs.queueOpenFile(folder.file(c.file));
    c.button->userClick();
    ASSERT_EQ(messages().size(), 1u) << c.file;
    EXPECT_NE(messages()[0].find(folder.file(c.file)), std::string::npos) << messages()[0];
    EXPECT_NE(messages()[0].find(c.says), std::string::npos) << messages()[0];
    EXPECT_EQ(dialogs.shownOf(Kind::MessageBox)[0].caption, "信息提示");
    EXPECT_EQ(gridCell(f.project, 5, 4, 4), 0x777777) << c.file;
    EXPECT_EQ(gridCell(f.project, 1, 3, 2), 0) << c.file;
  }
}

TEST_F(PatternFiles, ExportNamesFollowTheModel) {
  const struct {
    int model;
    const char* preset;
  } cases[] = {{4, "Q1"}, {5, "Q2"}, {0, "1"}, {11, "1"}};
  // The suggested export name depends only on the chosen model: 4 gives Q1, 5 gives Q2, and both 0
  // and 11 give 1.
  for (const auto& c : cases) {
    f.ComboBox6->userSelect(c.model);
    twoFrames(0);
    dialogs.queueSaveFile(std::nullopt);
    f.BitBtn17->userClick();
    EXPECT_EQ(lastDialog(Kind::SaveDialog).text, c.preset) << "model " << c.model;
  }
}

TEST_F(PatternFiles, ExportHoldsTheUploadImageInTheColourOrder) {
  twoFrames(0);
  f.ComboBox8->userSelect(0);  // RGB
  saveWith(f.BitBtn17, folder.file("Q.ZKD"));
  saveWith(f.BitBtn8, folder.file("Q.led"));
  // Offset 33 is past the 30-byte header and the frame's 3 leading bytes, so it holds the first
  // lamp's colour bytes.
  EXPECT_EQ(folder.read("Q.ZKD").substr(33, 3), "\xFF\x00\x00"s);
  EXPECT_EQ(folder.read("Q.led").substr(33, 3), "\x00\x00\xFF"s);
}

// What the user chooses in the window is the pattern's own facts: the
// project holds them, and the images are made from the project alone.
TEST_F(PatternFiles, TheWindowsChoicesAreThePatternsFactsInTheProject) {
  f.ComboBox6->userSelect(15);  // the model with a chip choice
  f.ComboBox4->userSelect(11);  // 12 lamps
  f.ComboBox8->userSelect(2);   // GRB
  f.BitBtn16->userClick();
  f.ListBox1->userSelect(1);
  f.ComboBox9->userSelect(3);   // 4 lamps a preview row
  // The window's choices are read back from project.pattern, not from the controls.
  const PatternSettings& facts = f.project.pattern;
  EXPECT_EQ(facts.model, 15);
  EXPECT_EQ(facts.lampCount, 12);
  EXPECT_EQ(facts.colourOrder, ColourOrder::GRB);
  EXPECT_EQ(facts.pixelChip, 1);
  EXPECT_EQ(facts.previewWidth, 4);
  twoFrames(0);
  // Encoding from the project alone must equal encoding with the same model, lamps, colour order
  // and chip passed explicitly.
  EXPECT_EQ(EncodePatternImage(f.project, 0, ImagePurpose::Upload, true),
            EncodePatternImage(f.project, headlessInputs(15, 12, 2, 1), 0, ImagePurpose::Upload, true));
}

TEST_F(PatternFiles, ExportOfAPortPairMergesBothPorts) {
  f.ComboBox6->userSelect(5);
  f.ComboBox4->userSelect(3);
  // Zones 2 and 3 each hold one cell, in different frames: column 3 and column 2.
  setGridCell(f.project, 2, 3, 3, kRed);
  setGridCell(f.project, 3, 6, 2, kRed);
  f.editor.zone = 3;
  saveWith(f.BitBtn17, folder.file("odd.ZKD"));
  f.editor.zone = 2;
  saveWith(f.BitBtn17, folder.file("even.ZKD"));
  const std::string odd = folder.read("odd.ZKD");
  // The file has two frames, each with 3 leading bytes and the 12 colour bytes of both ports, so
  // 30 + 2 × (3 + 24) = 84.
  EXPECT_EQ(odd.size(), 30 + 2 * (3 + 2 * 12u));
  // Exporting while either zone of the pair is current gives the same file.
  EXPECT_EQ(odd, folder.read("even.ZKD"));
}

}  // namespace
}  // namespace hl::test
