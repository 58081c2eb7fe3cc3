// The tables of the image layout: colour orders by name and box index, and
// the chip an image's flag bytes name.
#include "formats/image_layout.h"

#include <gtest/gtest.h>

namespace hl::test {
namespace {

TEST(ImageLayout, EveryColourOrderWritesAndReadsBackTheSameColour) {
  constexpr CellColor kColour = 0x332211;  // red 11, green 22, blue 33
  // The bytes each colour order should write for kColour.
  const struct {
    ColourOrder order;
    std::uint8_t bytes[3];
  } cases[] = {{ColourOrder::RGB, {0x11, 0x22, 0x33}}, {ColourOrder::RBG, {0x11, 0x33, 0x22}},
               {ColourOrder::GRB, {0x22, 0x11, 0x33}}, {ColourOrder::GBR, {0x22, 0x33, 0x11}},
               {ColourOrder::BGR, {0x33, 0x22, 0x11}}, {ColourOrder::BRG, {0x33, 0x11, 0x22}}};
  for (const auto& c : cases) {
    std::uint8_t bytes[3] = {};
    putColour(bytes, kColour, c.order);
    const std::string name(colourOrderInfo(c.order).name);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 3), std::vector<std::uint8_t>(c.bytes, c.bytes + 3)) << name;
    EXPECT_EQ(getColour(bytes, c.order), kColour) << name;
    EXPECT_EQ(colourOrderNamed(name), c.order);
    // The orders' integer values are their positions in the table, so a box index converts
    // straight back to the order.
    EXPECT_EQ(colourOrderAt(static_cast<int>(c.order)), c.order) << "the box lists the orders in table order";
  }
}

TEST(ImageLayout, UnknownColourOrdersAreRefusedByNameAndDefaultByIndex) {
  // Names must match exactly: lower case, the item text with its chip, a fourth channel and the
  // empty string are all refused.
  for (const char* name : {"", "rgb", "GRB(WS2812)", "RGBW"}) EXPECT_FALSE(colourOrderNamed(name)) << name;
  // Any index outside 0 to 5 gives BRG.
  for (int index : {-1, 6, 1000}) EXPECT_EQ(colourOrderAt(index), ColourOrder::BRG) << index;
  // The names in table order, joined by commas, with "or" before the last.
  EXPECT_EQ(colourOrderNameList(), "RGB, RBG, GRB, GBR, BGR or BRG");
  EXPECT_EQ(colourOrderInfo(ColourOrder::GRB).itemText, "GRB(WS2812)");
}

TEST(ImageLayout, ChipFlagsNameTheirChip) {
  const struct {
    std::uint8_t flags[3];
    int chip;
  } cases[] = {
      {{0, 0, 0}, 0}, {{0, 1, 0}, 1}, {{1, 1, 1}, 2},  // as written
      {{1, 0, 0}, 2}, {{0, 1, 1}, 1}, {{0, 0, 1}, 0},  // by their first set byte
      {{2, 1, 0}, 1}, {{0xFF, 0, 0}, 0},                // only 1 is set
  };
  for (const auto& c : cases)
    EXPECT_EQ(pixelChipOfFlags(c.flags), c.chip)
        << int(c.flags[0]) << "." << int(c.flags[1]) << "." << int(c.flags[2]);
}

}  // namespace
}  // namespace hl::test
