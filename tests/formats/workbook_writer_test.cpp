// The zone written as an .xlsx: its shape, what a sheet cannot hold, and
// that what is written reads back.
#include "formats/workbook_writer.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

#include "formats/headless_project.h"
#include "formats/workbook_reader.h"
#include "formats/workbook_xlsx.h"
#include "support/temp_dir.h"

namespace hl {
namespace {

TEST(WorkbookWriter, ShapeCoversEveryRowTheZoneShowsOrEncodes) {
  Project project;
  prepareHeadlessProject(project, 11, 4);  // zones 0, 2, 4, 6 hold three levels per lamp
  project.setCell(0, 0, 6, 9);
  project.setCell(1, 0, 2, 9);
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
  project.setCell(0, 0, 0, 0x00563412);
  project.setCell(0, 1, 2, 0x000000FF);
  test::TempDir dir;
  ASSERT_FALSE(writeZoneWorkbook(dir.file("z.xlsx"), project, 0, 2));
  // Rows are lamps and columns are frames, both counted from 1, so lamp 1 at frame 2 is cell
  // (2,3). The 5 by 5 window reaches past the two lamps and three frames written, which lets the
  // black cells be checked.
  const WorkbookFileRead file = readWorkbookFile(dir.file("z.xlsx"), CellWindow{5, 5});
  ASSERT_TRUE(file.read.sheet);
  const WorkbookSheet& sheet = *file.read.sheet;
  EXPECT_EQ(sheet.fill(1, 1).colour, 0x00563412u);
  EXPECT_EQ(sheet.fill(2, 3).colour, 0x000000FFu);
  EXPECT_EQ(sheet.fill(2, 3).colorIndex, 3);
  // Lamp 0 at frame 1 was never set, so it is black and stays without a fill. Row 3 lies past the
  // zone's two lamps.
  EXPECT_FALSE(sheet.fill(1, 2).filled());
  EXPECT_FALSE(sheet.fill(3, 1).filled());
}

// A level comes back through the import's brightness: a grey of its value.
TEST(WorkbookWriter, LevelsAreWrittenAsGreys) {
  Project project;
  prepareHeadlessProject(project, 11, 2);
  ASSERT_TRUE(project.isSingleColourZone(0));
  const CellColor levels[] = {1, 29, 200, 255, 300};
  for (int i = 0; i < 5; ++i) project.setCell(0, 0, i, levels[i]);
  test::TempDir dir;
  ASSERT_FALSE(writeZoneWorkbook(dir.file("levels.xlsx"), project, 0, 2));
  const WorkbookFileRead file = readWorkbookFile(dir.file("levels.xlsx"), CellWindow{2, 6});
  ASSERT_TRUE(file.read.sheet);
  // Each level v reads back as the grey with v in all three bytes, so 29 gives 0x1D1D1D. The level
  // 300 does not fit in a byte and reads back white, like 255.
  const CellColor greys[] = {0x010101, 0x1D1D1D, 0xC8C8C8, 0xFFFFFF, 0xFFFFFF};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(file.read.sheet->fill(1, i + 1).colour, greys[i]) << "level " << levels[i];
}

TEST(WorkbookWriter, MoreFramesThanASheetHoldsWritesNothing) {
  Project project;
  prepareHeadlessProject(project, 0, 1);
  ASSERT_GT(project.maxFrames, kMaxWorkbookFrames);
  project.setCell(0, 0, kMaxWorkbookFrames, 0xFF);  // frame 16385 as the user counts
  test::TempDir dir;
  // A cell at frame index kMaxWorkbookFrames needs one column more than a sheet allows. The write
  // must return a problem and must not leave a partial file behind.
  const auto problem = writeZoneWorkbook(dir.file("wide.xlsx"), project, 0, 1);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, WorkbookWriteProblemKind::TooManyFrames);
  EXPECT_FALSE(std::filesystem::exists(dir.file("wide.xlsx")));
}

// The unpacked size of an entry of the package at path, or 0.
zip_uint64_t entrySize(const std::string& path, const char* entry) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return 0;
  zip_stat_t stat;
  // The size is taken only when zip_stat succeeds. A missing entry gives 0, the same as an archive
  // that cannot be opened.
  zip_stat_init(&stat);
  const zip_uint64_t size = zip_stat(archive, entry, 0, &stat) == 0 ? stat.size : 0;
  // The archive was opened read-only, so it is closed with zip_discard without writing anything.
  zip_discard(archive);
  return size;
}

// A zone of 1024 lamps that models 4 and 5 can export whole.
struct LargeZoneWorkbook : ::testing::Test {
  static constexpr int kLamps = 1024;
  Project project;
  test::TempDir dir;
  zip_uint64_t sheetBytes = 0, stylesBytes = 0;  // as exported, unpacked

