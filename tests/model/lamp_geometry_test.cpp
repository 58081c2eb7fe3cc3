// Where the lamps of a geometry sit: in rows, or placed one by one.
#include <gtest/gtest.h>

#include "model/lamp_geometry.h"

namespace hl::test {
namespace {

// Seven lamps in rows of three fill two rows and leave one lamp on a third, so the row count
// rounds up to 3, and lamp j sits at column j % 3, row j / 3.
TEST(LampGeometryRows, WrapAtTheRowWidthFromTheTopLeft) {
  const LampGeometry g = LampGeometry::rows(7, 3);
  EXPECT_EQ(g.lampCount(), 7);
  EXPECT_EQ(g.columns(), 3);
  EXPECT_EQ(g.rowCount(), 3);
  const LampSpot expected[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}};
  for (int j = 0; j < 7; ++j) EXPECT_EQ(g.spot(j), expected[j]) << j;
}

// Each case gives lamps and row width, then the expected count, columns and rows. A row wider than
// the lamps narrows the columns to the lamp count: 3 lamps in rows of 36 give 3 columns. A zero or
// negative input gives an empty geometry.
TEST(LampGeometryRows, EdgesAndNonsenseGiveNoLampRatherThanAFault) {
  struct Case {
    int lamps, perRow, count, columns, rows;
  };
  for (const Case& c : {Case{1, 1, 1, 1, 1}, Case{3, 36, 3, 3, 1}, Case{1024, 1024, 1024, 1024, 1},
                        Case{1024, 1, 1024, 1, 1024}, Case{0, 5, 0, 0, 0}, Case{5, 0, 0, 0, 0}, Case{-2, -3, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.lamps) + " lamps in rows of " + std::to_string(c.perRow));
    const LampGeometry g = LampGeometry::rows(c.lamps, c.perRow);
    EXPECT_EQ(g.lampCount(), c.count);
    EXPECT_EQ(g.columns(), c.columns);
    EXPECT_EQ(g.rowCount(), c.rows);
    // Index -1 and the index equal to the count are both outside the lamps, so spot gives an empty
    // result for them even when there are no lamps.
    EXPECT_FALSE(g.spot(-1));
    EXPECT_FALSE(g.spot(c.count));
  }
}

TEST(LampGeometryPlaced, TheExtentReachesThePlacedLampsAndAnUnplacedLampHasNoSpot) {
  // The extent is one past the largest placed coordinates, so x 4 gives 5 columns and y 2 gives 3
  // rows. An unplaced lamp still counts as a lamp but adds nothing to the extent.
  const LampGeometry g = LampGeometry::placed({LampSpot{4, 0}, std::nullopt, LampSpot{0, 2}});
  EXPECT_EQ(g.lampCount(), 3);
  EXPECT_EQ(g.columns(), 5);
  EXPECT_EQ(g.rowCount(), 3);
  EXPECT_EQ(g.spot(0), (LampSpot{4, 0}));
  EXPECT_FALSE(g.spot(1)) << "in the chain, not placed";
  EXPECT_EQ(g.spot(2), (LampSpot{0, 2}));
  const LampGeometry none = LampGeometry::placed({std::nullopt, std::nullopt});
  EXPECT_EQ(none.lampCount(), 2);
  EXPECT_EQ(none.columns(), 0);
  EXPECT_EQ(none.rowCount(), 0);
}

}  // namespace
}  // namespace hl::test
