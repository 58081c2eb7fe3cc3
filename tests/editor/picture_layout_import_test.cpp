// Pictures through the lamps as they hang: each placed lamp samples the
// picture over its spot, the picture fitted into the layout's box.
#include "editor/picture_layout_import.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/project_content.h"

namespace hl::test {
namespace {

// Red in the low byte and blue in the high byte, as frameOf unpacks them.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Builds an opaque frame by asking colourAt for each pixel, given the frame's size, row by row.
PictureFrame frameOf(int width, int height, CellColor (*colourAt)(int x, int y, int w, int h), int delayMs = 0) {
  PictureFrame frame{width, height, {}, delayMs};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const CellColor c = colourAt(x, y, width, height);
      frame.rgba.insert(frame.rgba.end(), {std::uint8_t(c & 0xFF), std::uint8_t(c >> 8 & 0xFF),
                                           std::uint8_t(c >> 16 & 0xFF), std::uint8_t(0xFF)});
    }
  return frame;
}

// Red, green / blue, white quadrants.
CellColor quadrant(int x, int y, int w, int h) {
  // Split at half the width and height, so a 16 x 16 frame has 8 x 8 quadrants.
  const bool right = x >= w / 2, bottom = y >= h / 2;
  return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
}

// An 8 x 8 panel wired along rows from the top-left, every other row back.
LampGeometry serpentine8x8() {
  std::vector<std::optional<LampSpot>> spots;
  for (int lamp = 0; lamp < 64; ++lamp) {
    // Even rows run left to right and odd rows right to left, one spot per lamp, 64 lamps on 8 x 8
    // spots.
    const int y = lamp / 8, along = lamp % 8;
    spots.push_back(LampSpot{y % 2 == 0 ? along : 7 - along, y});
  }
  return LampGeometry::placed(spots);
}

TEST(PictureThroughLayout, FourQuadrantsOnASerpentinePanelGiveEachLampItsQuadrant) {
  Project project;
  const Picture picture{{frameOf(16, 16, quadrant)}, false};
  // Zone 1 from frame 0 in a zone of 100 frames, the field order the later requests also follow.
  const PictureImportOutcome outcome = importPictureThroughLayout(project, picture, serpentine8x8(), {1, 0, 100});
  ASSERT_EQ(outcome.problem, PictureProblem::None);
  EXPECT_EQ(outcome.frames, 1);
  EXPECT_EQ(outcome.channels, 64);
  // Worked out by hand: lamp 7 ends the first row on the right, lamp 8
  // starts the second row under it, lamp 56 starts the last row on the right
  // and lamp 63 ends it at the bottom-left.
  const struct {
    int lamp;
    CellColor colour;
  } lamps[] = {{0, kRed},   {3, kRed},    {4, kGreen}, {7, kGreen}, {8, kGreen}, {11, kGreen}, {12, kRed},
               {15, kRed},  {31, kRed},   {32, kBlue}, {35, kBlue}, {36, kWhite}, {39, kWhite}, {40, kWhite},
               {43, kWhite}, {44, kBlue}, {56, kWhite}, {59, kWhite}, {60, kBlue}, {63, kBlue}};
  // Lamp 8 is on row 1, which runs back, so it sits at x 7 and takes green, while lamp 12 at x 3
  // takes red.
  for (const auto& l : lamps) EXPECT_EQ(project.cell(1, l.lamp, 0), l.colour) << "lamp " << l.lamp;
  EXPECT_EQ(project.frameTime(1, 0), kResetFrameTime) << "a still picture keeps the frame's hold";
}

TEST(PictureThroughLayout, AWidePictureIsFittedWithItsAspectAndBlackAboveAndBelow) {
  const PictureFrame wide = frameOf(32, 16, [](int, int, int, int) { return kGreen; });
  const std::vector<CellColor> colours = coloursAtLamps(wide, serpentine8x8());
  for (int lamp = 0; lamp < 64; ++lamp) {
    const int y = lamp / 8;
    // A 2:1 picture fitted across 8 spots is 4 spots high and centred, so only rows 2 to 5 are
    // green and the rest are 0.
    EXPECT_EQ(colours[std::size_t(lamp)], y >= 2 && y < 6 ? kGreen : 0u) << "lamp " << lamp << " on row " << y;
  }
}

TEST(PictureThroughLayout, AnAnimationGivesAFramePerPictureFrameWithItsDelay) {
  Project project;
  Picture gif{{frameOf(4, 4, [](int, int, int, int) { return kRed; }, 20),
               frameOf(4, 4, [](int, int, int, int) { return kGreen; }, 50),
               frameOf(4, 4, [](int, int, int, int) { return kBlue; }, 1000)},
              true};
  // Zone 0 from frame 5: the three picture frames land on frames 5 to 7.
  const PictureImportOutcome outcome = importPictureThroughLayout(project, gif, serpentine8x8(), {0, 5, 100});
  EXPECT_EQ(outcome.frames, 3);
  const CellColor colours[] = {kRed, kGreen, kBlue};
  const int holds[] = {20, 50, 1000};
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(project.cell(0, 0, 5 + f), colours[f]);
    EXPECT_EQ(project.cell(0, 63, 5 + f), colours[f]);
    // Delays become hold times in milliseconds, as in the grid import.
    EXPECT_EQ(project.frameTime(0, 5 + f), (FrameTime{holds[f], TimeUnit::Milliseconds}));
  }
  EXPECT_EQ(project.cell(0, 0, 8), 0u) << "nothing after the last picture frame";

