// Smooth scaling of picture frames: a frame kept at its size is unchanged,
// and computing only the left columns gives what the whole scaling gives there.
#include "formats/picture_scale.h"

#include <gtest/gtest.h>

namespace hl::test {
namespace {

PictureFrame noisyFrame(int width, int height) {
  PictureFrame frame{width, height, {}, 0};
  for (int i = 0; i < width * height; ++i)
    frame.rgba.insert(frame.rgba.end(), {std::uint8_t(i * 29), std::uint8_t(i * 53 + 7), std::uint8_t(i * 97), 255});
  return frame;
}

TEST(PictureScale, ItsOwnSizeGivesThePixelsBack) {
  const PictureFrame frame = noisyFrame(7, 5);
  const ScaledColours same = scaleFrame(frame, 7, 5, 7);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(same.at(x, y), frame.colourOverBlack(x, y)) << x << "," << y;
}

TEST(PictureScale, TheKeptColumnsAreTheLeftOfTheWholeScaling) {
  const PictureFrame frame = noisyFrame(9, 4);
  const struct {
    long long width;
    int height, kept;
  } cases[] = {{30, 6, 7}, {4, 3, 2}, {9, 2, 5}, {1000000, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const ScaledColours kept = scaleFrame(frame, c.width, c.height, c.kept);
    ASSERT_EQ(kept.width, c.kept);
    if (c.width > 1000) continue;  // too wide to scale whole
    const ScaledColours whole = scaleFrame(frame, c.width, c.height, static_cast<int>(c.width));
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.kept; ++x) EXPECT_EQ(kept.at(x, y), whole.at(x, y));
  }
}

}  // namespace
}  // namespace hl::test
