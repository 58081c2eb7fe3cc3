// Animated GIFs written with one palette for the file: read back image by
// image, the pictures shown, the rectangles written and the delays.
#include "formats/gif_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "support/gif_frames.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Default frame size; with 16 columns, the test background below splits at x 8 into two halves of
// 8 by 8.
constexpr int kWidth = 16, kHeight = 8;
// Colours are packed with red in the lowest byte, then green, then blue, the same packing frameOf
// unpacks and pixelOf rebuilds; kRed 0x0000FF becomes the bytes FF 00 00.
constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kGrey = 0x808080;

// Fills the pixels row by row, with x inner, so pixel i is at y * width + x; each pixel takes four
// bytes: red, green and blue from the low byte up, then an alpha of 255.
PictureFrame frameOf(std::function<std::uint32_t(int x, int y)> colour, int delayMs, int width = kWidth,
                     int height = kHeight) {
  // The rgba bytes start empty and the loops append 4 * width * height of them; delayMs is stored
  // as given, in milliseconds.
  PictureFrame frame{width, height, {}, delayMs};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, y);
      frame.rgba.insert(frame.rgba.end(), {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16), 255});
    }
  return frame;
}

// Rebuilds pixel i's colour in the packing of kRed and friends, dropping alpha, so it compares
// directly with the colours the test wrote and with the pictures read back.
std::uint32_t pixelOf(const PictureFrame& frame, std::size_t i) {
  return frame.rgba[4 * i] | frame.rgba[4 * i + 1] << 8 | frame.rgba[4 * i + 2] << 16;
}

// Writes every frame to one file in the temporary directory, opening at the first frame's size (so
// frames must not be empty). An empty string from open, addFrame and finish means success. It then
// reads the file back and checks the one-palette rule: a global colour map, no image with a local
// map, and disposal DISPOSE_DO_NOT throughout. EXPECT rather than ASSERT lets the caller still
// check what was read.
GifFile writeAndRead(const TempDir& dir, const GifPalette& palette, const std::vector<PictureFrame>& frames) {
  const std::string path = dir.file("a.gif");
  GifAnimationWriter writer;
  EXPECT_EQ(writer.open(path, frames.front().width, frames.front().height, palette), "");
  for (const PictureFrame& frame : frames) EXPECT_EQ(writer.addFrame(frame), "");
  EXPECT_EQ(writer.finish(), "");
  GifFile file = readGifFile(path);
  EXPECT_EQ(file.problem, "");
  EXPECT_TRUE(file.globalMap);
  for (const GifImage& image : file.images) {
    EXPECT_FALSE(image.localMap);
    EXPECT_EQ(image.disposal, DISPOSE_DO_NOT);
  }
  return file;
}

// What one written image should hold: its rectangle in the picture and its delay in hundredths of
// a second.
struct Written {
  int left, top, width, height, delayHundredths;
};

// The count is asserted first so that the loop never indexes past either list; the five fields go
// into vectors so that a mismatch shows them all at once, tagged with the image index.
void expectImages(const GifFile& file, const std::vector<Written>& expected) {
  ASSERT_EQ(file.images.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const GifImage& image = file.images[i];
    EXPECT_EQ((std::vector{image.left, image.top, image.width, image.height, image.delayHundredths}),
              (std::vector{expected[i].left, expected[i].top, expected[i].width, expected[i].height,
                           expected[i].delayHundredths}));
  }
}

// Compares the whole picture shown after an image with the frame pixel by pixel, stopping at the
// first difference; an empty shown list checks nothing.
void expectShownExactly(const GifImage& image, const PictureFrame& frame) {
  for (std::size_t i = 0; i < image.shown.size(); ++i) ASSERT_EQ(image.shown[i], pixelOf(frame, i)) << "pixel " << i;
}

