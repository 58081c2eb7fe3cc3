// The spreadsheet import box and the export button with real workbooks:
// where cells land, which cells are read, what a bad number or a bad file
// leaves behind, and export / import round trips.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/project_content.h"
#include "editor/grid_map.h"
#include "support/workbook_files.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

// Red goes in the low byte, green in the second and blue in the third, so kOrange, rgb(255, 153,
// 0), is 0x0099FF. Every expected cell below is compared in this packing.
constexpr CellColor rgb(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16; }
// kGrey is the marker painted before an import. A cell that still holds it afterwards was not
// written by the import.
constexpr CellColor kRed = rgb(255, 0, 0), kYellow = rgb(255, 255, 0), kMagenta = rgb(255, 0, 255),
                    kOrange = rgb(255, 153, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255),
                    kCyan = rgb(0, 255, 255), kDarkRed = rgb(128, 0, 0), kGrey = rgb(9, 9, 9);

using Kind = ScriptedDialogHost::Kind;

// The window is started while the member f is initialised, which comes after both bases and after
// folder, and before SetUp runs. That is why SetUp can already select the lamp count.
class SpreadsheetImport : public ::testing::Test, protected WindowFixture {
 protected:
  // 50 lamps, so that the default 50 x 50 block fits the zone.
  void SetUp() override { f.ComboBox4->userSelect(49); }
  // Channel c, frame n of zone 1 is grid row c + 2, column n + 1. Channel 1, frame 1 is therefore
  // row 3, column 2. Sheet rows become channels and sheet columns become frames, so E1 is channel
  // 1, frame 5.
  CellColor cell(int channel, int frame) const { return gridCell(f.project, 0, channel + 2, frame + 1); }
  void setCell(int channel, int frame, CellColor c) { setGridCell(f.project, 0, channel + 2, frame + 1, c); }
  // Replaces a box's text as a user typing over it does.
  static void typeOver(TEdit* box, const std::string& text) {
    // Without the select-all, userType would add to the box's text instead of replacing it.
    box->selectAll();
    box->userType(text);
  }
  // Types the counts into the open box and imports path.
  void runImport(const std::string& path, const std::string& frames = "50", const std::string& channels = "50") {
    // Edit24 takes the frame count and Edit25 the channel count. The clicked import reads both
    // before it asks for a file, so the answer to the open dialog has to be queued first.
    typeOver(f.Edit24, frames);
    typeOver(f.Edit25, channels);
    dialogs.queueOpenFile(path);
    f.BitBtn13->userClick();
  }
  // Opens the box at the anchor first.
  void importFrom(const std::string& path, const std::string& frames = "50", const std::string& channels = "50") {
    // EXCEL1 opens the box (GroupBox11) and fills its start boxes from editor.anchorCell.
    // runImport alone reuses a box that is already open, so a test can change the start before
    // importing.
    f.EXCEL1->userClick();
    runImport(path, frames, channels);
  }
  std::vector<std::string> messages() const {
    // Only message-box texts are gathered, in the order they were shown. Open and save dialogs are
    // left out.
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.shownOf(Kind::MessageBox)) texts.push_back(shown.text);
    return texts;
  }
  TempDir folder;
  TForm2& f = start();
};

