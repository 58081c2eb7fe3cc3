// The preview exported as an animated GIF, read back image by image: every
// picture shown equals the preview's drawing of its frame (exactly for few
// colours, within a dither step for many), held for the frames' hold times,
// only the changed rectangle written after the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "editor/grid_map.h"
#include "editor/preview_export.h"
#include "formats/gif_writer.h"
#include "support/gif_frames.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

constexpr int kLamps = 5;
constexpr int kFrames = 6;

std::uint32_t pixelOf(const PictureFrame& frame, std::size_t i) {
  return frame.rgba[4 * i] | frame.rgba[4 * i + 1] << 8 | frame.rgba[4 * i + 2] << 16;
}

// One GIF image's worth of the preview: the frame drawn and the delay of the
// run of equal frames it starts.
struct Expected {
  PictureFrame picture;
  int hundredths = 0;
};

std::vector<Expected> expectedImages(const Project& project, const PreviewRenderOptions& options) {
  std::vector<Expected> out;
  long long hold = 0;
  for (int f = 0; f < kFrames; ++f) {
    PictureFrame picture = renderPreviewFrame(project, 0, f, options);
    int hundredths = 0;
    for (const int piece : gifDelaysOf(previewHoldMs(project, 0, f, hold))) hundredths += piece;
    if (!out.empty() && out.back().picture.rgba == picture.rgba)
      out.back().hundredths += hundredths;
    else
      out.push_back({std::move(picture), hundredths});
  }
  return out;
}

class PreviewGifExport : public ::testing::Test {
 protected:
  void SetUp() override {
    project.resetProject();
    project.initDefaultTimes();
    const int holdsMs[kFrames] = {20, 50, 1000, 30, 100, 10};
    for (int f = 0; f < kFrames; ++f) setGridFrameTime(project, 0, columnOfFrame(f + 1), holdsMs[f], TimeUnit::Milliseconds);
  }
  // Frame f of lamp j.
  void light(const std::function<CellColor(int lamp, int frame)>& colour) {
    for (int f = 0; f < kFrames; ++f)
      for (int j = 0; j < kLamps; ++j) project.setCell(0, j, f, colour(j, f));
  }
  GifFile exportAndRead(const PreviewRenderOptions& options) {
    const PreviewExportResult result = exportPreviewGif(project, 0, kFrames - 1, options, gif);
    EXPECT_EQ(result.status, PreviewExportResult::Status::Written) << result.reason;
    EXPECT_EQ(result.frames, kFrames);
    GifFile file = readGifFile(gif);
    EXPECT_EQ(file.problem, "");
    return file;
  }
  // Each image shows its frame within tolerance per channel (0: exactly).
  void expectPlaysThePreview(const PreviewRenderOptions& options, int tolerance) {
    const GifFile file = exportAndRead(options);
    const std::vector<Expected> expected = expectedImages(project, options);
    ASSERT_EQ(file.images.size(), expected.size());
    EXPECT_EQ((std::vector{file.images[0].left, file.images[0].top, file.images[0].width, file.images[0].height}),
              (std::vector{0, 0, renderedWidth(options), renderedHeight(options)}))
        << "the first image is whole";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(file.images[i].delayHundredths, expected[i].hundredths);
      const std::vector<std::uint32_t>& shown = file.images[i].shown;
      ASSERT_EQ(shown.size() * 4, expected[i].picture.rgba.size());
      for (std::size_t p = 0; p < shown.size(); ++p)
        for (int channel = 0; channel < 3; ++channel) {
          const int error = std::abs(int(shown[p] >> 8 * channel & 0xFF) -
                                     int(pixelOf(expected[i].picture, p) >> 8 * channel & 0xFF));
          ASSERT_LE(error, tolerance) << "pixel " << p << " channel " << channel;
        }
    }
  }
  Project project;
  TempDir dir;
  std::string gif = dir.file("zone.gif");
};

TEST_F(PreviewGifExport, FewColoursPlayExactlyAndEqualFramesAddTheirHolds) {
  // Frames 2 and 3 alike, and 5 and 6; the rest differ.
  const CellColor colours[] = {0x0000FF, 0x00FF00, 0x123456};
  light([&](int j, int f) { return f == 2 || f == 5 ? colours[(j + f - 1) % 3] : colours[(j + f) % 3]; });
  for (const bool pixels : {false, true}) {
    SCOPED_TRACE(pixels);
    PreviewRenderOptions options;
    options.lampCount = kLamps;
    options.lampsPerRow = 3;
    options.pixels = pixels;
    options.scale = 2;
    expectPlaysThePreview(options, 0);
  }
}

TEST_F(PreviewGifExport, ManyColoursAreWithinADitherStep) {
  constexpr int kMany = 400;  // lamps of distinct colours, more than a GIF palette holds
  for (int f = 0; f < kFrames; ++f)
    for (int j = 0; j < kMany; ++j) project.setCell(0, j, f, (j * 40503 + f * 7919) & 0xFFFFFF);
  PreviewRenderOptions options;
  options.lampCount = kMany;
  options.lampsPerRow = 20;
  options.pixels = true;
  expectPlaysThePreview(options, 51);  // the widest step between levels: 255 / 5
}

TEST_F(PreviewGifExport, AFrameChangingOneLampWritesOnlyItsSquare) {
  light([](int j, int f) { return j == 4 && f % 2 ? 0x00FF00 : 0x0000FF; });
  PreviewRenderOptions options;
  options.lampCount = kLamps;
  options.lampsPerRow = 3;
  const GifFile file = exportAndRead(options);
  ASSERT_EQ(file.images.size(), std::size_t(kFrames));
  // Lamp 4 (from 0) at spot (1, 1): its inside, the outline left out.
  const LampSquare square = previewLampSquare({1, 1});
  for (std::size_t i = 1; i < file.images.size(); ++i)
    EXPECT_EQ((std::vector{file.images[i].left, file.images[i].top, file.images[i].width, file.images[i].height}),
              (std::vector{square.left + 1, square.top + 1, square.size - 2, square.size - 2}))
        << i;
}

TEST(PreviewColours, AreTheLampsColoursAndBlackWhereThePanelShows) {
  Project project;
  project.resetProject();
  for (int f = 0; f < 3; ++f)
    for (int j = 0; j < 4; ++j) project.setCell(0, j, f, 0x010101 * (1 + j + f));
  PreviewRenderOptions options;
  options.lampCount = 4;
  options.lampsPerRow = 2;
  const struct {
    bool pixels;
    int lamps;  // of the four, in rows of two
    std::size_t limit;
    std::vector<CellColor> colours;
  } cases[] = {
      {false, 4, 256, {0, 0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606}},  // outlines and panel
      {true, 4, 256, {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606}},      // lamps cover the picture
      {true, 3, 256, {0, 0x010101, 0x020202, 0x030303, 0x040404, 0x050505}},             // a spot without a lamp
  };
  for (const auto& c : cases) {
    options.pixels = c.pixels;
    options.lampCount = c.lamps;
    EXPECT_EQ(previewColours(project, 0, 2, options, c.limit), c.colours) << c.pixels << c.lamps;
  }
  options.lampCount = 4;
  EXPECT_EQ(previewColours(project, 0, 2, options, 3).size(), 4u) << "stops past the limit";
}

}  // namespace
}  // namespace hl::test