// 256 greys, 0x000000 up to 0xFFFFFF in steps of 0x010101, fit and map back in the same order; one
// more colour turns the palette into a dithered one with a colour for each combination of the
// three channel levels.
TEST(GifPalette, FitsExactlyUpTo256ColoursElseDithers) {
  std::vector<std::uint32_t> colours(256);
  for (std::uint32_t i = 0; i < 256; ++i) colours[i] = i * 0x010101;
  EXPECT_FALSE(gifPaletteOf(colours).dithered);
  EXPECT_EQ(gifMapColours(gifPaletteOf(colours)), colours);
  colours.push_back(0x123456);
  const GifPalette dithered = gifPaletteOf(colours);
  EXPECT_TRUE(dithered.dithered);
  EXPECT_EQ(gifMapColours(dithered).size(), std::size_t(kGifDitherLevels[0] * kGifDitherLevels[1] * kGifDitherLevels[2]));
}

TEST(GifWriterWithPalette, FirstFrameWholeThenTheChangedRectangleOnly) {
  TempDir dir;
  // Left half (x 0 to 7) red, right half green.
  const auto background = [](int x, int) { return x < 8 ? kRed : kGreen; };
  const std::vector<PictureFrame> frames = {
      frameOf(background, 100),
      // Two pixels apart: their bounding box.
      frameOf([&](int x, int y) { return (x == 5 && y == 3) || (x == 7 && y == 4) ? kGrey : background(x, y); }, 50),
      // Back to the first: the same box changes back.
      frameOf(background, 30),
      // One corner pixel.
      frameOf([&](int x, int y) { return x == 15 && y == 7 ? kGrey : background(x, y); }, 40),
  };
  const GifFile file = writeAndRead(dir, gifPaletteOf({kRed, kGreen, kGrey}), frames);
  // Frame 1 changes (5,3) and (7,4): left 5, top 3, width 7 - 5 + 1 = 3, height 4 - 3 + 1 = 2, and
  // 50 ms is 5 hundredths. Frame 2 is compared with frame 1, not with frame 0, so it gets that
  // same box. Frame 3 changes one pixel, giving a 1 by 1 image at (15,7).
  expectImages(file, {{0, 0, kWidth, kHeight, 10}, {5, 3, 3, 2, 5}, {5, 3, 3, 2, 3}, {15, 7, 1, 1, 4}});
  // Bounded by both sizes so that a wrong image count, already reported by expectImages, cannot
  // index out of range.
  for (std::size_t i = 0; i < frames.size() && i < file.images.size(); ++i) {
    SCOPED_TRACE(i);
    expectShownExactly(file.images[i], frames[i]);
  }
}

TEST(GifWriterWithPalette, UnchangedFramesLengthenTheFrameBefore) {
  TempDir dir;
  // Makes a colour function that ignores its coordinates.
  const auto plain = [](std::uint32_t c) { return [c](int, int) { return c; }; };
  // Delays as each frame alone would have them (10 ms is written as 20 ms),
  // added up over the frames that show the same picture.
  const std::vector<PictureFrame> frames = {frameOf(plain(kRed), 100), frameOf(plain(kRed), 30),
                                            frameOf(plain(kRed), 10),  frameOf(plain(kGreen), 50),
                                            frameOf(plain(kGreen), 250)};
  const GifFile file = writeAndRead(dir, gifPaletteOf({kRed, kGreen}), frames);
  // Red: 100 + 30 + 10 ms as 10 + 3 + 2 hundredths in one image; green: 50 + 250 ms as 5 + 25.
  // Five frames give two images.
  expectImages(file, {{0, 0, kWidth, kHeight, 10 + 3 + 2}, {0, 0, kWidth, kHeight, 5 + 25}});
  if (file.images.size() == 2) {
    expectShownExactly(file.images[0], frames[0]);
    // The green image shows frame 3's picture; frame 4 only lengthened it.
    expectShownExactly(file.images[1], frames[3]);
  }
}

