// The preview written as an animated GIF and read back: frames, delays,
// lamps as the preview draws them, and an export -> import round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/picture_import.h"
#include "editor/grid_map.h"
#include "editor/preview_export.h"
#include "formats/pattern_image.h"
#include "formats/gif_writer.h"
#include "qt/pictures/picture_reader.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Cell colours keep red in the low byte and blue in the third, the order in which pixelAt packs R,
// G and B.
constexpr CellColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// Frames are RGBA, four bytes per pixel, stored row by row; for example, x 3, y 1 in a frame 10
// wide starts at byte (1*10+3)*4 = 52. Alpha is dropped.
CellColor pixelAt(const PictureFrame& frame, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * frame.width + x) * 4;
  return frame.rgba[at] | frame.rgba[at + 1] << 8 | frame.rgba[at + 2] << 16;
}

// Zone 0: three lamps, four frames held 20 ms, 50 ms, 1 s and default time 2
// (800 ms); frame 3 is dark between lit ones.
class PreviewGif : public ::testing::Test {
 protected:
  void SetUp() override {
    project.resetProject();
    project.initDefaultTimes();
    // Indexed [frame][channel], then written to frame columns 1 to 4 and channel rows 1 to 3 of
    // zone 0.
    const CellColor frames[4][3] = {{kRed, 0, kBlue}, {0, kGreen, 0}, {0, 0, 0}, {kWhite, 0x123456, kRed}};
    for (int f = 0; f < 4; ++f)
      for (int ch = 0; ch < 3; ++ch) setGridCell(project, 0, rowOfChannel(ch + 1), columnOfFrame(f + 1), frames[f][ch]);
    setGridFrameTime(project, 0, columnOfFrame(1), 20, TimeUnit::Milliseconds);
    setGridFrameTime(project, 0, columnOfFrame(2), 50, TimeUnit::Milliseconds);
    setGridFrameTime(project, 0, columnOfFrame(3), 1, TimeUnit::Seconds);
    setGridFrameTime(project, 0, columnOfFrame(4), 2, TimeUnit::Default);
  }
  // Every export in these tests must report Written with four frames; the file is then read back
  // through the Qt reader.
  PictureRead exportAndRead(const PreviewRenderOptions& options) {
    const PreviewExportResult result = exportPreviewGif(project, 0, 3, options, gif);
    EXPECT_EQ(result.status, PreviewExportResult::Status::Written) << result.reason;
    EXPECT_EQ(result.frames, 4);
    return qt::readPictureFile(gif);
  }
  Project project;
  TempDir dir;
  std::string gif = dir.file("zone.gif");
};

// Exports zone 0, then imports the result into zone 4 of the same project, so each imported cell
// can be compared with its source cell.
TEST_F(PreviewGif, ExportThenImportGivesBackTheColoursAndHoldTimes) {
  PreviewRenderOptions options;
  options.lampCount = 3;
  options.lampsPerRow = 3;
  options.pixels = true;
  const PictureRead read = exportAndRead(options);
  ASSERT_EQ(read.failure, PictureRead::Failure::None) << read.detail;
  ASSERT_TRUE(read.picture.animated);

  PictureImportRequest request;
  request.zone = 4;
  request.zoneLamps = 3;
  // A zone of 100 frames leaves room for all four, so nothing is cut.
  request.zoneFrames = 100;
  const PictureImportOutcome outcome = importPicture(project, read.picture, request);
  ASSERT_EQ(outcome.frames, 4);
  // Holds come back in milliseconds even where they were set in seconds or in the Default unit.
  const int holdsMs[] = {20, 50, 1000, 800};
  for (int f = 1; f <= 4; ++f) {
    SCOPED_TRACE(f);
    for (int ch = 1; ch <= 3; ++ch)
      EXPECT_EQ(gridCell(project, 4, rowOfChannel(ch), columnOfFrame(f)), gridCell(project, 0, rowOfChannel(ch), columnOfFrame(f)));
    EXPECT_EQ(gridFrameTime(project, 4, columnOfFrame(f)), (FrameTime{holdsMs[f - 1], TimeUnit::Milliseconds}));
  }
}