  // A zone of 2 frames has room for only two of the three picture frames.
  const PictureImportOutcome cut = importPictureThroughLayout(project, gif, serpentine8x8(), {2, 0, 2});
  EXPECT_EQ(cut.frames, 2);
  EXPECT_EQ(cut.framesCut, 1) << "reported as the grid import reports a cut";
  EXPECT_EQ(project.cell(2, 0, 2), 0u) << "a zone of two frames";
}

TEST(PictureThroughLayout, UnplacedLampsKeepTheirCellsAndLevelsBecomeBrightness) {
  Project project;
  project.setCell(3, 1, 0, 77);
  // Lamp 1 has no spot; lamps 0 and 2 stand side by side, so the 2 x 1 picture maps one pixel to
  // each.
  const LampGeometry twoPlaced = LampGeometry::placed({LampSpot{0, 0}, std::nullopt, LampSpot{1, 0}});
  const Picture picture{{frameOf(2, 1, [](int x, int, int, int) { return x == 0 ? kWhite : CellColor{0}; })}, false};
  LayoutPictureRequest request{3, 0, 10};
  request.levels = true;
  importPictureThroughLayout(project, picture, twoPlaced, request);
  // With levels, white gives brightness 255 instead of a colour.
  EXPECT_EQ(project.cell(3, 0, 0), 255u);
  EXPECT_EQ(project.cell(3, 1, 0), 77u) << "the unplaced lamp";
  EXPECT_EQ(project.cell(3, 2, 0), 0u);
}

TEST(PictureThroughLayout, NoRoomAndBadPicturesChangeNothing) {
  Project project;
  // A snapshot of the whole project, compared after every refused import.
  const ProjectContent before = contentOf(project);
  const Picture picture{{frameOf(2, 2, quadrant)}, false};
  // Frame 10 of a 10-frame zone and frame -1 both leave no room.
  EXPECT_EQ(importPictureThroughLayout(project, picture, serpentine8x8(), {0, 10, 10}).problem, PictureProblem::NoRoom);
  EXPECT_EQ(importPictureThroughLayout(project, picture, serpentine8x8(), {0, -1, 10}).problem, PictureProblem::NoRoom);
  // A geometry with no lamps placed has nothing to write to.
  EXPECT_EQ(importPictureThroughLayout(project, picture, LampGeometry{}, {0, 0, 10}).problem, PictureProblem::NoRoom);
  EXPECT_EQ(importPictureThroughLayout(project, Picture{}, serpentine8x8(), {0, 0, 10}).problem, PictureProblem::Empty);
  EXPECT_EQ(contentOf(project), before);
}

}  // namespace
}  // namespace hl::test
