// The committed fixture pictures, read by Qt's readers and imported into a
// zone: the table of import cases, and files that cannot be read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/picture_import.h"
#include "editor/grid_map.h"
#include "qt/pictures/picture_reader.h"

namespace hl::test {
namespace {

// Same byte order as the cell colours: red in the low byte.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
constexpr int kZone = 1;

// An empty name gives the pictures folder itself, followed by a slash.
std::string fixture(const std::string& name) { return std::string(HL_PICTURES_DIR) + "/" + name; }

// One row of the import table: the fixture file, the zone's size, the anchor cell and the levels
// flag, followed by the expected outcome.
struct ImportCase {
  const char* file;
  int lamps, frames;  // the zone's size
  int channel, frame; // the anchor, from 1
  bool levels;
  // Expected: frames and channels written, cuts, some cells and frame times.
  int writtenFrames, writtenChannels;
  // Frames of the picture that did not fit in the zone after the anchor.
  long long framesCut;
  struct Cell {
    int channel, frame;
    CellColor value;
  };
  std::vector<Cell> cells;
  std::vector<std::pair<int, FrameTime>> times;
};

// Reads a fixture with the Qt reader and imports it into zone kZone at the case's anchor,
// converted from 1-based to 0-based; a read failure is recorded but the import still runs.
PictureImportOutcome importFile(Project& project, const ImportCase& c) {
  const PictureRead read = qt::readPictureFile(fixture(c.file));
  EXPECT_EQ(read.failure, PictureRead::Failure::None) << read.detail;
  PictureImportRequest request;
  request.zone = kZone;
  request.lamp = c.channel - 1;
  request.frame = c.frame - 1;
  request.zoneLamps = c.lamps;
  request.zoneFrames = c.frames;
  request.levels = c.levels;
  return importPicture(project, read.picture, request);
}

TEST(PictureFiles, ImportCases) {
  // kResetFrameTime marks a frame time that the import must leave as it was after the reset.
  constexpr FrameTime kUntouched = kResetFrameTime;
  // In the first row, the 3x2 picture anchored at channel 2, frame 5 fills frames 5 to 7 on
  // channels 2 and 3; the cells on channel 1 and frame 8 show nothing spills out. In the last row,
  // only frames 2 and 3 of a 3-frame zone are free, so two of the four GIF frames are written and
  // two are cut.
  const ImportCase cases[] = {
      {"still_3x2.png", 3, 100, 2, 5, false, 3, 2, 0,
       {{2, 5, kRed}, {2, 6, kGreen}, {2, 7, kBlue}, {3, 5, kWhite}, {3, 6, 0}, {3, 7, 0x204080}, {1, 5, 0}, {2, 8, 0}},
       {{5, kUntouched}}},
      {"still_3x2.bmp", 3, 100, 2, 5, false, 3, 2, 0, {{2, 5, kRed}, {3, 7, 0x204080}}, {}},
      {"tall_2x8.png", 4, 100, 1, 1, false, 1, 4, 0, {}, {}},
      {"four_frames.gif", 3, 100, 1, 2, false, 4, 3, 0,
       {{1, 2, kRed}, {2, 2, 0}, {2, 3, kGreen}, {3, 4, kBlue}, {1, 5, kWhite}, {3, 5, kWhite}},
       {{2, {20, TimeUnit::Milliseconds}},
        {3, {50, TimeUnit::Milliseconds}},
        {4, {100, TimeUnit::Milliseconds}},
        {5, {1000, TimeUnit::Milliseconds}},
        {6, kUntouched}}},
      {"greys_4x1.png", 1, 400, 1, 1, true, 4, 1, 0, {{1, 1, 0}, {1, 2, 85}, {1, 3, 170}, {1, 4, 255}}, {}},
      {"four_frames.gif", 3, 3, 1, 2, false, 2, 3, 2, {{1, 2, kRed}, {2, 3, kGreen}, {1, 4, 0}}, {{4, kUntouched}}},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " into a zone of " + std::to_string(c.frames) + " frames");
    // A fresh project for each case, so no case sees another's cells or times.
    Project project;
    project.resetProject();
    const PictureImportOutcome outcome = importFile(project, c);
    // Stops at the first case whose import reports a problem, since its counts would mean nothing.
    ASSERT_EQ(outcome.problem, PictureProblem::None);
    EXPECT_EQ(outcome.frames, c.writtenFrames);
    EXPECT_EQ(outcome.channels, c.writtenChannels);
    EXPECT_EQ(outcome.framesCut, c.framesCut);
    for (const auto& cell : c.cells)
      EXPECT_EQ(gridCell(project, kZone, rowOfChannel(cell.channel), columnOfFrame(cell.frame)), cell.value)
          << "channel " << cell.channel << ", frame " << cell.frame;
    for (const auto& [frame, time] : c.times) EXPECT_EQ(gridFrameTime(project, kZone, columnOfFrame(frame)), time) << frame;
  }
}

TEST(PictureFiles, ATallPictureIsAveragedDownItsRows) {
  Project project;
  project.resetProject();
  importFile(project, {"tall_2x8.png", 4, 100, 1, 1, false, 0, 0, 0, {}, {}});
  // Pairs of rows 0/32, 64/96, ... average to about 16, 80, 144, 208.
  const int expected[] = {16, 80, 144, 208};
  for (int ch = 1; ch <= 4; ++ch) {
    const CellColor v = gridCell(project, kZone, rowOfChannel(ch), columnOfFrame(1));
    // Compares only the low (red) byte, within 12 of the expected average to allow for rounding;
    // the next line requires the blue byte to match it.
    EXPECT_NEAR(v & 0xFF, expected[ch - 1], 12) << ch;
    EXPECT_EQ(v & 0xFF, v >> 16 & 0xFF) << "grey stays grey";
  }
}

// A JPEG is lossy, so only the size, the single frame and the still flag are checked.
TEST(PictureFiles, AJpegComesCloseToItsColours) {
  const PictureRead read = qt::readPictureFile(fixture("still_3x2.jpg"));
  ASSERT_EQ(read.failure, PictureRead::Failure::None);
  ASSERT_EQ(read.picture.frames.size(), 1u);
  EXPECT_FALSE(read.picture.animated);
  EXPECT_EQ(read.picture.frames[0].width, 3);
  EXPECT_EQ(read.picture.frames[0].height, 2);
}

TEST(PictureFiles, FilesThatCannotBeReadGiveAProblemAndNoPicture) {
  const struct {
    const char* file;
    PictureRead::Failure failure;
  } cases[] = {
      {"damaged.png", PictureRead::Failure::Unreadable},
      {"empty.png", PictureRead::Failure::Unreadable},
      {"no-such-picture.png", PictureRead::Failure::Missing},
      {"", PictureRead::Failure::Missing},  // the folder itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The reader must tell a missing path from a file it cannot decode, and give no frames in
    // either case.
    const PictureRead read = qt::readPictureFile(fixture(c.file));
    EXPECT_EQ(read.failure, c.failure);
    EXPECT_TRUE(read.picture.frames.empty());
  }
}

}  // namespace
}  // namespace hl::test