// Both workbook formats must give the same grid. Before each import the zone is cleared and three
// grey markers are placed: one on an unfilled cell that the import must black out, and two just
// past the 50th column and the 50th row, which must survive.
TEST_F(SpreadsheetImport, DefaultBlockInTheWorkbooksOwnColours) {
  for (const char* name : {"standard_colours.xls", "standard_colours.xlsx"}) {
    f.project.clearZone(0);
    setCell(1, 5, kGrey);    // E1 has no fill
    setCell(50, 51, kGrey);  // AY50 lies past the 50 columns read
    setCell(51, 50, kGrey);  // AX51 past the 50 rows
    importFrom(spreadsheetFixture(name));
    const struct {
      int channel, frame;
      CellColor colour;
      const char* what;
    } cases[] = {
        {1, 1, kRed, "index 3"},       {1, 2, kYellow, "index 6"},  {1, 3, kMagenta, "index 7"},
        {1, 4, kOrange, "index 45"},   {1, 5, 0, "no fill"},        {1, 6, kGreen, "index 4"},
        {1, 7, kBlue, "index 5"},      {1, 8, kDarkRed, "index 9"}, {2, 2, kCyan, "index 8"},
        {50, 50, kBlue, "AX50"},       {50, 51, kGrey, "AY50 not read"}, {51, 50, kGrey, "AX51 not read"},
    };
    for (const auto& c : cases) EXPECT_EQ(cell(c.channel, c.frame), c.colour) << name << ": " << c.what;
    // cxLabel3 shows channel/frame of the last cell read, so 50/50 means the whole default block
    // was read.
    EXPECT_EQ(f.cxLabel3->caption(), "50/50") << name << ": the last cell read";
    EXPECT_FALSE(f.GroupBox11->visible()) << name;
    EXPECT_EQ(app.cursor(), crDefault) << name;
  }
  EXPECT_TRUE(messages().empty());
  // back() is the dialog of the second, xlsx import. Both fixtures share a folder, so its initial
  // folder is the same either way.
  const auto dialog = dialogs.shownOf(Kind::OpenDialog).back().file;
  EXPECT_NE(dialog.filter.find("*.xls;*.xlsx"), std::string::npos) << dialog.filter;
  EXPECT_EQ(dialog.initialDir, std::filesystem::path(spreadsheetFixture("standard_colours.xls")).parent_path().string())
      << "where the last workbook was chosen";
}

// The history is cleared first, so the count holds only the import. The grey E1 makes sure the
// import changes something. N13 restores the earlier content and N14 brings the import back.
TEST_F(SpreadsheetImport, AnImportIsOneUndoStep) {
  setCell(1, 5, kGrey);  // a cell the import blacks out
  f.history.clear();
  const ProjectContent before = contentOf(f.project);
  importFrom(spreadsheetFixture("standard_colours.xls"));
  const ProjectContent after = contentOf(f.project);
  ASSERT_NE(before, after);
  EXPECT_EQ(f.history.undoCount(), 1u);
  f.N13->userClick();
  EXPECT_EQ(contentOf(f.project), before) << "undo brings the blacked-out cell back";
  f.N14->userClick();
  EXPECT_EQ(contentOf(f.project), after);
}

// Frame 250 is the last frame taken: column IP is the 250th column and IQ the 251st. A 300-column
// sheet therefore fills frames 1 to 250, and the grey marker at frame 251 stays.
TEST_F(SpreadsheetImport, ThreeHundredFramesReadAsTwoHundredFifty) {
  for (const char* name : {"wide_300_columns.xls", "wide_300_columns.xlsx"}) {
    f.project.clearZone(0);
    setCell(1, 251, kGrey);
    importFrom(spreadsheetFixture(name), "300", "1");
    EXPECT_EQ(cell(1, 1), kRed) << name;
    EXPECT_EQ(cell(1, 250), kRed) << name << ": column IP";
    EXPECT_EQ(cell(1, 251), kGrey) << name << ": column IQ is not read";
    EXPECT_EQ(f.cxLabel3->caption(), "1/250") << name;
  }
}

TEST_F(SpreadsheetImport, AnchorCellTakesA1) {
  // anchorCell is {grid column, grid row}. Column 11 is frame 10 and row 6 is channel 4, by the
  // offsets in cell(). A1 therefore lands on channel 4, frame 10 and B2 on channel 5, frame 11.
  // Channel 1, frame 1 is left at 0.
  f.editor.anchorCell = {11, 6};  // frame 10, channel 4
  f.EXCEL1->userClick();
  EXPECT_EQ(f.Edit21->text(), "10");
  EXPECT_EQ(f.Edit22->text(), "4");
  EXPECT_TRUE(f.GroupBox11->visible());
  importFrom(spreadsheetFixture("standard_colours.xlsx"));
  EXPECT_EQ(cell(4, 10), kRed) << "A1";
  EXPECT_EQ(cell(5, 11), kCyan) << "B2";
  EXPECT_EQ(cell(1, 1), 0u);
}

