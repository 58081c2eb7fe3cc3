// The spreadsheet import on sheets made here: levels in single-colour zones,
// what the zone does not hold is neither read nor written but reported, and
// a block that starts outside the zone changes nothing.
#include "editor/sheet_import.h"

#include <gtest/gtest.h>

#include "editor/picture_import_text.h"

namespace hl::test {
namespace {

constexpr CellColor kRed = 0x0000FF, kYellow = 0x00FFFF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kGrey = 0x090909;

// A sheet whose cells (row, column) from 1 are all filled with colour.
struct FilledSheet {
  explicit FilledSheet(CellColor colour, int rows = 60, int columns = 256) : sheet({rows, columns, 1, 1}) {
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) sheet.setFill(r, c, {3, colour});
  }
  WorkbookSheet sheet;
  SpreadsheetWorksheet view() const { return SpreadsheetWorksheet(sheet); }
};

class SheetImport : public ::testing::Test {
 protected:
  void SetUp() override {
    project.resetProject();
    for (int row = 0; row < kFirstChannelRow + 12; ++row)
      for (int column = 0; column < 30; ++column) project.setCell(0, row, column, kGrey);
  }
  // Boxes as the window's defaults give them for the anchor on channel 1, frame 1.
  static SpreadsheetImportBoxes fromA1(long long frames, long long channels) { return {1, 1, frames, channels}; }
  Project project;
};

TEST_F(SheetImport, SingleColourZonesTakeTheBrightnessAsLevels) {
  const struct {
    CellColor fill;
    CellColor level;
  } cases[] = {{kRed, 76}, {kYellow, 226}, {kBlue, 29}, {kWhite, 255}, {0, 0}};
  for (const auto& c : cases) {
    project.familyMode = FamilyMode::SingleAlternate;  // zones 0, 2, 4, 6 hold levels
    ASSERT_TRUE(project.isSingleColourZone(0));
    ASSERT_FALSE(project.isSingleColourZone(1));
    const SpreadsheetImportPlan plan = planSpreadsheetImport(fromA1(2, 2), {rowOfChannel(2), 3});
    const FilledSheet sheet(c.fill);
    importSheetCells(project, 0, sheet.view(), plan);
    importSheetCells(project, 1, sheet.view(), plan);
    EXPECT_EQ(project.cell(0, 3, 2), c.level) << std::hex << c.fill;
    EXPECT_EQ(project.cell(0, 4, 3), c.level) << std::hex << c.fill;
    EXPECT_EQ(project.cell(0, 4, 3), brightnessOf(c.fill)) << "the picture import's brightness";
    EXPECT_EQ(project.cell(1, 3, 2), c.fill) << "a full-colour zone keeps the colour";
  }
}

TEST_F(SheetImport, CellsTheZoneDoesNotHoldAreCutAndReported) {
  // The zone holds channels 1..8 and frames 1..20.
  const SpreadsheetImportRoom room{rowOfChannel(8), 21};
  const struct {
    SpreadsheetImportBoxes boxes;
    int channels, frames, channelsCut;
    long long framesCut;
    int lastChannel, lastFrame;
    const char* says;
  } cases[] = {
      {fromA1(50, 50), 8, 20, 42, 30, 8, 20,
       "imported 20 frames x 8 channels; cut 30 frames after frame 20; cut 42 channels after channel 8"},
      {fromA1(20, 8), 8, 20, 0, 0, 8, 20, "imported 20 frames x 8 channels"},
      {{5, 3, 10, 3}, 3, 10, 0, 0, 5, 14, "imported 10 frames x 3 channels"},
      {{15, 5, 300, 100000000}, 4, 6, 99999996, 294, 8, 20,
       "imported 6 frames x 4 channels; cut 294 frames after frame 20; cut 99999996 channels after channel 8"},
      {fromA1(300, 1), 1, 20, 0, 280, 1, 20, "imported 20 frames x 1 channels; cut 280 frames after frame 20"},
  };
  for (const auto& c : cases) {
    SetUp();
    const SpreadsheetImportPlan plan = planSpreadsheetImport(c.boxes, room);
    EXPECT_EQ(plan.window().rows, c.channels) << c.says << ": the rows the workbook keeps";
    EXPECT_EQ(plan.window().columns, c.frames) << c.says;
    const PictureImportOutcome outcome = importSheetCells(project, 0, FilledSheet(kRed).view(), plan);
    EXPECT_EQ(outcome.problem, PictureProblem::None);
    EXPECT_EQ(outcome.channels, c.channels) << c.says;
    EXPECT_EQ(outcome.frames, c.frames) << c.says;
    EXPECT_EQ(outcome.channelsCut, c.channelsCut) << c.says;
    EXPECT_EQ(outcome.framesCut, c.framesCut) << c.says;
    EXPECT_EQ(outcome.lastChannel, c.lastChannel) << c.says;
    EXPECT_EQ(outcome.lastFrame, c.lastFrame) << c.says;
    EXPECT_EQ(describePictureImportEnglish(outcome), c.says);
    const long long firstRow = c.boxes.firstChannel + 2, firstColumn = c.boxes.firstFrame + 1;
    for (int row = 0; row < kFirstChannelRow + 12; ++row)
      for (int column = 0; column < 30; ++column) {
        const bool written = row >= firstRow && row < firstRow + c.channels && column >= firstColumn &&
                             column < firstColumn + c.frames;
        EXPECT_EQ(project.cell(0, row, column), written ? kRed : kGrey) << c.says << " at " << row << "/" << column;
      }
  }
}

TEST_F(SheetImport, AStartOutsideTheZoneChangesNothing) {
  const SpreadsheetImportRoom room{rowOfChannel(8), 21};
  const struct {
    long long firstFrame, firstChannel;
    const char* where;
  } cases[] = {{1, -3, "above channel 1"}, {1, 0, "on a heading row"}, {1, 9, "below channel 8"},
               {0, 1, "left of frame 1"}, {-5, 1, "far left"},     {21, 1, "right of frame 20"}};
  for (const auto& c : cases) {
    SetUp();
    const SpreadsheetImportPlan plan = planSpreadsheetImport({c.firstFrame, c.firstChannel, 50, 50}, room);
    EXPECT_TRUE(plan.outside) << c.where;
    EXPECT_TRUE(plan.empty()) << c.where << ": no cell is kept";
    const PictureImportOutcome outcome = importSheetCells(project, 0, FilledSheet(kRed).view(), plan);
    EXPECT_EQ(outcome.problem, PictureProblem::NoRoom) << c.where;
    for (int row = 0; row < kFirstChannelRow + 12; ++row)
      for (int column = 0; column < 30; ++column) ASSERT_EQ(project.cell(0, row, column), kGrey) << c.where;
  }
  EXPECT_FALSE(planSpreadsheetImport({20, 8, 50, 50}, room).outside) << "channel 8, frame 20 is the last cell";
}

TEST_F(SheetImport, TheRoomIsWhatTheEncoderWrites) {
  project.memoryBytes = 29 + 100 * (3 * 10 + 3);  // 100 grid columns for 10 lamps
  project.familyMode = FamilyMode::Standard;
  const SpreadsheetImportRoom colours = spreadsheetImportRoom(project, 0, 10);
  EXPECT_EQ(colours.lastRow, rowOfChannel(10));
  EXPECT_EQ(colours.lastColumn, 99);
  project.familyMode = FamilyMode::SingleAlternate;
  const SpreadsheetImportRoom levels = spreadsheetImportRoom(project, 0, 10);
  EXPECT_EQ(levels.lastRow, rowOfChannel(30)) << "three level rows per lamp";
  EXPECT_EQ(levels.lastColumn, kSingleColourCapacityColumns - 1);
}

}  // namespace
}  // namespace hl::test
