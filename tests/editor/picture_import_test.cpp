// The picture import on pixel arrays made here: where pixels land, how they
// are scaled, hold times from delays, levels, clipping, and pictures that
// change nothing.
#include "editor/picture_import.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/copy_buffer.h"
#include "editor/picture_import_text.h"

namespace hl::test {
namespace {

// Colours hold red in the low byte and blue in the high byte, the order frameOf unpacks them in.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Packs each colour into RGBA bytes, low byte first as red, every pixel fully opaque; the delay
// only matters for animated pictures.
PictureFrame frameOf(int width, int height, const std::vector<CellColor>& colours, int delayMs = 0) {
  PictureFrame frame{width, height, {}, delayMs};
  for (CellColor c : colours) {
    frame.rgba.push_back(static_cast<std::uint8_t>(c & 0xFF));
    frame.rgba.push_back(static_cast<std::uint8_t>(c >> 8 & 0xFF));
    frame.rgba.push_back(static_cast<std::uint8_t>(c >> 16 & 0xFF));
    frame.rgba.push_back(0xFF);
  }
  return frame;
}

// A single-frame picture with the flag false; the animated pictures below set it true.
Picture still(int width, int height, const std::vector<CellColor>& colours) {
  return Picture{{frameOf(width, height, colours)}, false};
}

// A picture of one colour per pixel, row by row, greys rising along the rows.
Picture greyPicture(int width, int height) {
  std::vector<CellColor> colours;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) colours.push_back(0x010101 * ((x + y) % 256));
  return still(width, height, colours);
}

class PictureImport : public ::testing::Test {
 protected:
  // Each test starts from an emptied project, so cells and storage compare against a known start.
  void SetUp() override { project.resetProject(); }
  // Zone 2 of lamps lamps and frames frames; the first cell written at lamp, frame.
  PictureImportRequest request(int lamps, int frames, int lamp = 0, int frame = 0) const {
    PictureImportRequest r;
    // Every request goes to zone 2; only the zone's size and the first cell change.
    r.zone = 2;
    r.lamp = lamp;
    r.frame = frame;
    r.zoneLamps = lamps;
    r.zoneFrames = frames;
    return r;
  }
  CellColor at(int lamp, int frame) const { return project.cell(2, lamp, frame); }
  FrameTime timeOf(int frame) const { return project.frameTime(2, frame); }
  // Memory in use grows with any cell or frame time written, which the refusal test relies on.
  std::size_t storage() const { return project.memoryInUse(); }
  Project project;
};

TEST_F(PictureImport, StillPictureOfTheChannelCountLandsPixelForPixelFromTheFirstCell) {
  // 3 x 2 into lamp 1, frame 4 of a zone of 3 lamps: 2 lamps from the first cell.
  const Picture picture = still(3, 2, {kRed, kGreen, kBlue, kWhite, 0, 0x204080});
  // A zone of 3 lamps entered at lamp 1 leaves 2 lamps, the picture's height, so nothing is
  // scaled: each pixel row becomes a lamp and each pixel column a frame.
  const PictureImportOutcome outcome = importPicture(project, picture, request(3, 100, 1, 4));
  ASSERT_EQ(outcome.problem, PictureProblem::None);
  EXPECT_EQ(outcome.frames, 3);
  EXPECT_EQ(outcome.channels, 2);
  const CellColor expected[2][3] = {{kRed, kGreen, kBlue}, {kWhite, 0, 0x204080}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(at(1 + y, 4 + x), expected[y][x]) << x << "," << y;
  EXPECT_EQ(at(0, 4), 0) << "nothing above the first cell";
  EXPECT_EQ(at(1, 3), 0) << "nothing before the first cell";
  EXPECT_EQ(at(1, 7), 0) << "nothing after the picture";
  EXPECT_EQ(timeOf(4), kResetFrameTime) << "a still picture keeps the frame times";
}

TEST_F(PictureImport, SizeOfTheWrittenBlockPerCase) {
  struct Case {
    const char* what;
    int width, height;
    int lamps, firstLamp;
    std::optional<int> channels, frames;
    int writtenFrames, writtenChannels;
  } cases[] = {
      {"taller than the channels: halved, aspect kept", 4, 8, 4, 0, {}, {}, 2, 4},
      {"smaller: doubled, aspect kept", 3, 2, 4, 0, {}, {}, 6, 4},
      {"channels from the first lamp on", 3, 2, 5, 1, {}, {}, 6, 4},
      {"channel count given", 10, 10, 20, 0, 5, {}, 5, 5},
      {"frames given: aspect not kept", 4, 8, 4, 0, {}, 7, 7, 4},
      {"a very wide strip keeps at least its height", 1, 1000, 4, 0, {}, {}, 1, 4},
  };
  // Without given sizes the height is scaled to the channels left and the width by the same
  // factor: 4 x 8 into 4 lamps halves to 2 frames, 3 x 2 into 4 doubles to 6; a given frame count
  // scales the width alone, and 1 x 1000 shrinks below a frame yet still writes one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    project.resetProject();
    // A thousand frames of room, so no case is cut.
    PictureImportRequest r = request(c.lamps, 1000, c.firstLamp);
    r.channels = c.channels;
    r.frames = c.frames;
    const PictureImportOutcome outcome = importPicture(project, greyPicture(c.width, c.height), r);
    ASSERT_EQ(outcome.problem, PictureProblem::None);
    EXPECT_EQ(outcome.frames, c.writtenFrames);
    EXPECT_EQ(outcome.channels, c.writtenChannels);
    EXPECT_EQ(outcome.framesCut, 0);
    EXPECT_EQ(outcome.channelsCut, 0);
  }
}

TEST_F(PictureImport, ShrinkingAveragesAndEnlargingInterpolates) {
  // Black and white columns shrunk to one frame give mid grey.
  importPicture(project, still(2, 1, {0, kWhite}), [&] {
    auto r = request(1, 100);
    r.frames = 1;
    return r;
  }());
  // Averaging 0 and 255 gives 127.5 per channel, which comes out as 0x80.
  EXPECT_EQ(at(0, 0), 0x808080);
  // Black to white enlarged to four frames rises steadily between them.
  project.resetProject();
  auto r = request(1, 100);
  r.frames = 4;
  importPicture(project, still(2, 1, {0, kWhite}), r);
  // The end frames keep the two source colours exactly and the frames between rise from black
  // towards white.
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_LT(at(0, 1) & 0xFF, at(0, 2) & 0xFF);
  EXPECT_EQ(at(0, 3), kWhite);
}

TEST_F(PictureImport, TransparentPixelsAreLampsOff) {
  Picture picture = still(2, 1, {kWhite, kWhite});
  // Byte 3 is the first pixel's alpha and byte 7 the second's.
  picture.frames[0].rgba[3] = 0;     // first pixel transparent
  picture.frames[0].rgba[7] = 0x80;  // second half transparent
  importPicture(project, picture, request(1, 100));
  EXPECT_EQ(at(0, 0), 0);
  // Alpha scales the colour toward off: white at alpha 0x80 becomes 0x808080, at alpha 0 an unlit
  // cell.
  EXPECT_EQ(at(0, 1), 0x808080);
}

TEST_F(PictureImport, AnimatedFramesBecomeFramesWithTheirDelaysAsHoldTimes) {
  Picture gif{{frameOf(3, 1, {kRed, 0, 0}, 20), frameOf(3, 1, {0, kGreen, 0}, 50),
               frameOf(3, 1, {0, 0, kBlue}, 100), frameOf(3, 1, {kWhite, kWhite, kWhite}, 1000)},
              true};
  // Each picture frame becomes a grid frame from frame 1, its pixels along the row going to lamps
  // 0 to 2.
  const PictureImportOutcome outcome = importPicture(project, gif, request(3, 100, 0, 1));
  ASSERT_EQ(outcome.frames, 4);
  const int delays[] = {20, 50, 100, 1000};
  // Each delay in milliseconds becomes its frame's hold time unchanged.
  for (int f = 0; f < 4; ++f) EXPECT_EQ(timeOf(1 + f), (FrameTime{delays[f], TimeUnit::Milliseconds})) << f;
  EXPECT_EQ(at(0, 1), kRed);
  EXPECT_EQ(at(1, 2), kGreen);
  EXPECT_EQ(at(2, 3), kBlue);
  EXPECT_EQ(at(1, 4), kWhite);
  // Frames 0 and 5, outside the animation, keep the reset time.
  EXPECT_EQ(timeOf(0), kResetFrameTime);
  EXPECT_EQ(timeOf(5), kResetFrameTime);
}

TEST_F(PictureImport, AnimatedFramesTakeTheirFirstRowScaledToTheChannels) {
  // Two rows; the second never shows. Six pixels along the row into three channels.
  Picture gif{{frameOf(6, 2, {kRed, kRed, kGreen, kGreen, kBlue, kBlue, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}),
               frameOf(6, 2, std::vector<CellColor>(12, kWhite))},
              true};
  auto r = request(3, 100);
  r.frames = 1;  // the first frame only
  const PictureImportOutcome outcome = importPicture(project, gif, r);
  EXPECT_EQ(outcome.frames, 1);
  // Six pixels over three channels take each pair, which here share one colour, so each lamp gets
  // that colour whole.
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(1, 0), kGreen);
  EXPECT_EQ(at(2, 0), kBlue);
  // Only one frame was asked for, so frame 1 stays empty.
  EXPECT_EQ(at(0, 1), 0);
}