// Colours outside the standard palette must come through exactly, from the workbook's own palette
// in both formats.
TEST_F(SpreadsheetImport, OwnPaletteAndExactColours) {
  for (const char* name : {"custom_palette.xls", "custom_palette.xlsx"}) {
    importFrom(spreadsheetFixture(name));
    EXPECT_EQ(cell(1, 1), rgb(0x12, 0x34, 0x56)) << name;
    EXPECT_EQ(cell(1, 2), rgb(0xC8, 0x64, 0x32)) << name;
    EXPECT_EQ(cell(1, 3), rgb(0x0A, 0x0B, 0x0C)) << name;
    EXPECT_EQ(cell(2, 1), kRed) << name;
  }
}

// Model 11 keeps brightness levels in zone 1, as the grid shows them.
TEST_F(SpreadsheetImport, SingleColourZoneTakesTheBrightnessAsLevels) {
  // A colour becomes one level. The expected levels agree with 0.299 R + 0.587 G + 0.114 B
  // rounded: red gives 76, blue 29, yellow 225.9 to 226, and cyan 178.8 to 179.
  f.ComboBox6->userSelect(11);
  ASSERT_TRUE(f.project.isSingleColourZone(f.editor.zone));
  importFrom(spreadsheetFixture("standard_colours.xls"));
  const struct {
    int channel, frame;
    CellColor level;
    const char* what;
  } cases[] = {{1, 1, 76, "red"},  {1, 2, 226, "yellow"}, {1, 5, 0, "no fill"},
               {1, 7, 29, "blue"}, {2, 2, 179, "cyan"},   {50, 50, 29, "AX50 blue"}};
  for (const auto& c : cases) EXPECT_EQ(cell(c.channel, c.frame), c.level) << c.what;
  EXPECT_TRUE(messages().empty());
  // When nothing is cut, the summary goes only to Label13 and no message box is shown.
  EXPECT_EQ(f.Label13->caption(), "已导入 50 帧 × 50 路");
}

// Model 13 has 30 lamps and memory for 43 frames: the rest of the 50 x 50
// block is neither read nor written, and the user is told.
TEST_F(SpreadsheetImport, CellsPastTheLampsAndFramesAreCutAndReported) {
  // On model 13 the last grid row is channel 30 and the last column is 44, which is frame 43. The
  // markers at channel 31 and frame 44 sit just outside the zone, and the one at 30/43 sits on its
  // last cell. The report counts 50 - 43 = 7 frames and 50 - 30 = 20 channels cut.
  f.ComboBox6->userSelect(13);
  ASSERT_EQ(f.StringGrid1->rowCount() - 1, rowOfChannel(30));
  ASSERT_EQ(f.StringGrid1->colCount() - 1, 44) << "frame 43";
  setCell(31, 1, kGrey);
  setCell(1, 44, kGrey);
  setCell(30, 43, kGrey);
  importFrom(spreadsheetFixture("standard_colours.xlsx"));
  EXPECT_EQ(cell(1, 1), kRed);
  EXPECT_NE(cell(30, 43), kGrey) << "the last cell shown is written";
  EXPECT_EQ(cell(31, 1), kGrey) << "channel 31 is past the lamps";
  EXPECT_EQ(cell(1, 44), kGrey) << "frame 44 is past the memory";
  EXPECT_EQ(f.cxLabel3->caption(), "30/43") << "the last cell read";
  // The same report text is expected in the single message box and in Label13.
  const std::string report = "已导入 43 帧 × 30 路；第 43 帧之后的 7 帧被裁掉；第 30 路之后的 20 路被裁掉";
  EXPECT_EQ(messages(), std::vector<std::string>{report});
  EXPECT_EQ(f.Label13->caption(), report);
  EXPECT_FALSE(f.GroupBox11->visible());
}

