// The spreadsheet import on sheets made here: levels in single-colour zones,
// what the zone does not hold is neither read nor written but reported, and
// a block that starts outside the zone changes nothing.
#include "editor/sheet_import.h"

#include <gtest/gtest.h>

#include "editor/picture_import_text.h"

namespace hl::test {
namespace {

// Colours keep red in the low byte, so kRed is 0x0000FF and kBlue is 0xFF0000. kGrey marks cells
// that no import has touched, so a later red or level shows that a write happened.
constexpr CellColor kRed = 0x0000FF, kYellow = 0x00FFFF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kGrey = 0x090909;

// A sheet whose cells (row, column) from 1 are all filled with colour.
struct FilledSheet {
  // Rows stand for channels and columns for frames, both counted from 1. The default 60 rows by
  // 256 columns reach past every room used below, so any cut comes from the plan and not from the
  // sheet running out.
  explicit FilledSheet(CellColor colour, int rows = 60, int columns = 256) : sheet({rows, columns, 1, 1}) {
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) sheet.setFill(r, c, {3, colour});
  }
  WorkbookSheet sheet;
  // The import reads the sheet through this view, which is built anew on each call.
  SpreadsheetWorksheet view() const { return SpreadsheetWorksheet(sheet); }
};

// Lamps 0..11 and frames 0..27 of zone 0 start grey.
constexpr int kGreyLamps = 12, kGreyFrames = 28;

class SheetImport : public ::testing::Test {
 protected:
  // Tests that loop over cases call SetUp again, so each case starts from the same grey block.
  void SetUp() override {
    project.resetProject();
    // Fills lamps 0 to 11 and frames 0 to 27 of zone 0. This is wider than the 8 by 20 room used
    // below, so a write past the room would show as a cell that is not grey.
    project.fillCells(0, 0, kGreyLamps - 1, 0, kGreyFrames - 1, kGrey);
  }
  // Boxes as the window's defaults give them for the anchor on channel 1, frame 1.
  static SpreadsheetImportBoxes fromA1(long long frames, long long channels) { return {1, 1, frames, channels}; }
  Project project;
};

// One plan goes into zone 0, which holds levels, and zone 1, which holds colours. A yellow fill
// must land as level 226 in zone 0 and as 0x00FFFF in zone 1.
TEST_F(SheetImport, SingleColourZonesTakeTheBrightnessAsLevels) {
  const struct {
    CellColor fill;
    CellColor level;
  } cases[] = {{kRed, 76}, {kYellow, 226}, {kBlue, 29}, {kWhite, 255}, {0, 0}};
  for (const auto& c : cases) {
    // Set on each pass, ahead of the asserts that check which zones it makes single-colour.
    project.familyMode = FamilyMode::SingleAlternate;  // zones 0, 2, 4, 6 hold levels
    ASSERT_TRUE(project.isSingleColourZone(0));
    ASSERT_FALSE(project.isSingleColourZone(1));
    // The boxes start at frame 1, channel 1 and take 2 frames by 2 channels. The room of 2 lamps
    // by 2 frames keeps them all, so (lamp 0, frame 0) and (lamp 1, frame 1) are both written.
    const SpreadsheetImportPlan plan = planSpreadsheetImport(fromA1(2, 2), {2, 2});
    const FilledSheet sheet(c.fill);
    importSheetCells(project, 0, sheet.view(), plan);
    importSheetCells(project, 1, sheet.view(), plan);
    EXPECT_EQ(project.cell(0, 0, 0), c.level) << std::hex << c.fill;
    EXPECT_EQ(project.cell(0, 1, 1), c.level) << std::hex << c.fill;
    // Ties the level to brightnessOf, so the spreadsheet and picture imports give a lamp the same
    // level for the same colour.
    EXPECT_EQ(project.cell(0, 1, 1), brightnessOf(c.fill)) << "the picture import's brightness";
    EXPECT_EQ(project.cell(1, 0, 0), c.fill) << "a full-colour zone keeps the colour";
  }
}

TEST_F(SheetImport, CellsTheZoneDoesNotHoldAreCutAndReported) {
  // The zone holds channels 1..8 and frames 1..20.
  const SpreadsheetImportRoom room{8, 20};
  // Worked case: from frame 15, channel 5, asking 300 frames by 100000000 channels keeps channels
  // 5 to 8 (4) and frames 15 to 20 (6). It cuts 99999996 channels and 294 frames. Last positions
  // are 1-based: boxes {5,3,10,3} end at channel 3+3-1=5 and frame 5+10-1=14.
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
    // The plan's window counts rows as channels and columns as frames.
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
    // Boxes count from 1 while lamps and frames count from 0, hence the minus one.
    const long long firstLamp = c.boxes.firstChannel - 1, firstFrame = c.boxes.firstFrame - 1;
    for (int lamp = 0; lamp < kGreyLamps; ++lamp)
      for (int frame = 0; frame < kGreyFrames; ++frame) {
        // Only the kept block may turn red. Every other cell, including lamps 8 to 11 and frames
        // 20 to 27 past the room, must stay grey.
        const bool written = lamp >= firstLamp && lamp < firstLamp + c.channels && frame >= firstFrame &&
                             frame < firstFrame + c.frames;
        EXPECT_EQ(project.cell(0, lamp, frame), written ? kRed : kGrey) << c.says << " at " << lamp << "/" << frame;
      }
  }
}

