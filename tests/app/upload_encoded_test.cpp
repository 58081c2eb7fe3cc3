// Uploads whose image is encoded a packet at a time: what the simulated
// controller keeps is the whole image, byte for byte, in every family and
// when the image ends inside a packet.
#include <gtest/gtest.h>

#include <initializer_list>

#include "upload_fixture.h"

namespace hl::test {
namespace {

struct Shape {
  const char* name;
  int model, lamps, frames, tab;
  std::optional<int> announcedBlockSize;  // the single-colour controller says its packet size
};

// 150 frames: records across several of the source's blocks. No image here
// is a whole number of packets.
const Shape kShapes[] = {
    {"Standard", 0, 10, 150, 0, std::nullopt},
    {"PortPairs merged pair", 5, 20, 150, 0, std::nullopt},
    {"SingleBank levels", 10, 50, 150, 0, 120},
    {"SingleBank colour zone", 10, 50, 150, 6, 120},
    {"SingleAlternate levels", 11, 12, 150, 0, std::nullopt},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class EncodedUpload : public UploadFixture, public ::testing::TestWithParam<Shape> {};

TEST_P(EncodedUpload, TheControllerKeepsTheWholeImage) {
  const Shape& s = GetParam();
  startWindow(s.model, s.lamps, s.frames);
  sim::ControllerBehaviour behaviour;
  behaviour.announcedBlockSize = s.announcedBlockSize;
  withSimulator(behaviour);
  f->TabControl1->userSelectTab(s.tab);
  const int zone = f->editor.zone;
  const PatternImage expected = expectedImage(zone);
  f->BitBtn7->click();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; }, 60000)) << status();
  EXPECT_NE(expected.size() % static_cast<std::size_t>(f->project.blockSize), 0u) << "the last packet is short";
  const auto images = controller->images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].zone, zone);
  EXPECT_TRUE(images[0].bytes == expected) << images[0].bytes.size() << " bytes, expected " << expected.size();
  EXPECT_EQ(errorBoxes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Families, EncodedUpload, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::to_string(info.index); });

// Model 13 has a fixed lamp count: its lamp list stays disabled after the exchange.
class PatternHeld : public UploadFixture, public ::testing::TestWithParam<int> {};

TEST_P(PatternHeld, WhatClearsOpensOrConvertsThePatternWaitsForTheEndOfTheUpload) {
  startWindow(GetParam(), 10, 40);
  withSimulator();
  const bool lampsFree = f->ComboBox4->enabled();
  f->BitBtn7->click();
  ASSERT_TRUE(f->link.link.imageHeld());
  for (const TControl* c : std::initializer_list<const TControl*>{f->BitBtn3, f->BitBtn4, f->BitBtn9, f->BitBtn10,
                                                                  f->ComboBox6, f->ComboBox4, f->StringGrid1})
    EXPECT_FALSE(c->enabled()) << c->name();
  ASSERT_TRUE(pumpUntil([&] { return status() == "Send OK !"; })) << status();
  for (const TControl* c : std::initializer_list<const TControl*>{f->BitBtn3, f->BitBtn4, f->BitBtn9, f->BitBtn10,
                                                                  f->ComboBox6, f->StringGrid1})
    EXPECT_TRUE(c->enabled()) << c->name();
  EXPECT_EQ(f->ComboBox4->enabled(), lampsFree);
}

INSTANTIATE_TEST_SUITE_P(Models, PatternHeld, ::testing::Values(0, 13));

}  // namespace
}  // namespace hl::test