TEST(FrameTimeOfDelay, UnitsKeepTheTimeInTheFieldsOfAPatternImage) {
  const struct {
    long long delayMs;
    FrameTime time;
  } cases[] = {
      {20, {20, TimeUnit::Milliseconds}},        {0, {kUndelayedFrameMs, TimeUnit::Milliseconds}},
      {-5, {kUndelayedFrameMs, TimeUnit::Milliseconds}}, {65535, {65535, TimeUnit::Milliseconds}},
      {65536, {66, TimeUnit::Seconds}},          {655350, {655, TimeUnit::Seconds}},
      {70000000, {1167, TimeUnit::Minutes}},
  };
  // Up to 65535 the time stays in milliseconds; 65536 ms rounds to 66 s and 655350 ms to 655 s,
  // while 70000000 ms, 70000 s, becomes 1166.67 minutes rounded to 1167; zero and negative delays
  // take kUndelayedFrameMs.
  for (const auto& c : cases) EXPECT_EQ(frameTimeOfDelay(c.delayMs), c.time) << c.delayMs;
}

TEST_F(PictureImport, HoldGivenSetsEveryFrameWrittenInsteadOfTheDelays) {
  Picture gif{{frameOf(1, 1, {kRed}, 20), frameOf(1, 1, {kGreen}, 50)}, true};
  auto r = request(1, 100);
  r.holdMs = 300;
  importPicture(project, gif, r);
  // holdMs replaces both delays; frame 2, never written, keeps the reset time.
  EXPECT_EQ(timeOf(0), (FrameTime{300, TimeUnit::Milliseconds}));
  EXPECT_EQ(timeOf(1), (FrameTime{300, TimeUnit::Milliseconds}));
  EXPECT_EQ(timeOf(2), kResetFrameTime);
}

