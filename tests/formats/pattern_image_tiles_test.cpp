// The tiled encoder and reader against a plain cell-by-cell reference, on
// shapes that do not fit the tiles: lamp and frame counts that are not
// multiples of 64, runs across the store's 512-frame chunks, chunks never
// written, single-colour zones, lamps past the store and merged port pairs.
#include <gtest/gtest.h>

#include "formats/pattern_image.h"
#include "formats/pattern_reader.h"
#include "image_test_support.h"
#include "model/family_rules.h"
#include "support/project_content.h"

namespace hl::test {
namespace {

struct Shape {
  const char* name;
  int model, lamps, frames, zone;
  bool sparse;     // a few cells of every fifth lamp: most chunks never written
  bool readsBack;  // the reader takes the file image back (lamps inside the store)
};

// Models: 0 and 4 (64 MB) Standard, 5 PortPairs, 10 SingleBank (zones 0-4 single-colour),
// 11 SingleAlternate (zones 0, 2, 4, 6 single-colour).
const Shape kShapes[] = {
    {"one lamp, one frame", 0, 1, 1, 0, false, true},
    {"65 lamps x 130 frames", 0, 65, 130, 0, false, true},
    {"1024 lamps x 600 frames across a chunk edge", 4, 1024, 600, 2, false, true},
    {"sparse 700 lamps x 1500 frames", 4, 700, 1500, 0, true, true},
    {"port pair of 100 lamps", 5, 100, 200, 0, false, true},
    {"SingleBank levels", 10, 50, 129, 1, false, true},
    {"SingleBank colour zone", 10, 50, 129, 5, false, true},
    {"SingleAlternate levels of 70 lamps", 11, 70, 65, 2, false, true},
    {"SingleAlternate levels past the store", 11, 400, 70, 0, false, false},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Lights the lamps a zone's image carries, as far as the store holds them.
void light(Project& project, const Shape& s, int zone) {
  const bool levels = project.isSingleColourZone(zone);
  const int lamps = std::min(encodedChannelRows(project.familyMode, zone, s.lamps), kStoreLamps);
  for (int lamp = 0; lamp < lamps; ++lamp) {
    if (s.sparse && lamp % 5 != 0) continue;
    for (int f = 0; f < s.frames; ++f) {
      if (s.sparse && (lamp + f) % 97 != 0 && f != s.frames - 1) continue;
      const int v = (lamp * 7919 + f * 104729 + zone) & 0xFFFFFF;
      paint(project, zone, lamp, f, levels ? (v & 0xFF) | 1 : v | 1);
    }
  }
  for (int f = 0; f < s.frames; f += 7) project.setFrameTime(zone, f, f * 3 + zone, f % 4);
}

// The image built one cell at a time. The header comes from the encoder:
// the tiles change only how records are filled.
PatternImage cellByCell(const Project& project, const EncoderInputs& inputs, int zone, ImagePurpose purpose,
                        bool merge, const PatternImage& encoded) {
  const bool merged = merge && project.familyMode == FamilyMode::PortPairs;
  const int first = merged ? zone & ~1 : zone;
  const ColourOrder order = purpose == ImagePurpose::File ? kFileColourOrder : inputs.colourOrder;
  PatternImage image(encoded.begin(), encoded.begin() + kImageHeaderBytes);
  const int records = getU16(encoded.data() + kFrameCountAt);
  for (int f = 0; f < records; ++f) {
    const FrameTime time = project.frameTime(first, f);
    image.insert(image.end(), {std::uint8_t(time.value >> 8), std::uint8_t(time.value), std::uint8_t(time.unit)});
    for (int z = first; z <= (merged ? first + 1 : first); ++z) {
      const bool levels = project.isSingleColourZone(z);
      for (int lamp = 0; lamp < encodedChannelRows(project.familyMode, z, inputs.lampCount); ++lamp) {
        const CellColor cell = lamp < kStoreLamps ? project.cell(z, lamp, f) : 0;
        std::uint8_t bytes[3];
        putColour(bytes, cell, order);
        if (levels) image.push_back(static_cast<std::uint8_t>(cell));
        else image.insert(image.end(), bytes, bytes + 3);
      }
    }
  }
  return image;
}

// The encoder run in blocks of 37 records over bytes that are not zero, as
// a file write reuses its buffer.
PatternImage inPieces(const PatternImageEncoder& encoder) {
  constexpr int kBlock = 37;
  PatternImage image(encoder.size(), 0xAA);
  encoder.writeHeader(image.data());
  for (int first = 0; first < encoder.records(); first += kBlock)
    encoder.writeRecords(first, std::min(kBlock, encoder.records() - first),
                         image.data() + kImageHeaderBytes + encoder.recordSize() * std::size_t(first));
  return image;
}

class Tiles : public ::testing::TestWithParam<Shape> {};

TEST_P(Tiles, EncoderGivesTheCellByCellBytesInEveryOrder) {
  const Shape& s = GetParam();
  Project project;
  prepareHeadlessProject(project, s.model, s.lamps);
  light(project, s, s.zone);
  if (project.familyMode == FamilyMode::PortPairs) light(project, s, s.zone | 1);
  for (const ColourOrderInfo& info : kColourOrders) {
    const EncoderInputs inputs = headlessInputs(s.model, s.lamps, static_cast<int>(info.order));
    for (const auto& [purpose, merge] : {std::pair{ImagePurpose::File, false}, std::pair{ImagePurpose::Upload, true}}) {
      const PatternImage encoded = EncodePatternImage(project, inputs, s.zone, purpose, merge);
      ASSERT_GE(encoded.size(), kImageHeaderBytes);
      EXPECT_EQ(getU16(encoded.data() + kFrameCountAt), s.frames);
      EXPECT_TRUE(encoded == cellByCell(project, inputs, s.zone, purpose, merge, encoded))
          << info.name << (merge ? " upload" : " file");
      EXPECT_TRUE(encoded == inPieces(PatternImageEncoder(project, inputs, s.zone, purpose, merge)))
          << info.name << (merge ? " upload" : " file") << " in pieces";
    }
  }
}

TEST_P(Tiles, ReaderGivesBackEveryCellAndFrameTime) {
  const Shape& s = GetParam();
  if (!s.readsBack) GTEST_SKIP() << "more lamps than the store holds: refused by the reader";
  Project source, back;
  prepareHeadlessProject(source, s.model, s.lamps);
  prepareHeadlessProject(back, s.model, s.lamps);
  light(source, s, s.zone);
  const PatternImage image = EncodePatternImage(source, headlessInputs(s.model, s.lamps), s.zone, ImagePurpose::File, false);
  const PatternReadResult read = ReadPatternImages(back, image, {PatternReadUse::OneZone, s.zone});
  ASSERT_FALSE(read.problem);
  EXPECT_EQ(contentOf(back), contentOf(source));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Tiles, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace hl::test
