// Matrix wirings against lamp numbers worked out by hand: every start
// corner, along rows and columns, serpentine or not, on a wide and a tall
// panel, and panels cut into strings.
#include <gtest/gtest.h>

#include "layout/layout.h"
#include "layout_text.h"

namespace hl::test {
namespace {

constexpr Corner TL = Corner::TopLeft, TR = Corner::TopRight, BL = Corner::BottomLeft, BR = Corner::BottomRight;
constexpr Wiring Rows = Wiring::Rows, Columns = Wiring::Columns;

struct WiringCase {
  int width, height;
  Corner start;
  Wiring wiring;
  bool serpentine;
  int strings;
  const char* expected;  // rows top to bottom
};

const WiringCase kWirings[] = {
    // 4 wide, 3 high, along rows
    {4, 3, TL, Rows, false, 1, "1 2 3 4/5 6 7 8/9 10 11 12"},
    {4, 3, TL, Rows, true, 1, "1 2 3 4/8 7 6 5/9 10 11 12"},
    {4, 3, TR, Rows, false, 1, "4 3 2 1/8 7 6 5/12 11 10 9"},
    {4, 3, TR, Rows, true, 1, "4 3 2 1/5 6 7 8/12 11 10 9"},
    {4, 3, BL, Rows, false, 1, "9 10 11 12/5 6 7 8/1 2 3 4"},
    {4, 3, BL, Rows, true, 1, "9 10 11 12/8 7 6 5/1 2 3 4"},
    {4, 3, BR, Rows, false, 1, "12 11 10 9/8 7 6 5/4 3 2 1"},
    {4, 3, BR, Rows, true, 1, "12 11 10 9/5 6 7 8/4 3 2 1"},
    // 4 wide, 3 high, along columns
    {4, 3, TL, Columns, false, 1, "1 4 7 10/2 5 8 11/3 6 9 12"},
    {4, 3, TL, Columns, true, 1, "1 6 7 12/2 5 8 11/3 4 9 10"},
    {4, 3, TR, Columns, false, 1, "10 7 4 1/11 8 5 2/12 9 6 3"},
    {4, 3, TR, Columns, true, 1, "12 7 6 1/11 8 5 2/10 9 4 3"},
    {4, 3, BL, Columns, false, 1, "3 6 9 12/2 5 8 11/1 4 7 10"},
    {4, 3, BL, Columns, true, 1, "3 4 9 10/2 5 8 11/1 6 7 12"},
    {4, 3, BR, Columns, false, 1, "12 9 6 3/11 8 5 2/10 7 4 1"},
    {4, 3, BR, Columns, true, 1, "10 9 4 3/11 8 5 2/12 7 6 1"},
    // 3 wide, 4 high, along rows
    {3, 4, TL, Rows, false, 1, "1 2 3/4 5 6/7 8 9/10 11 12"},
    {3, 4, TL, Rows, true, 1, "1 2 3/6 5 4/7 8 9/12 11 10"},
    {3, 4, TR, Rows, false, 1, "3 2 1/6 5 4/9 8 7/12 11 10"},
    {3, 4, TR, Rows, true, 1, "3 2 1/4 5 6/9 8 7/10 11 12"},
    {3, 4, BL, Rows, false, 1, "10 11 12/7 8 9/4 5 6/1 2 3"},
    {3, 4, BL, Rows, true, 1, "12 11 10/7 8 9/6 5 4/1 2 3"},
    {3, 4, BR, Rows, false, 1, "12 11 10/9 8 7/6 5 4/3 2 1"},
    {3, 4, BR, Rows, true, 1, "10 11 12/9 8 7/4 5 6/3 2 1"},
    // 3 wide, 4 high, along columns
    {3, 4, TL, Columns, false, 1, "1 5 9/2 6 10/3 7 11/4 8 12"},
    {3, 4, TL, Columns, true, 1, "1 8 9/2 7 10/3 6 11/4 5 12"},
    {3, 4, TR, Columns, false, 1, "9 5 1/10 6 2/11 7 3/12 8 4"},
    {3, 4, TR, Columns, true, 1, "9 8 1/10 7 2/11 6 3/12 5 4"},
    {3, 4, BL, Columns, false, 1, "4 8 12/3 7 11/2 6 10/1 5 9"},
    {3, 4, BL, Columns, true, 1, "4 5 12/3 6 11/2 7 10/1 8 9"},
    {3, 4, BR, Columns, false, 1, "12 8 4/11 7 3/10 6 2/9 5 1"},
    {3, 4, BR, Columns, true, 1, "12 5 4/11 6 3/10 7 2/9 8 1"},
    // 4 x 4 in 2 strings: bands top to bottom (rows) or left to right
    // (columns), each wired from its own corner on the start corner's side.
    {4, 4, TL, Rows, true, 2, "1 2 3 4/8 7 6 5/9 10 11 12/16 15 14 13"},
    {4, 4, BL, Rows, false, 2, "5 6 7 8/1 2 3 4/13 14 15 16/9 10 11 12"},
    {4, 4, BL, Rows, true, 2, "8 7 6 5/1 2 3 4/16 15 14 13/9 10 11 12"},
    {4, 4, TR, Columns, true, 2, "8 1 16 9/7 2 15 10/6 3 14 11/5 4 13 12"},
    {4, 4, BR, Columns, false, 2, "8 4 16 12/7 3 15 11/6 2 14 10/5 1 13 9"},
    // 4 strings of one row each: every row starts on the left
    {4, 4, TL, Rows, true, 4, "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 16"},
};

std::string describe(const WiringCase& c) {
  static const char* const kCorners[] = {"TL", "TR", "BL", "BR"};
  return std::to_string(c.width) + "x" + std::to_string(c.height) + " " + kCorners[static_cast<int>(c.start)] +
         (c.wiring == Rows ? " rows" : " columns") + (c.serpentine ? " serpentine" : "") + " strings " +
         std::to_string(c.strings);
}

TEST(MatrixWiring, EachCornerWiringAndStringCountNumbersTheLampsAsWiredByHand) {
  for (const WiringCase& c : kWirings) {
    const LayoutResult result = buildLayout(MatrixPlan{c.width, c.height, c.start, c.wiring, c.serpentine, c.strings});
    EXPECT_EQ(gridText(result), c.expected) << describe(c);
    if (result.ok()) {
      EXPECT_EQ(result.layout->lampCount(), c.width * c.height) << describe(c);
    }
  }
}

TEST(MatrixWiring, LampPositionsAreCellsFromTheTopLeft) {
  const LayoutResult result = buildLayout(MatrixPlan{4, 3, BR, Rows, true, 1});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.layout->position(0), (LampPoint{3, 2}));  // lamp 1 at the bottom-right corner
  EXPECT_EQ(result.layout->position(4), (LampPoint{0, 1}));  // lamp 5 turns back at the left
  EXPECT_EQ(result.layout->position(12), std::nullopt);
  EXPECT_EQ(result.layout->width(), 4);
  EXPECT_EQ(result.layout->height(), 3);
}

TEST(MatrixWiring, RefusesSizesAndStringsThatDoNotFit) {
  const struct {
    MatrixPlan plan;
    const char* problem;
  } cases[] = {
      {{4, 3, TL, Rows, false, 2}, "the matrix's 3 rows do not split into 2 equal strings"},
      {{3, 4, TL, Columns, false, 2}, "the matrix's 3 columns do not split into 2 equal strings"},
      {{4, 4, TL, Rows, false, 0}, "the string count must be 1 to 256, not 0"},
      {{0, 4}, "the matrix's width must be 1 to 256, not 0"},
      {{4, 257}, "the matrix's height must be 1 to 256, not 257"},
      {{33, 32}, "the matrix has 1056 lamps, more than 1024"},
  };
  for (const auto& c : cases) EXPECT_EQ(gridText(buildLayout(c.plan)), std::string("refused: ") + c.problem);
}

}  // namespace
}  // namespace hl::test