TEST_F(PictureImport, SingleColourZonesTakeTheBrightnessAsLevels) {
  auto r = request(1, 100);
  r.levels = true;
  importPicture(project, still(5, 1, {0, 0x555555, kWhite, kRed, kGreen}), r);
  // Greys keep their channel value as the level, while pure red gives 76 and pure green 150, so
  // the channels do not weigh the same.
  const CellColor levels[] = {0, 85, 255, 76, 150};
  for (int f = 0; f < 5; ++f) EXPECT_EQ(at(0, f), levels[f]) << f;
}

TEST_F(PictureImport, WhatDoesNotFitIsCutAndNamed) {
  // 8 x 4 into the last 2 lamps and last 3 frames of a 4 x 10 zone.
  auto r = request(4, 10, 2, 7);
  r.channels = 4;
  // Four channels make the 8 x 4 picture 8 frames by 4 channels; from lamp 2, frame 7 of a 4 x 10
  // zone only 2 lamps and 3 frames remain, so 5 frames and 2 channels are cut.
  const PictureImportOutcome outcome = importPicture(project, greyPicture(8, 4), r);
  ASSERT_EQ(outcome.problem, PictureProblem::None);
  EXPECT_EQ(outcome.frames, 3);
  EXPECT_EQ(outcome.channels, 2);
  EXPECT_EQ(outcome.framesCut, 5);
  EXPECT_EQ(outcome.channelsCut, 2);
  EXPECT_EQ(outcome.lastFrame, 10) << "counted from 1";
  EXPECT_EQ(outcome.lastChannel, 4);
  // Lamp 2's last lit frame is index 9, the zone's last.
  EXPECT_EQ(project.lastNonZeroFrame(2, 2, kStoreFrames), 9);
  EXPECT_EQ(project.lastNonZeroFrame(2, 4, kStoreFrames), -1) << "nothing below the zone";
  EXPECT_EQ(describePictureImport(outcome), "已导入 3 帧 × 2 路；第 10 帧之后的 5 帧被裁掉；第 4 路之后的 2 路被裁掉");
  EXPECT_EQ(describePictureImportEnglish(outcome),
            "imported 3 frames x 2 channels; cut 5 frames after frame 10; cut 2 channels after channel 4");
}