TEST_F(PreviewGif, LampsAreDrawnAsThePreviewDrawsThem) {
  PreviewRenderOptions options;
  options.lampCount = 3;
  options.lampsPerRow = 2;  // two rows: lamps 1 and 2, then lamp 3
  options.scale = 2;
  const PictureRead read = exportAndRead(options);
  ASSERT_EQ(read.failure, PictureRead::Failure::None) << read.detail;
  ASSERT_EQ(read.picture.frames.size(), 4u);
  const PictureFrame& first = read.picture.frames[0];
  // Four lamp sizes across and down: one lamp size of margin, two lamp squares (or two rows), and
  // one more of margin, all doubled by scale 2.
  EXPECT_EQ(first.width, 2 * kLampSize * (2 + 2));
  EXPECT_EQ(first.height, 2 * kLampSize * (2 + 2));
  // Lamp j's inside starts one outline pixel into its square, kLampSize in.
  auto inside = [](int j, int dx, int dy) {
    // For example, lamp index 2 has j % 2 = 0 and j / 2 = 1, so its inside starts at x =
    // 2*(kLampSize+1) and y = 2*(2*kLampSize+1), the second row's left square.
    return std::pair{2 * (kLampSize * (1 + j % 2) + 1) + dx, 2 * (kLampSize * (1 + j / 2) + 1) + dy};
  };
  // Offsets 0 and 7 both fall inside the first lamp, which is red in frame 1.
  for (auto [x, y] : {inside(0, 0, 0), inside(0, 7, 7)}) EXPECT_EQ(pixelAt(first, x, y), kRed);
  EXPECT_EQ(pixelAt(first, inside(2, 3, 3).first, inside(2, 3, 3).second), kBlue);
  // One pixel before the inside and eight past its start both land on the black outline.
  EXPECT_EQ(pixelAt(first, inside(0, -1, 0).first, inside(0, -1, 0).second), 0) << "outline";
  EXPECT_EQ(pixelAt(first, inside(0, 8, 0).first, inside(0, 8, 0).second), 0) << "outline";
  // The corner pixel lies in the margin panel, which is black.
  EXPECT_EQ(pixelAt(first, 0, 0), 0) << "panel";
  const PictureFrame& second = read.picture.frames[1];
  EXPECT_EQ(pixelAt(second, inside(1, 0, 0).first, inside(1, 0, 0).second), kGreen);
  EXPECT_EQ(second.delayMs, 50);
}

// SetUp leaves zone 3 empty; with lastUsedFrame as its end, the export reports NothingToPlay and
// must not create the file.
TEST_F(PreviewGif, AZoneWithNothingLitWritesNoFile) {
  const PreviewExportResult result =
      exportPreviewGif(project, 3, lastUsedFrame(project, 3, 1), PreviewRenderOptions{}, gif);
  EXPECT_EQ(result.status, PreviewExportResult::Status::NothingToPlay);
  EXPECT_FALSE(std::filesystem::exists(gif));
}

// GIF delays count hundredths of a second. Holds up to 24 ms give 2, 25 ms rounds to 3, and a hold
// above 65535 hundredths is split: 700000 ms is 70000 hundredths, written as 65535 + 4465.
TEST(GifWriter, DelaysAsGifKeepsThem) {
  const struct {
    long long ms;
    std::vector<int> hundredths;
  } cases[] = {
      {0, {2}}, {10, {2}}, {20, {2}}, {24, {2}}, {25, {3}}, {1000, {100}}, {655350, {65535}}, {700000, {65535, 4465}},
  };
  for (const auto& c : cases) EXPECT_EQ(gifDelaysOf(c.ms), c.hundredths) << c.ms;
}

// The 1024 pixels all differ in colour, which is more than the 256 a GIF palette holds, so they
// must be reduced; the 700000 ms hold splits into frames of 655350 ms and 44650 ms.
TEST(GifWriter, ManyColoursAreReducedAndLongHoldsSplit) {
  TempDir dir;
  PictureFrame frame{32, 32, {}, 700000};
  for (int i = 0; i < 32 * 32; ++i)
    frame.rgba.insert(frame.rgba.end(), {std::uint8_t(i * 8), std::uint8_t(i / 4), std::uint8_t(255 - i % 256), 255});
  GifAnimationWriter writer;
  ASSERT_EQ(writer.open(dir.file("many.gif"), 32, 32), "");
  ASSERT_EQ(writer.addFrame(frame), "");
  ASSERT_EQ(writer.finish(), "");
  const PictureRead read = qt::readPictureFile(dir.file("many.gif"));
  ASSERT_EQ(read.failure, PictureRead::Failure::None) << read.detail;
  ASSERT_EQ(read.picture.frames.size(), 2u);
  EXPECT_EQ(read.picture.frames[0].delayMs, 655350);
  EXPECT_EQ(read.picture.frames[1].delayMs, 44650);
  int worst = 0;
  // Only the R, G and B bytes of the first read frame are compared with the source (i % 4 == 3 is
  // alpha), and the largest difference must stay under 48.
  for (std::size_t i = 0; i < frame.rgba.size(); ++i)
    if (i % 4 != 3) worst = std::max(worst, std::abs(int(frame.rgba[i]) - int(read.picture.frames[0].rgba[i])));
  EXPECT_LT(worst, 48);
}

TEST(GifWriter, AFileThatCannotBeWrittenIsAProblemAndLeavesNothing) {
  TempDir dir;
  GifAnimationWriter writer;
  // Opening in a folder that does not exist must return a problem message.
  EXPECT_NE(writer.open(dir.file("no-such-folder/x.gif"), 4, 4), "");
  // A 2x2 RGBA frame takes 16 bytes, but the writer was opened at 4x4, so addFrame must refuse it
  // and remove the file it started.
  PictureFrame wrongSize{2, 2, std::vector<std::uint8_t>(16, 0), 100};
  GifAnimationWriter second;
  ASSERT_EQ(second.open(dir.file("y.gif"), 4, 4), "");
  EXPECT_NE(second.addFrame(wrongSize), "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("y.gif")));
  EXPECT_NE(second.finish(), "") << "a failed file stays failed";
}

}  // namespace
}  // namespace hl::test