// A start the zone does not show imports nothing, and no file is asked for.
TEST_F(SpreadsheetImport, AStartOutsideTheZoneAsksForNoFile) {
  // Item 7 is 8 lamps, so only channels 1 to 8 are valid. Edit21 takes a frame number, which is
  // grid column minus 1, so typing colCount - 1 points one column past the grid. Each bad start
  // must be refused before any open dialog, leave both markers and keep the box open.
  f.ComboBox4->userSelect(7);  // 8 lamps
  const std::string lastColumn = std::to_string(f.StringGrid1->colCount() - 1);
  const struct {
    TEdit* box;
    std::string text;
    const char* where;
  } cases[] = {{f.Edit22, "-3", "above channel 1"},
               {f.Edit22, "0", "on a heading row"},
               {f.Edit22, "9", "below channel 8"},
               {f.Edit21, "0", "left of frame 1"},
               {f.Edit21, lastColumn, "right of the last frame"}};
  for (const auto& c : cases) {
    // Records of the previous case are dropped so that messages() and the open-dialog check see
    // this case alone.
    dialogs.clearShown();
    f.project.clearZone(0);
    setCell(1, 1, kGrey);  // the zone's first cell
    setCell(8, 1, kGrey);
    f.EXCEL1->userClick();
    typeOver(c.box, c.text);
    f.BitBtn13->userClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"起始格不在本区的路和帧内，未导入"}) << c.where;
    EXPECT_TRUE(dialogs.shownOf(Kind::OpenDialog).empty()) << c.where;
    EXPECT_EQ(cell(1, 1), kGrey) << c.where;
    EXPECT_EQ(cell(8, 1), kGrey) << c.where;
    EXPECT_TRUE(f.GroupBox11->visible()) << c.where;
  }
  f.EXCEL1->userClick();
  // Starting on channel 8 with 50 channels requested, only sheet row 1 fits. A1's red lands on
  // channel 8 and 49 channels are reported cut.
  typeOver(f.Edit22, "8");  // sheet row 1 on channel 8, the last
  runImport(spreadsheetFixture("standard_colours.xls"));
  EXPECT_EQ(cell(8, 1), kRed);
  EXPECT_EQ(messages().back(), "已导入 50 帧 × 1 路；第 8 路之后的 49 路被裁掉");
}

// A frame count that is not a number raises one conversion error box and stops before the open
// dialog. The queued file is never taken, the marker and the open box remain, and the cursor is
// back to default.
TEST_F(SpreadsheetImport, NumberThatIsNoNumberChangesNothing) {
  setCell(1, 1, kGrey);
  f.EXCEL1->userClick();
  typeOver(f.Edit24, "x");
  dialogs.queueOpenFile(spreadsheetFixture("standard_colours.xls"));
  f.BitBtn13->userClick();
  EXPECT_EQ(errorBoxes(), 1u) << "the conversion error";
  EXPECT_TRUE(dialogs.shownOf(Kind::OpenDialog).empty()) << "the boxes are read before a file is asked for";
  EXPECT_EQ(cell(1, 1), kGrey);
  EXPECT_TRUE(f.GroupBox11->visible());
  EXPECT_EQ(app.cursor(), crDefault);
}

