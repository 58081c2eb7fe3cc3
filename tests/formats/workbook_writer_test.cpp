// The zone written as an .xlsx: its shape, what a sheet cannot hold, and
// that what is written reads back.
#include "formats/workbook_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/headless_project.h"
#include "formats/workbook_reader.h"
#include "support/temp_dir.h"

namespace hl {
namespace {

TEST(WorkbookWriter, ShapeCoversEveryRowTheZoneShowsOrEncodes) {
  Project project;
  prepareHeadlessProject(project, 11, 4);  // zones 0, 2, 4, 6 hold three levels per lamp
  project.setCell(0, kFirstChannelRow, kFirstFrameColumn + 6, 9);
  project.setCell(1, kFirstChannelRow, kFirstFrameColumn + 2, 9);
  const struct {
    int zone, channels, frames;
  } cases[] = {{0, 12, 7}, {1, 4, 3}, {2, 12, 0}};
  for (const auto& c : cases) {
    const ZoneWorkbookShape shape = zoneWorkbookShape(project, c.zone, 4);
    EXPECT_EQ(shape.channels, c.channels) << "zone " << c.zone;
    EXPECT_EQ(shape.frames, c.frames) << "zone " << c.zone;
  }
}

TEST(WorkbookWriter, ColoursReadBackExactlyAndBlackStaysUnfilled) {
  Project project;
  prepareHeadlessProject(project, 0, 2);
  project.setCell(0, kFirstChannelRow, kFirstFrameColumn, 0x00563412);
  project.setCell(0, kFirstChannelRow + 1, kFirstFrameColumn + 2, 0x000000FF);
  test::TempDir dir;
  ASSERT_FALSE(writeZoneWorkbook(dir.file("z.xlsx"), project, 0, 2));
  const WorkbookFileRead file = readWorkbookFile(dir.file("z.xlsx"), CellWindow{5, 5});
  ASSERT_TRUE(file.read.sheet);
  const WorkbookSheet& sheet = *file.read.sheet;
  EXPECT_EQ(sheet.fill(1, 1).colour, 0x00563412u);
  EXPECT_EQ(sheet.fill(2, 3).colour, 0x000000FFu);
  EXPECT_EQ(sheet.fill(2, 3).colorIndex, 3);
  EXPECT_FALSE(sheet.fill(1, 2).filled());
  EXPECT_FALSE(sheet.fill(3, 1).filled());
}

// A level comes back through the import's brightness: a grey of its value.
TEST(WorkbookWriter, LevelsAreWrittenAsGreys) {
  Project project;
  prepareHeadlessProject(project, 11, 2);
  ASSERT_TRUE(project.isSingleColourZone(0));
  const CellColor levels[] = {1, 29, 200, 255, 300};
  for (int i = 0; i < 5; ++i) project.setCell(0, kFirstChannelRow, kFirstFrameColumn + i, levels[i]);
  test::TempDir dir;
  ASSERT_FALSE(writeZoneWorkbook(dir.file("levels.xlsx"), project, 0, 2));
  const WorkbookFileRead file = readWorkbookFile(dir.file("levels.xlsx"), CellWindow{2, 6});
  ASSERT_TRUE(file.read.sheet);
  const CellColor greys[] = {0x010101, 0x1D1D1D, 0xC8C8C8, 0xFFFFFF, 0xFFFFFF};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(file.read.sheet->fill(1, i + 1).colour, greys[i]) << "level " << levels[i];
}

TEST(WorkbookWriter, MoreFramesThanASheetHoldsWritesNothing) {
  Project project;
  prepareHeadlessProject(project, 0, 1);
  ASSERT_GT(project.frameColumns, kMaxWorkbookFrames + kFirstFrameColumn);
  project.setCell(0, kFirstChannelRow, kFirstFrameColumn + kMaxWorkbookFrames, 0xFF);  // frame 16385
  test::TempDir dir;
  const auto problem = writeZoneWorkbook(dir.file("wide.xlsx"), project, 0, 1);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, WorkbookWriteProblemKind::TooManyFrames);
  EXPECT_FALSE(std::filesystem::exists(dir.file("wide.xlsx")));
}

}  // namespace
}  // namespace hl