  void SetUp() override { prepareHeadlessProject(project, 4, kLamps); }
  // Exports the zone and reads its channels by frames back.
  WorkbookSheet exportAndRead(int frames) {
    const std::string path = dir.file("large.xlsx");
    // A write problem is recorded as a failure, but the sizes and the read still run, so later
    // checks report what came back.
    if (const auto problem = writeZoneWorkbook(path, project, 0, kLamps))
      ADD_FAILURE() << describeWorkbookWriteProblemEnglish(*problem);
    sheetBytes = entrySize(path, "xl/worksheets/sheet1.xml");
    stylesBytes = entrySize(path, "xl/styles.xml");
    // The window is one row per lamp and frames columns wide, so the whole exported zone is read.
    WorkbookFileRead file = readWorkbookFile(path, CellWindow{kLamps, frames});
    if (!file.read.sheet) {
      ADD_FAILURE() << (file.read.problem ? describeWorkbookProblemEnglish(*file.read.problem) : file.failure);
      // An empty sheet is returned so the caller's checks fail on its cells instead of
      // dereferencing nothing.
      return WorkbookSheet(CellWindow{});
    }
    return std::move(*file.read.sheet);
  }
};

TEST_F(LargeZoneWorkbook, EveryColourAnExportMayHoldReadsBack) {
  // 60000 distinct colours over 1024 channels of 59 frames, spread over the
  // colour cube.
  const int frames = int((kMaxWorkbookColours + kLamps - 1) / kLamps);
  ASSERT_LE(frames, kMaxWindowColumns);
  // A step of 277 keeps each colour distinct. The last one, 60000 × 277 = 16620000, still fits in
  // 24 bits, which the assert below checks.
  const auto colourOf = [](std::size_t i) { return CellColor((i + 1) * 277); };
  ASSERT_LE(colourOf(kMaxWorkbookColours - 1), 0xFFFFFFu);
  std::size_t written = 0;
  // The written counter stops the fill at kMaxWorkbookColours, so the last frame is only partly
  // set. 59 frames of 1024 cells hold 60416, which leaves 416 cells black.
  for (int frame = 0; frame < frames; ++frame)
    for (int lamp = 0; lamp < kLamps && written < kMaxWorkbookColours; ++lamp)
      project.setCell(0, lamp, frame, colourOf(written++));
  const WorkbookSheet sheet = exportAndRead(frames);
  EXPECT_GT(stylesBytes, zip_uint64_t(8) << 20) << "over the bound of an older reader";
  std::size_t checked = 0;
  for (int frame = 0; frame < frames; ++frame)
    for (int lamp = 0; lamp < kLamps && checked < kMaxWorkbookColours; ++lamp) {
      const CellColor expected = project.cell(0, lamp, frame);
      // FAIL ends the test at the first mismatch rather than reporting each of up to 60000 cells.
      if (sheet.fill(lamp + 1, frame + 1).colour != expected)
        FAIL() << "channel " << lamp + 1 << ", frame " << frame + 1;
      ++checked;
    }
  EXPECT_EQ(checked, kMaxWorkbookColours);
}

TEST_F(LargeZoneWorkbook, AnExportWhoseSheetPassesTheOldBoundReadsBack) {
  // Every cell of 1024 channels by 3500 frames filled: a sheet of some 74 MB,
  // over the 64 MiB an older reader took.
  const int frames = 3500;
  ASSERT_GE(project.maxFrames, frames);
  for (int frame = 0; frame < frames; ++frame)
    for (int lamp = 0; lamp < kLamps; ++lamp) project.setCell(0, lamp, frame, 0x0000FFu);
  // This is lamp 5 at frame 7, so it is read back as cell (6,8) among the blue cells.
  project.setCell(0, 5, 7, 0xFF0000u);
  // Only kMaxWindowColumns of the 3500 frames are read back, but the whole sheet part must still
  // be accepted.
  const WorkbookSheet sheet = exportAndRead(kMaxWindowColumns);
  EXPECT_GT(sheetBytes, zip_uint64_t(64) << 20) << "over the bound of an older reader";
  EXPECT_EQ(sheet.fill(6, 8).colour, 0xFF0000u);
  EXPECT_EQ(sheet.fill(1, 1).colour, 0x0000FFu);
  // This is the far corner of the window read: the last lamp at the last column.
  EXPECT_EQ(sheet.fill(kLamps, kMaxWindowColumns).colour, 0x0000FFu);
}

}  // namespace
}  // namespace hl
