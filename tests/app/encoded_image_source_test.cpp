// The upload source that encodes each packet's bytes as it falls due: any
// run of reads gives the bytes of the whole image.
#include "app/encoded_image_source.h"

#include <gtest/gtest.h>

#include <array>

#include <random>

#include "formats/headless_project.h"

namespace hl::test {
namespace {

// One suite parameter: the model and lamp count the project is built with, the number of frames
// filled, and the zone whose image is encoded and read.
struct Shape {
  const char* name;
  int model, lamps, frames, zone;
};

// Models: 0 Standard, 5 PortPairs (zones 0 and 1 merged), 10 SingleBank
// (zone 1 single-colour), 11 SingleAlternate (zone 2 single-colour). Frame
// counts cross the source's 64-record blocks.
const Shape kShapes[] = {
    {"Standard 65 lamps x 130 frames", 0, 65, 130, 0},
    {"PortPairs merged pair", 5, 100, 200, 1},
    {"SingleBank levels", 10, 50, 129, 1},
    {"SingleAlternate levels", 11, 70, 65, 2},
    {"one frame", 0, 3, 1, 0},
};

// gtest finds this overload for Shape, so a failing case prints its name instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

struct Case {
  Project project;
  EncoderInputs inputs;
  PatternImage whole;
  // The factory builds an upload encoder for whatever zone the source asks for, reading project
  // and inputs through this. It runs only when beginZone is called, after the constructor has
  // filled both members, so the source and whole encode the same content.
  EncodedImageSource source{[this](int zone) {
    return std::optional(PatternImageEncoder(project, inputs, zone, ImagePurpose::Upload, true));
  }};

  // Each cell of all three zones is mixed from lamp, frame and zone with bit 0 set, so no cell is
  // zero and neighbouring cells differ. For example, lamp 1, frame 0, zone 0 gives 7919.
  explicit Case(const Shape& s) : inputs(headlessInputs(s.model, s.lamps, 1)) {
    prepareHeadlessProject(project, s.model, s.lamps);
    for (int zone = 0; zone < 3; ++zone)
      for (int lamp = 0; lamp < s.lamps; ++lamp)
        for (int f = 0; f < s.frames; ++f) project.setCell(zone, lamp, f, ((lamp * 7919 + f * 104729 + zone) & 0xFFFFFF) | 1);
    // Every seventh frame of the tested zone gets a time. For example, frame 7 gets value 22 with
    // unit 7 % 4 = 3.
    for (int f = 0; f < s.frames; f += 7) project.setFrameTime(s.zone, f, f * 3 + 1, f % 4);
    whole = EncodePatternImage(project, inputs, s.zone, ImagePurpose::Upload, true);
  }
  // Reads from whichever zone beginZone last opened.
  PatternImage readAt(std::size_t offset, std::size_t count) {
    PatternImage out(count);
    source.read(offset, out);
    return out;
  }
  // The bytes whole[offset, offset + count); the caller keeps offset + count within whole.
  PatternImage slice(std::size_t offset, std::size_t count) const {
    return {whole.begin() + static_cast<std::ptrdiff_t>(offset),
            whole.begin() + static_cast<std::ptrdiff_t>(offset + count)};
  }
};

class Source : public ::testing::TestWithParam<Shape> {};

// Each packet size runs in a freshly opened zone. The last piece is cut by min: an image of 1234
// bytes in packets of 500 reads 500, 500, 234.
TEST_P(Source, PacketsInOrderGiveTheWholeImage) {
  Case c(GetParam());
  for (std::size_t packet : {std::size_t{500}, std::size_t{7}, c.whole.size()}) {
    ASSERT_EQ(c.source.beginZone(GetParam().zone), c.whole.size());
    PatternImage read;
    for (std::size_t at = 0; at < c.whole.size(); at += packet) {
      const PatternImage piece = c.readAt(at, std::min(packet, c.whole.size() - at));
      read.insert(read.end(), piece.begin(), piece.end());
    }
    EXPECT_TRUE(read == c.whole) << "packets of " << packet;
    c.source.endZone();
  }
}

TEST_P(Source, ReadsOfAnyLengthAtAnyOffsetGiveTheImagesBytes) {
  Case c(GetParam());
  ASSERT_EQ(c.source.beginZone(GetParam().zone), c.whole.size());
  // A fixed seed makes a failing offset repeat. Counts run from 1 to the smaller of the bytes left
  // and 3000, so a read never passes the end but may span several blocks.
  std::mt19937 random(7);
  for (int i = 0; i < 300; ++i) {
    const std::size_t offset = random() % c.whole.size();
    const std::size_t count = 1 + random() % std::min<std::size_t>(c.whole.size() - offset, 3000);
    ASSERT_TRUE(c.readAt(offset, count) == c.slice(offset, count)) << offset << " + " << count;
  }
}

TEST_P(Source, APacketReadAgainAfterLaterOnesGivesTheSameBytes) {
  Case c(GetParam());
  const std::size_t size = *c.source.beginZone(GetParam().zone);
  const std::size_t packet = std::min<std::size_t>(500, size);
  const PatternImage first = c.readAt(0, packet);
  c.readAt(size - 1, 1);  // the last block encoded
  // After the source has encoded up to the image's last byte, going back to the start must give
  // the first bytes again unchanged.
  EXPECT_TRUE(c.readAt(0, packet) == first);
  EXPECT_TRUE(first == c.slice(0, packet));
}

// Test names use the index because the shape names contain spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, Source, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::to_string(info.index); });

// Five bytes from two before the end: the last two image bytes, then three 0xFF.
TEST(EncodedImageSource, BytesPastTheImageAreThePacketsPadding) {
  Case c(kShapes[0]);
  const std::size_t size = *c.source.beginZone(0);
  const PatternImage tail = c.readAt(size - 2, 5);
  EXPECT_EQ(tail, (PatternImage{c.whole[size - 2], c.whole[size - 1], 0xFF, 0xFF, 0xFF}));
}

TEST(EncodedImageSource, AZoneWithoutAnEncoderHasNoImage) {
  // No zone has an encoder, so beginZone reports no image size.
  EncodedImageSource source([](int) { return std::optional<PatternImageEncoder>(); });
  EXPECT_EQ(source.beginZone(0), std::nullopt);
  std::array<std::uint8_t, 4> out{};
  source.read(0, out);  // nothing open: padding, never a read through no encoder
  EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace hl::test
