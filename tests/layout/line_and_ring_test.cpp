// The line and the ring: where their lamps hang and how a ring is printed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "layout/layout.h"
#include "layout_text.h"

namespace hl::test {
namespace {

// A line fills rows of "width" lamps and pads the last row with empty cells. Width 0 means one
// row, and a width above the lamp count is cut to the count. The lamp count must be 1 to 1024 and
// the width 0 to 1024.
TEST(LineLayout, WrapsAtItsWidthOrIsOneRow) {
  const struct {
    LinePlan plan;
    const char* expected;
  } cases[] = {
      {{7, 3}, "1 2 3/4 5 6/7 . ."},
      {{4, 0}, "1 2 3 4"},
      {{2, 5}, "1 2"},  // no wider than its lamps
      {{0, 3}, "refused: the lamp count must be 1 to 1024, not 0"},
      {{1025, 3}, "refused: the lamp count must be 1 to 1024, not 1025"},
      {{4, -1}, "refused: the line's width must be 0 to 1024, not -1"},
  };
  for (const auto& c : cases) EXPECT_EQ(gridText(buildLayout(c.plan)), c.expected);
  EXPECT_EQ(buildLayout(defaultLayoutPlan(40, 36)).layout->position(37), (LampPoint{1, 1}));
}

// The radius makes the circumference equal to the lamp count. Positions are relative to the
// bounding box, so subtracting the radius moves them to the centre. With y pointing down, lamp
// index 2 of 8 is a quarter turn.
TEST(RingLayout, StartsAtItsAngleFromTwelveOClockAndTurnsItsWay) {
  constexpr double kNear = 1e-9;
  const double radius = 8 / (2 * std::numbers::pi);
  const struct {
    RingPlan plan;
    int lamp;
    double x, y;  // relative to the centre, y down
  } cases[] = {
      {{8, 0, true}, 0, 0, -radius},       // 12 o'clock
      {{8, 0, true}, 2, radius, 0},        // a quarter turn clockwise: 3 o'clock
      {{8, 0, false}, 2, -radius, 0},      // anticlockwise: 9 o'clock
      {{8, 90, true}, 0, radius, 0},       // starting at 3 o'clock
      {{8, 180, false}, 4, 0, -radius},    // half a turn from 6 o'clock
  };
  for (const auto& c : cases) {
    const LayoutResult result = buildLayout(c.plan);
    ASSERT_TRUE(result.ok());
    const auto point = result.layout->position(c.lamp);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x - radius, c.x, kNear) << c.plan.startDegrees << ' ' << c.lamp;
    EXPECT_NEAR(point->y - radius, c.y, kNear) << c.plan.startDegrees << ' ' << c.lamp;
  }
}

// The box width is the diameter, 2 x 100 / (2π). Neighbours are a chord apart, 2r·sin(π/100),
// about 0.99984, which is within 0.001 of 1.
TEST(RingLayout, ItsBoundingBoxIsTheLampCountOverPiAndNeighboursAreAboutOneApart) {
  const LayoutResult result = buildLayout(RingPlan{100, 0, true});
  ASSERT_TRUE(result.ok());
  EXPECT_NEAR(result.layout->width(), 100 / std::numbers::pi, 1e-9);
  const auto a = *result.layout->position(0), b = *result.layout->position(1);
  EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 1.0, 0.001);
}

// The printed grid is square and odd-sized. Four lamps take a 3 x 3 grid with the corners empty.
TEST(RingLayout, PrintsSymmetricWithEachLampInItsOwnCell) {
  const struct {
    RingPlan plan;
    const char* expected;
  } cases[] = {
      {{1, 0, true}, "1"},
      {{4, 0, true}, ". 1 ./4 . 2/. 3 ."},
      {{8, 90, false}, ". . 3 . ./. 4 . 2 ./5 . . . 1/. 6 . 8 ./. . 7 . ."},
      {{12, 0, true},
       ". . . 1 . . ./. . 12 . 2 . ./. 11 . . . 3 ./10 . . . . . 4/. 9 . . . 5 ./. . 8 . 6 . ./. . . 7 . . ."},
  };
  for (const auto& c : cases) EXPECT_EQ(gridText(buildLayout(c.plan)), c.expected) << c.plan.lamps;

  // A large ring keeps every lamp: no two share a cell.
  for (const int lamps : {37, 300, 1024}) {
    // The start angle of 17 degrees sets no lamp on an axis. Counting filled cells proves that no
    // lamp overwrote another.
    const PrintedGrid grid = printedGrid(*buildLayout(RingPlan{lamps, 17, true}).layout);
    EXPECT_EQ(std::count_if(grid.cells.begin(), grid.cells.end(), [](int cell) { return cell != 0; }), lamps);
  }
}

TEST(RingLayout, RefusesAnEmptyRingOrAnAngleThatIsNoNumber) {
  EXPECT_EQ(buildLayout(RingPlan{0, 0, true}).problem, "the lamp count must be 1 to 1024, not 0");
  // A NaN start angle is refused rather than propagated into positions.
  EXPECT_EQ(buildLayout(RingPlan{4, std::nan(""), true}).problem, "the start angle must be a number of degrees");
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

// The grid rows are "0 2 0" and "1 0 0", so lamp 1 is at column 0, row 1 and lamp 2 at column 1,
// row 0. LampSpot is column, then row. Lamps 3 to 5 are unplaced but still counted.
TEST(LayoutGeometry, LampsSitAtTheirPrintedCellsAndUnplacedLampsNowhere) {
  const LayoutResult custom = buildLayout(CustomPlan{5, CustomGrid{3, 2, {0, 2, 0, 1, 0, 0}}});
  ASSERT_TRUE(custom.ok());
  const LampGeometry geometry = lampGeometry(*custom.layout);
  EXPECT_EQ(geometry.lampCount(), 5);
  EXPECT_EQ(geometry.spot(0), (LampSpot{0, 1}));
  EXPECT_EQ(geometry.spot(1), (LampSpot{1, 0}));
  EXPECT_EQ(geometry.spot(4), std::nullopt);
  EXPECT_EQ(geometry.columns(), 2);  // the extent of the placed lamps
  EXPECT_EQ(geometry.rowCount(), 2);

  // The ring's spots are its printed cells: in ". 1 ./4 . 2/. 3 .", lamp 1 is at column 1, row 0
  // and lamp 4 at column 0, row 1.
  const LampGeometry ring = lampGeometry(*buildLayout(RingPlan{4, 0, true}).layout);
  EXPECT_EQ(ring.spot(0), (LampSpot{1, 0}));
  EXPECT_EQ(ring.spot(3), (LampSpot{0, 1}));
}

}  // namespace
}  // namespace hl::test