TEST(GifWriterWithPalette, HoldsLongerThanAGifFrameGoOnInOnePixelFrames) {
  TempDir dir;
  // Checkerboard: red where x + y is odd, green where it is even.
  const auto colour = [](int x, int y) { return (x + y) % 2 ? kRed : kGreen; };
  // 700 s, then the same picture another 656 s: 1356 s in all.
  const std::vector<PictureFrame> frames = {frameOf(colour, 700000), frameOf(colour, 656000),
                                            frameOf([](int, int) { return kGrey; }, 100)};
  const GifFile file = writeAndRead(dir, gifPaletteOf({kRed, kGreen, kGrey}), frames);
  // 700000 + 656000 ms is 135600 hundredths, more than the 65535 that one image's delay holds.
  // After a full image of 65535, the rest goes on in 1 by 1 images at (0,0) of 65535 and then
  // 135600 - 131070 = 4530. The grey frame follows as a full image of 10.
  expectImages(file, {{0, 0, kWidth, kHeight, 65535},
                      {0, 0, 1, 1, 65535},
                      {0, 0, 1, 1, 135600 - 2 * 65535},
                      {0, 0, kWidth, kHeight, 10}});
  // Even the last one-pixel image still shows the first picture whole.
  if (file.images.size() == 4) expectShownExactly(file.images[2], frames[0]);
}

TEST(GifWriterWithPalette, ManyColoursAreDitheredWithinOneLevelStep) {
  TempDir dir;
  // 32 x 32 pixels of 1024 colours, then the same with a 2 x 3 block changed.
  const auto many = [](int x, int y) {
    const int i = y * 32 + x;
    return std::uint32_t(i * 8 % 256 | (i / 4) << 8 | (255 - i % 256) << 16);
  };
  const std::vector<PictureFrame> frames = {
      frameOf(many, 100, 32, 32),
      frameOf([&](int x, int y) { return x >= 10 && x < 12 && y >= 20 && y < 23 ? 0x3366CCu : many(x, y); }, 100, 32,
              32)};
  const GifFile file = writeAndRead(dir, gifPaletteOf(std::vector<std::uint32_t>(1024, 0)), frames);
  // The changed 2 by 3 block at x 10 and y 20 is written alone; 100 ms is 10 hundredths.
  expectImages(file, {{0, 0, 32, 32, 10}, {10, 20, 2, 3, 10}});
  for (std::size_t f = 0; f < frames.size() && f < file.images.size(); ++f)
    for (std::size_t i = 0; i < file.images[f].shown.size(); ++i)
      for (int channel = 0; channel < 3; ++channel) {
        // ceil(255 / (levels - 1)) in integer arithmetic: with 6 levels (255 + 4) / 5 is 51, and
        // with 7 levels (255 + 5) / 6 is 43.
        const int step = (255 + kGifDitherLevels[channel] - 2) / (kGifDitherLevels[channel] - 1);
        // Channel 0 is red, in the lowest byte, as in pixelOf.
        const int shown = file.images[f].shown[i] >> (8 * channel) & 0xFF;
        const int truth = pixelOf(frames[f], i) >> (8 * channel) & 0xFF;
        // ASSERT stops at the first pixel off by more than a step rather than reporting up to 32 *
        // 32 * 3 failures.
        ASSERT_LE(std::abs(shown - truth), step) << "frame " << f << " pixel " << i << " channel " << channel;
      }
}

TEST(GifWriterWithPalette, AColourThePaletteLacksIsWrittenAsItsFirst) {
  TempDir dir;
  // Pixel 0 is grey, which the green and red palette lacks; every other pixel is red.
  const GifFile file =
      writeAndRead(dir, gifPaletteOf({kGreen, kRed}), {frameOf([](int x, int) { return x ? kRed : kGrey; }, 100)});
  ASSERT_EQ(file.images.size(), 1u);
  EXPECT_EQ(file.images[0].shown[0], kGreen);
  EXPECT_EQ(file.images[0].shown[1], kRed);
}

}  // namespace
}  // namespace hl::test