TEST_F(SheetImport, AStartOutsideTheZoneChangesNothing) {
  const SpreadsheetImportRoom room{8, 20};
  // Each start lies past an edge of the 8 by 20 room. The plan is then marked outside and empty,
  // the import reports NoRoom, and every cell stays grey.
  const struct {
    long long firstFrame, firstChannel;
    const char* where;
  } cases[] = {{1, -3, "above channel 1"}, {1, 0, "on channel 0"}, {1, 9, "below channel 8"},
               {0, 1, "left of frame 1"}, {-5, 1, "far left"},     {21, 1, "right of frame 20"}};
  for (const auto& c : cases) {
    SetUp();
    const SpreadsheetImportPlan plan = planSpreadsheetImport({c.firstFrame, c.firstChannel, 50, 50}, room);
    EXPECT_TRUE(plan.outside) << c.where;
    EXPECT_TRUE(plan.empty()) << c.where << ": no cell is kept";
    const PictureImportOutcome outcome = importSheetCells(project, 0, FilledSheet(kRed).view(), plan);
    EXPECT_EQ(outcome.problem, PictureProblem::NoRoom) << c.where;
    for (int lamp = 0; lamp < kGreyLamps; ++lamp)
      for (int frame = 0; frame < kGreyFrames; ++frame) ASSERT_EQ(project.cell(0, lamp, frame), kGrey) << c.where;
  }
  // The far corner of the room still counts as inside.
  EXPECT_FALSE(planSpreadsheetImport({20, 8, 50, 50}, room).outside) << "channel 8, frame 20 is the last cell";
}

// Three levels a lamp give a single-colour zone of 1024 lamps more rows than
// the store has lamps; what lies past the store is cut.
TEST_F(SheetImport, ARoomPastTheStoreIsHeldToTheStore) {
  // The room is taller and longer than the store, so the plan stops at kStoreLamps and
  // kStoreFrames instead.
  const SpreadsheetImportRoom room{3 * 1024, kStoreFrames + 500};
  // From channel 1000, 100 channels are asked for: channels 1000 to kStoreLamps are kept and the
  // rest are cut.
  const SpreadsheetImportPlan low = planSpreadsheetImport({1, 1000, 5, 100}, room);
  ASSERT_FALSE(low.outside);
  EXPECT_EQ(low.rows, kStoreLamps - 999) << "channels 1000 to the store's last";
  EXPECT_EQ(low.rowsCut, 100 - (kStoreLamps - 999));
  // From frame kStoreFrames - 1, 250 frames are asked for: only 2 fit and 248 are cut.
  const SpreadsheetImportPlan late = planSpreadsheetImport({kStoreFrames - 1, 1, 250, 5}, room);
  ASSERT_FALSE(late.outside);
  EXPECT_EQ(late.columns, 2) << "the store's last two frames";
  EXPECT_EQ(late.columnsCut, 248);
  // A start one past the store is outside, even though the room would reach it.
  EXPECT_TRUE(planSpreadsheetImport({1, kStoreLamps + 1, 5, 5}, room).outside);
  EXPECT_TRUE(planSpreadsheetImport({kStoreFrames + 1, 1, 5, 5}, room).outside);
}

TEST_F(SheetImport, TheRoomIsWhatTheEncoderWrites) {
  project.memoryBytes = 29 + 100 * (3 * 10 + 3);  // 100 records, 98 frames, of 10 lamps
  project.familyMode = FamilyMode::Standard;
  // In colour mode the room is the 10 lamps asked for and the 98 frames the memory holds. In level
  // mode the lamps triple and the frames become kSingleColourCapacityFrames.
  const SpreadsheetImportRoom colours = spreadsheetImportRoom(project, 0, 10);
  EXPECT_EQ(colours.lamps, 10);
  EXPECT_EQ(colours.frames, 98);
  project.familyMode = FamilyMode::SingleAlternate;
  const SpreadsheetImportRoom levels = spreadsheetImportRoom(project, 0, 10);
  EXPECT_EQ(levels.lamps, 30) << "three levels per lamp";
  EXPECT_EQ(levels.frames, kSingleColourCapacityFrames);
}

}  // namespace
}  // namespace hl::test