TEST_F(PictureImport, OneImportIsHeldToTheBlockLimitsAndTheStore) {
  // A zone larger than one block: frames stop at kCopyColumns, even with a
  // wider zone; a zone larger than the store is held to the store.
  auto r = request(2, 20000);
  r.frames = 8000;
  PictureImportOutcome outcome = importPicture(project, greyPicture(4, 2), r);
  // 8000 frames fit the zone, but one import writes at most kCopyColumns of them and the rest
  // count as cut.
  EXPECT_EQ(outcome.frames, kCopyColumns);
  EXPECT_EQ(outcome.framesCut, 8000 - kCopyColumns);
  project.resetProject();
  r = request(1100, 10);
  r.channels = 1100;
  outcome = importPicture(project, greyPicture(1, 1100), r);
  // Channels are held the same way, to kCopyRows.
  EXPECT_EQ(outcome.channels, kCopyRows);
  EXPECT_EQ(outcome.channelsCut, 100);
  project.resetProject();
  // Starting at the store's last lamp and three frames before its end, the store, not the
  // oversized zone, bounds the write.
  r = request(kStoreLamps + 50, kStoreFrames + 50, kStoreLamps - 1, kStoreFrames - 3);
  outcome = importPicture(project, greyPicture(10, 1), r);
  EXPECT_EQ(outcome.frames, 3);
  EXPECT_EQ(outcome.channels, 1);
  EXPECT_EQ(outcome.lastFrame, kStoreFrames) << "the store's last frame, counted from 1";
  EXPECT_EQ(outcome.lastChannel, kStoreLamps);
  EXPECT_EQ(project.lastNonZeroFrame(2, kStoreLamps - 1, kStoreFrames), kStoreFrames - 1);
}

TEST_F(PictureImport, PicturesThatCannotBeUsedChangeNothing) {
  Picture malformed = still(2, 2, {kRed, kRed, kRed, kRed});
  // Dropping the last alpha byte leaves fewer bytes than width x height x 4.
  malformed.frames[0].rgba.pop_back();
  Picture zeroSized = still(0, 0, {});
  // The first frame is fine, but one zero-width frame makes the whole picture empty.
  Picture animatedWithAnEmptyFrame{{frameOf(1, 1, {kRed}, 20), frameOf(0, 1, {}, 20)}, true};
  const struct {
    const char* what;
    Picture picture;
    PictureImportRequest request;
    PictureProblem problem;
  } cases[] = {
      {"no frames", Picture{}, request(4, 10), PictureProblem::Empty},
      {"no pixels", zeroSized, request(4, 10), PictureProblem::Empty},
      {"an empty frame among others", animatedWithAnEmptyFrame, request(4, 10), PictureProblem::Empty},
      {"pixels missing", malformed, request(4, 10), PictureProblem::Malformed},
      {"first lamp past the zone's", greyPicture(2, 2), request(4, 10, 4, 0), PictureProblem::NoRoom},
      {"first frame past the zone's", greyPicture(2, 2), request(4, 10, 0, 10), PictureProblem::NoRoom},
      {"a lamp before the first", greyPicture(2, 2), request(4, 10, -1, 0), PictureProblem::NoRoom},
      {"a frame before the first", greyPicture(2, 2), request(4, 10, 0, -1), PictureProblem::NoRoom},
      {"a zone of no lamps", greyPicture(2, 2), request(0, 10), PictureProblem::NoRoom},
  };
  // Taken once: each refused case must leave memory use exactly where it was.
  const std::size_t before = storage();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureImportOutcome outcome = importPicture(project, c.picture, c.request);
    EXPECT_EQ(outcome.problem, c.problem);
    EXPECT_EQ(outcome.frames, 0);
    EXPECT_EQ(storage(), before) << "no cell or frame time was written";
    // Every refusal's description carries the same phrase, which the successful description in the
    // cut test does not contain.
    EXPECT_NE(describePictureImport(outcome).find("未导入"), std::string::npos);
  }
}

}  // namespace
}  // namespace hl::test