// The bad files are built from the fixtures: plain text, an xlsx cut in half, an xls cut to its
// first 2048 bytes, an empty file, and a name never written. Each must give exactly one message
// with the expected wording and leave the marker.
TEST_F(SpreadsheetImport, MalformedAndForeignFilesAreRefusedBeforeAnyCell) {
  const auto xlsx = fileBytes(spreadsheetFixture("standard_colours.xlsx"));
  const auto xls = fileBytes(spreadsheetFixture("standard_colours.xls"));
  folder.write("text.xls", "channel 1\nchannel 2\n");
  folder.write("cut.xlsx", std::string(xlsx.begin(), xlsx.begin() + long(xlsx.size() / 2)));
  folder.write("cut.xls", std::string(xls.begin(), xls.begin() + 2048));
  folder.write("pattern.xlsx", "");
  const struct {
    const char* file;
    const char* says;
  } cases[] = {{"text.xls", "不是 Excel 工作簿"},
               {"cut.xlsx", "工作簿已损坏"},
               {"cut.xls", "工作簿已损坏"},
               {"pattern.xlsx", "不是 Excel 工作簿"},
               {"missing.xls", "无法读取文件"}};
  std::vector<TCursor> cursorsWhileOpen;
  // The hook records the cursor while each dialog is up, so back() is the cursor while the message
  // box is shown. It proves the busy cursor is reset before the message, not after it.
  dialogs.setWhileOpen([&] { cursorsWhileOpen.push_back(app.cursor()); });
  for (const auto& c : cases) {
    dialogs.clearShown();
    cursorsWhileOpen.clear();
    setCell(1, 1, kGrey);
    importFrom(folder.file(c.file));
    EXPECT_EQ(cursorsWhileOpen.back(), crDefault) << c.file << ": the message comes with the normal cursor";
    ASSERT_EQ(messages().size(), 1u) << c.file;
    EXPECT_NE(messages()[0].find(c.says), std::string::npos) << c.file << ": " << messages()[0];
    EXPECT_EQ(cell(1, 1), kGrey) << c.file;
    EXPECT_TRUE(f.GroupBox11->visible()) << c.file;
    EXPECT_EQ(app.cursor(), crDefault) << c.file;
  }
}

// The import runs through without handing the message loop a turn, so no
// posted message (a second import among them) runs while cells are written.
TEST_F(SpreadsheetImport, RunsWithoutProcessingMessages) {
  // A message posted before the import must still be pending afterwards. An import that pumped the
  // queue would have taken it.
  ASSERT_TRUE(app.postMessage(f.handle(), 0x0400, 0, 0));
  const std::size_t pending = app.pendingMessageCount();
  importFrom(spreadsheetFixture("standard_colours.xls"));
  EXPECT_EQ(cell(1, 1), kRed);
  EXPECT_EQ(app.pendingMessageCount(), pending);
}

TEST_F(SpreadsheetImport, CancelHidesTheBox) {
  f.EXCEL1->userClick();
  // Button22 closes the box without importing.
  f.Button22->userClick();
  EXPECT_FALSE(f.GroupBox11->visible());
}

// Export tests reuse the import fixture so that a written workbook can be read back through the
// same box.
class SpreadsheetExport : public SpreadsheetImport {
 protected:
  // Exports the zone shown as name, then clears the zone and imports it back
  // from A1 into channel 1, frame 1.
  void roundTrip(const std::string& name, int frames, int channels) {
    // The save name has no extension. The export writes name + ".xlsx", which is the file imported
    // below.
    dialogs.queueSaveFile(folder.file(name));
    f.BitBtn14->userClick();
    ASSERT_TRUE(messages().empty()) << messages()[0];
    f.project.clearZone(f.editor.zone);
    // Grid column 2, row 3 is frame 1, channel 1, so A1 returns to where the export started.
    f.editor.anchorCell = {2, 3};
    importFrom(folder.file(name + ".xlsx"), std::to_string(frames), std::to_string(channels));
  }
};

// Cells with (channel + frame) % 3 == 0 are left 0, so empty cells between coloured ones must come
// back as 0. For example, channel 1, frame 1 is rgb(30, 12, 1) and channel 1, frame 2 stays 0. The
// save dialog offers only xlsx.
TEST_F(SpreadsheetExport, FullColourZoneComesBack) {
  f.ComboBox4->userSelect(7);  // 8 lamps
  for (int channel = 1; channel <= 8; ++channel)
    for (int frame = 1; frame <= 20; ++frame)
      if ((channel + frame) % 3) setCell(channel, frame, rgb(channel * 30, frame * 12, (channel * frame) % 256));
  roundTrip("colours", 20, 8);
  for (int channel = 1; channel <= 8; ++channel)
    for (int frame = 1; frame <= 20; ++frame)
      EXPECT_EQ(cell(channel, frame), (channel + frame) % 3 ? rgb(channel * 30, frame * 12, (channel * frame) % 256) : 0)
          << channel << "/" << frame;
  const auto dialog = dialogs.shownOf(Kind::SaveDialog).back().file;
  EXPECT_EQ(dialog.filter, "Excel files (*.xlsx)|*.xlsx");
}

