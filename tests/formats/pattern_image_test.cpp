// The pattern image encoder: header, records, colour orders and the family
// modes, byte for byte.
#include "formats/pattern_image.h"

#include <gtest/gtest.h>

#include "image_test_support.h"

namespace hl::test {
namespace {

// A zone of model 0 with two lamps: default times
// 1000/800/600/400/200 ms, played once, two frames.
struct TwoLampZone : ::testing::Test {
  Project project;
  void SetUp() override {
    // Model 0 with two lamps, so records carry 3 * 2 = 6 colour bytes.
    prepareHeadlessProject(project, 0, 2);
    ZoneSettings& s = project.zoneSettings(0);
    s.loopMode = LoopMode::Once;
    // Written into the records as a 16-bit value and a unit byte: 1 in unit 0 (Default), then 2 in
    // unit 2 (Seconds).
    project.setFrameTime(0, 0, 1, TimeUnit::Default);
    project.setFrameTime(0, 1, 2, TimeUnit::Seconds);
    // Frame 0: lamp 0 red and lamp 1 green; frame 1: blue and white.
    paint(project, 0, 0, 0, kRed);
    paint(project, 0, 1, 0, kGreen);
    paint(project, 0, 0, 1, kBlue);
    paint(project, 0, 1, 1, kWhite);
  }
};

// The 30 header bytes: 6 channel bytes, 2 frames, then five default times of a 16-bit value and a
// unit byte each (1000, 800, 600, 400 and 200). At offset 20 is the loop mode (Once writes 3), at
// 21 to 22 the loop count, at 23 the end action, at 24 the model and at 25 to 27 the chip flags.
constexpr const char* kTwoLampHeader =
    "00 06 · 00 02 · 03 E8 00 · 03 20 00 · 02 58 00 · 01 90 00 · 00 C8 00 · 01 · 03 · 00 00 · 00 · 00 · 00 00 00 · 00 "
    "· "
    "00 ";

// 48 = 30 header bytes + 2 records of 3 time bytes and 6 colour bytes. File colours are green,
// blue, red: red 0x0000FF is written 00 00 FF and green FF 00 00.
TEST_F(TwoLampZone, FileImageByteForByte) {
  const auto expected = hexBytes(std::string(kTwoLampHeader) +
                                 "00 01 · 00 · 00 00 FF · FF 00 00 "
                                 "00 02 · 02 · 00 FF 00 · FF FF FF");
  ASSERT_EQ(expected.size(), 48u);
  // Zone 0, a file image, with no port pair merging.
  EXPECT_EQ(EncodePatternImage(project, headlessInputs(0, 2), 0, ImagePurpose::File, false), expected);
}

// Order index 2 is GRB: red becomes 00 FF 00 and blue 00 00 FF, while the header and times stay as
// in the file image.
TEST_F(TwoLampZone, UploadImageInGrbDiffersOnlyInColourBytes) {
  const auto expected = hexBytes(std::string(kTwoLampHeader) +
                                 "00 01 · 00 · 00 FF 00 · FF 00 00 "
                                 "00 02 · 02 · 00 00 FF · FF FF FF");
  EXPECT_EQ(EncodePatternImage(project, headlessInputs(0, 2, /*GRB*/ 2), 0, ImagePurpose::Upload, true), expected);
}

// 36 = 30 header bytes + 3 time bytes + 3 colour bytes, so the lamp's colour starts at offset 33;
// order -1 gives BRG, as colourOrderAt does for indexes out of range.
TEST(PatternImage, ColourOrdersOfAnUploadImage) {
  Project project;
  prepareHeadlessProject(project, 0, 1);
  paint(project, 0, 0, 0, 0x332211);  // red 11, green 22, blue 33
  const struct {
    int order;
    const char* bytes;
  } cases[] = {{0, "11 22 33"}, {1, "11 33 22"}, {2, "22 11 33"}, {3, "22 33 11"},
               {4, "33 22 11"}, {5, "33 11 22"}, {-1, "33 11 22"} /* none chosen: BRG */};
  for (const auto& c : cases) {
    const PatternImage image =
        EncodePatternImage(project, headlessInputs(0, 1, c.order), 0, ImagePurpose::Upload, false);
    ASSERT_EQ(image.size(), 36u);
    EXPECT_EQ(PatternImage(image.begin() + 33, image.end()), hexBytes(c.bytes)) << "order " << c.order;
  }
}

// The channel bytes follow the lamp count (4 lamps, 12 bytes) whatever the frames; the frame count
// is the last frame with a non-black cell plus one. An empty zone gives a header of 30 bytes only.
TEST(PatternImage, FrameCountFollowsTheLastNonBlackFrame) {
  const struct {
    const char* name;
    std::vector<int> paintedFrames;  // frames with a red lamp 0
    int frameCount;
  } cases[] = {
      {"empty zone", {}, 0},
      {"only the first frame", {0}, 1},
      {"black frames between are kept", {0, 3}, 4},
      {"trailing black frames are dropped", {1}, 2},
  };
  for (const auto& c : cases) {
    Project project;
    prepareHeadlessProject(project, 0, 4);
    for (int f : c.paintedFrames) paint(project, 0, 0, f, kRed);
    const PatternImage image = EncodePatternImage(project, headlessInputs(0, 4), 0, ImagePurpose::File, false);
    EXPECT_EQ((image[0] << 8) | image[1], 12) << c.name << ": channel bytes stay 3N";
    EXPECT_EQ((image[2] << 8) | image[3], c.frameCount) << c.name;
    EXPECT_EQ(image.size(), 30u + std::size_t(c.frameCount) * (3 + 12)) << c.name;
  }
}

// 70000 is 0x11170, so the loop count keeps 0x1170; Counted writes 2 at offset 20 and AllOff
// writes 2 at 23. 65537 is 0x10001, so the first record's time reads 00 01, with unit 1 for
// Milliseconds.
TEST(PatternImage, TwoByteFieldsKeepTheirLow16Bits) {
  Project project;
  prepareHeadlessProject(project, 0, 1);
  ZoneSettings& s = project.zoneSettings(0);
  s.defaultTimes[0].value = 1000;
  s.loopMode = LoopMode::Counted;
  s.loopCount = 70000;
  s.endAction = EndAction::AllOff;
  paint(project, 0, 0, 0, kRed);
  project.setFrameTime(0, 0, 65537, TimeUnit::Milliseconds);
  const PatternImage image = EncodePatternImage(project, headlessInputs(0, 1), 0, ImagePurpose::File, false);
  EXPECT_EQ(PatternImage(image.begin() + 4, image.begin() + 6), hexBytes("03 E8"));
  EXPECT_EQ(PatternImage(image.begin() + 20, image.begin() + 24), hexBytes("02 11 70 02"));
  EXPECT_EQ(PatternImage(image.begin() + 30, image.begin() + 33), hexBytes("00 01 01"));
}

// Byte 24 holds the model number. Only model 15 writes chip flags (0: 00 00 00, 1: 00 01 00, 2: 01
// 01 01); chip -1, and any chip on models 14 and 0, leave the flags zero.
TEST(PatternImage, ChipFlagsOnlyForTheRgbwModel) {
  const struct {
    int model, chip;
    const char* flags;
  } cases[] = {{15, 0, "00 00 00"},  {15, 1, "00 01 00"}, {15, 2, "01 01 01"},
               {15, -1, "00 00 00"}, {14, 1, "00 00 00"}, {0, 2, "00 00 00"}};
  for (const auto& c : cases) {
    Project project;
    prepareHeadlessProject(project, c.model, 1);
    const PatternImage image =
        EncodePatternImage(project, headlessInputs(c.model, 1, 5, c.chip), 0, ImagePurpose::File, false);
    EXPECT_EQ(image[24], c.model);
    EXPECT_EQ(PatternImage(image.begin() + 25, image.begin() + 28), hexBytes(c.flags))
        << "model " << c.model << " chip " << c.chip;
  }
}

// Model 5: zones 2 and 3 are the two ports of one pair sharing record 2.
struct PortPairs : ::testing::Test {
  Project project;
  // Order index 0, RGB, so upload colours read in plain red, green, blue byte order.
  EncoderInputs inputs = headlessInputs(5, 1, /*RGB*/ 0);
  void SetUp() override {
    prepareHeadlessProject(project, 5, 1);
    // The loop counts differ so that the header shows whose settings it took: 7 from zone 2, 9
    // from zone 3.
    project.zoneSettings(2).loopCount = 7;
    project.zoneSettings(3).loopCount = 9;
    project.setFrameTime(2, 0, 300, TimeUnit::Milliseconds);
    project.setFrameTime(3, 0, 400, TimeUnit::Milliseconds);
    paint(project, 2, 0, 0, kRed);
    // Zone 2's last used frame is 0 and zone 3's is 2, so a merged image needs three records.
    paint(project, 3, 0, 2, kBlue);  // zone 3 runs longer
  }
};

TEST_F(PortPairs, UploadMergesThePairUnderTheEvenZone) {
  const PatternImage fromOdd = EncodePatternImage(project, inputs, 3, ImagePurpose::Upload, true);
  EXPECT_EQ(fromOdd, EncodePatternImage(project, inputs, 2, ImagePurpose::Upload, true));
  // Header of zone 2, three frames (the longer zone), channel bytes still 3N.
  EXPECT_EQ(PatternImage(fromOdd.begin(), fromOdd.begin() + 4), hexBytes("00 03 00 03"));
  EXPECT_EQ(PatternImage(fromOdd.begin() + 21, fromOdd.begin() + 23), hexBytes("00 07"));
  // Each record holds 3 time bytes and then one lamp of zone 2 followed by one lamp of zone 3.
  ASSERT_EQ(fromOdd.size(), 30u + 3 * (3 + 2 * 3));
  // Record 0 takes zone 2's time, 0x012C = 300 ms, then zone 2's red and zone 3's black.
  EXPECT_EQ(PatternImage(fromOdd.begin() + 30, fromOdd.begin() + 39), hexBytes("01 2C 01 · FF 00 00 · 00 00 00"));
  // Record 2 at offset 30 + 2 * 9: time 1 in unit 0, zone 2 black and zone 3 blue.
  EXPECT_EQ(PatternImage(fromOdd.begin() + 48, fromOdd.end()), hexBytes("00 01 00 · 00 00 00 · 00 00 FF"));
}

TEST_F(PortPairs, FileImagesEncodeEachZoneWithItsOwnRecord) {
  const PatternImage odd = EncodePatternImage(project, inputs, 3, ImagePurpose::File, false);
  // Alone, zone 3 keeps all three frames, at 6 bytes a record.
  ASSERT_EQ(odd.size(), 30u + 3 * 6);
  EXPECT_EQ(PatternImage(odd.begin() + 21, odd.begin() + 23), hexBytes("00 09"));
  // 0x0190 = 400 ms, zone 3's own time.
  EXPECT_EQ(PatternImage(odd.begin() + 30, odd.begin() + 33), hexBytes("01 90 01"));
  const PatternImage even = EncodePatternImage(project, inputs, 2, ImagePurpose::File, false);
  // Zone 2 alone has one frame.
  EXPECT_EQ(even.size(), 30u + 6);
}

TEST(PatternImage, SingleColourZones) {
  {
    Project project;  // model 10: zones 0-4 hold one brightness byte per lamp, of lamps 0-2
    prepareHeadlessProject(project, 10, 50);
    // A level is the cell's low byte: 0x1234 is written as 34.
    project.setCell(0, 0, 0, 0x1234);
    project.setCell(0, 1, 0, 7);
    project.setCell(0, 2, 0, 200);
    project.setCell(0, 3, 0, 99);  // beyond the three encoded lamps
    const PatternImage image = EncodePatternImage(project, headlessInputs(10, 50), 0, ImagePurpose::Upload, true);
    // 3 channel bytes and 1 frame, although the project has 50 lamps.
    EXPECT_EQ(PatternImage(image.begin(), image.begin() + 4), hexBytes("00 03 00 01"));
    // After the header's last byte, one record: time 1 in unit 0, then the levels 0x34, 7 and 200
    // (C8); lamp 3's 99 is not among them.
    EXPECT_EQ(PatternImage(image.begin() + 29, image.end()), hexBytes("05 · 00 01 00 · 34 07 C8"));
  }
  {
    Project project;  // model 11: zone 2 single-colour with 3N lamps, zone 1 full-colour
    prepareHeadlessProject(project, 11, 2);
    project.setCell(2, 0, 0, 10);
    project.setCell(2, 5, 0, 60);  // lamp 3N - 1, the last encoded
    paint(project, 1, 1, 0, kRed);
    const PatternImage levels = EncodePatternImage(project, headlessInputs(11, 2), 2, ImagePurpose::File, false);
    // Six level bytes for two lamps: lamp 0 is 0A, lamp 5 is 3C (60), and lamps 1 to 4 are zero.
    EXPECT_EQ(PatternImage(levels.begin() + 33, levels.end()), hexBytes("0A 00 00 00 00 3C"));
    const PatternImage colours = EncodePatternImage(project, headlessInputs(11, 2), 1, ImagePurpose::File, false);
    // Zone 1 writes colour triples: lamp 0 black, lamp 1 red in file order.
    EXPECT_EQ(PatternImage(colours.begin() + 33, colours.end()), hexBytes("00 00 00 · 00 00 FF"));
  }
}

TEST(PatternImage, HasAnyPatternNeedsASecondFrame) {
  Project project;
  prepareHeadlessProject(project, 0, 8);
  // Lamp 7 is the last of 8 lamps; only frame 0 is painted, in every zone.
  for (int zone = 0; zone < kZoneSlots; ++zone) paint(project, zone, 7, 0, kRed);
  EXPECT_EQ(lastUsedFrame(project, 4, 8), 0);
  // A used frame 0 alone does not count as a pattern.
  EXPECT_FALSE(HasAnyPattern(project, 8));
  project.setCell(4, 7 + 3, 1, kGreen);  // three lamps past the last one still count
  EXPECT_TRUE(HasAnyPattern(project, 8));
  EXPECT_EQ(lastUsedFrame(project, 4, 8), 1);
}

// maxFrames follows the zone shown, 401 for single-colour zone 0, yet zone 6 keeps and encodes
// frame 700; lastUsedFrame gives -1 for an empty zone and the header counts 700 + 1 frames.
TEST(PatternImage, FullColourZoneOfSingleBankKeepsFramesWhileASingleColourZoneIsShown) {
  Project project;
  prepareHeadlessProject(project, 10, 50);  // zone 0 shown: it holds 401 frames
  ASSERT_EQ(project.maxFrames, 401);
  paint(project, 6, 0, 700, kRed);  // zone 6 holds 795 frames
  EXPECT_EQ(lastUsedFrame(project, 6, 50), 700);
  EXPECT_EQ(lastUsedFrame(project, 7, 50), -1) << "an empty zone";
  const PatternImage image = EncodePatternImage(project, headlessInputs(10, 50), 6, ImagePurpose::File, false);
  EXPECT_EQ((image[2] << 8) | image[3], 701);
}

}  // namespace
}  // namespace hl::test