TEST_F(SpreadsheetExport, SingleColourZoneKeepsItsLevels) {
  f.ComboBox6->userSelect(11);  // zone 1 holds a level for each of red, green and blue of each lamp
  // 2 lamps times 3 colours gives 6 level rows. The values row * 40 + frame run from 41 to 245, so
  // each stays within a byte.
  f.ComboBox4->userSelect(1);   // 2 lamps: 6 level rows
  ASSERT_TRUE(f.project.isSingleColourZone(f.editor.zone));
  for (int row = 1; row <= 6; ++row)
    for (int frame = 1; frame <= 5; ++frame) setCell(row, frame, CellColor(row * 40 + frame));
  roundTrip("levels", 5, 6);
  for (int row = 1; row <= 6; ++row)
    for (int frame = 1; frame <= 5; ++frame) EXPECT_EQ(cell(row, frame), CellColor(row * 40 + frame)) << row << "/" << frame;
}

TEST_F(SpreadsheetExport, NothingToSaveWritesNothing) {
  // Frame 1 alone gives the nothing-to-save message and no file. In AChosenXlsBecomesXlsx a cell
  // in frame 2 is enough to write.
  setCell(1, 1, kRed);  // frame 1 alone is no pattern
  dialogs.queueSaveFile(folder.file("empty.xlsx"));
  f.BitBtn14->userClick();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "没有花样需要保存");
  EXPECT_FALSE(std::filesystem::exists(folder.file("empty.xlsx")));
}

// The zone shown is the one written: another zone's pattern is no reason to
// write an empty workbook.
TEST_F(SpreadsheetExport, AnEmptyZoneShownIsNothingToSave) {
  ASSERT_EQ(f.editor.zone, 0);
  // Zone 2 holds a pattern while the zone shown, zone 1, stays empty.
  setGridCell(f.project, 1, 3, 5, kRed);  // zone 2, channel 1, frame 4
  dialogs.queueSaveFile(folder.file("zone1.xlsx"));
  f.BitBtn14->userClick();
  EXPECT_EQ(messages(), std::vector<std::string>{"没有花样需要保存"});
  EXPECT_FALSE(std::filesystem::exists(folder.file("zone1.xlsx")));
}

// An .xls ending, in either case, is replaced by .xlsx rather than added to. The written a.xlsx is
// then read back as 2 frames by 1 channel.
TEST_F(SpreadsheetExport, AChosenXlsBecomesXlsx) {
  setCell(1, 2, kRed);
  for (const char* name : {"a.xls", "b.XLS"}) {
    dialogs.queueSaveFile(folder.file(name));
    f.BitBtn14->userClick();
  }
  EXPECT_TRUE(messages().empty());
  for (const char* written : {"a.xlsx", "b.xlsx"}) EXPECT_TRUE(std::filesystem::exists(folder.file(written))) << written;
  for (const char* never : {"a.xls", "a.xls.xlsx", "b.XLS", "b.XLS.xlsx"})
    EXPECT_FALSE(std::filesystem::exists(folder.file(never))) << never;
  f.project.clearZone(0);
  importFrom(folder.file("a.xlsx"), "2", "1");
  EXPECT_EQ(cell(1, 2), kRed);
}

TEST_F(SpreadsheetExport, FailedWriteLeavesNoFile) {
  setCell(1, 2, kRed);
  // The folder in this path does not exist, so the write fails. The message must begin with the
  // fixed text followed by the path, which the rfind at 0 checks, and no file may appear.
  const std::string path = folder.file("missing-folder/out.xlsx");
  dialogs.queueSaveFile(path);
  f.BitBtn14->userClick();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("无法保存文件：\n" + path, 0), 0u) << messages()[0];
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(app.cursor(), crDefault);
}

}  // namespace
}  // namespace hl::test
