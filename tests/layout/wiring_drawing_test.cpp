// The layout dialog's core: the wiring order fitted to the drawing area
// (worked out by hand: border 16 px, at most 40 px between neighbours), and
// a plan through the dialog's fields and back.
#include <gtest/gtest.h>

#include <ostream>

#include "layout/plan_fields.h"
#include "layout/wiring_drawing.h"

namespace hl {
void PrintTo(const WiringSpot& spot, std::ostream* out) {
  *out << spot.label << "@(" << spot.x << ", " << spot.y << ")";
}
}  // namespace hl

namespace hl::test {
namespace {

struct DrawingCase {
  const char* name;
  LayoutPlan plan;
  double areaWidth, areaHeight;
  std::vector<WiringSpot> expected;  // in chain order
  int lampCount;
};

const DrawingCase kDrawings[] = {
    // Span 2 x 1 in 68 x 48 inside the border: 34 px a unit, centred.
    {"serpentine 3x2 from the bottom right",
     MatrixPlan{3, 2, Corner::BottomRight, Wiring::Rows, true, 1},
     100, 80,
     {{84, 57, "1"}, {50, 57, "2"}, {16, 57, "3"}, {16, 23, "4"}, {50, 23, "5"}, {84, 23, "6"}},
     6},
    {"columns 2x2 from the top right, not serpentine",
     MatrixPlan{2, 2, Corner::TopRight, Wiring::Columns, false, 1},
     100, 100,
     {{70, 30, "1"}, {70, 70, "2"}, {30, 30, "3"}, {30, 70, "4"}},
     4},
    // Three lamps in a wide area: no more than 40 px apart, in the middle.
    {"a short line", LinePlan{3, 0}, 400, 100, {{160, 50, "1"}, {200, 50, "2"}, {240, 50, "3"}}, 3},
    // Lamp 2 is in the chain but on no cell: left out, the line joins 1 and 3.
    {"a custom grid missing a lamp",
     CustomPlan{3, CustomGrid{2, 1, {3, 1}}},
     100, 100,
     {{70, 50, "1"}, {30, 50, "3"}},
     3},
};

TEST(WiringDrawing, PlacesTheLampsInChainOrderFittedToTheArea) {
  for (const DrawingCase& c : kDrawings) {
    SCOPED_TRACE(c.name);
    const WiringPicture picture = drawWiring(buildLayout(c.plan), c.areaWidth, c.areaHeight);
    EXPECT_EQ(picture.problem, "");
    EXPECT_EQ(picture.spots, c.expected);
    EXPECT_EQ(picture.lampCount, c.lampCount);
    EXPECT_TRUE(picture.labelled);
  }
}

TEST(WiringDrawing, KeepsEveryLampOfALargePanelInsideTheAreaWithoutNumbers) {
  const WiringPicture picture = drawWiring(buildLayout(MatrixPlan{32, 32}), 200, 150);
  ASSERT_EQ(picture.spots.size(), 1024u);
  for (const WiringSpot& spot : picture.spots) {
    EXPECT_GE(spot.x, kWiringBorder);
    EXPECT_LE(spot.x, 200 - kWiringBorder);
    EXPECT_GE(spot.y, kWiringBorder);
    EXPECT_LE(spot.y, 150 - kWiringBorder);
  }
  EXPECT_FALSE(picture.labelled) << "spots of " << picture.spotRadius << " px have no room for a number";
  EXPECT_GT(picture.spotRadius, 0);
}

TEST(WiringDrawing, ARefusedPlanGivesItsProblemAndNothingToDraw) {
  const LayoutPlan plans[] = {MatrixPlan{4, 5, Corner::TopLeft, Wiring::Rows, false, 2}, LinePlan{0, 0},
                              CustomPlan{0, CustomGrid{2, 1, {0, 0}}}};
  for (const LayoutPlan& plan : plans) {
    const LayoutResult built = buildLayout(plan);
    ASSERT_FALSE(built.ok());
    const WiringPicture picture = drawWiring(built, 100, 100);
    EXPECT_EQ(picture.problem, built.problem);
    EXPECT_TRUE(picture.spots.empty());
  }
}

// Each kind comes back from its fields as it went in; a line's and a ring's
// lamp count become the pattern's.
TEST(LayoutPlanFields, GiveBackThePlanOfEachKind) {
  const CustomGrid grid{3, 2, {1, 0, 2, 0, 3, 0}};
  const struct {
    LayoutPlan plan;
    LayoutPlan expected;  // with 6 lamps in the pattern
  } cases[] = {
      {LinePlan{6, 3}, LinePlan{6, 3}},
      {LinePlan{9, 0}, LinePlan{6, 0}},
      {MatrixPlan{4, 6, Corner::BottomLeft, Wiring::Columns, true, 2},
       MatrixPlan{4, 6, Corner::BottomLeft, Wiring::Columns, true, 2}},
      {RingPlan{8, 90, false}, RingPlan{6, 90, false}},
      {CustomPlan{5, grid}, CustomPlan{5, grid}},
  };
  for (const auto& c : cases) {
    const LayoutFields fields = fieldsOfPlan(c.plan, 6, 3);
    EXPECT_EQ(fields.kind, static_cast<int>(c.plan.index()));
    EXPECT_EQ(planOfFields(fields), c.expected) << kindName(c.plan);
  }
}

// Switching the kind of a line starts the other kinds near the preview's shape.
TEST(LayoutPlanFields, StartTheOtherKindsFromThePreviewRows) {
  LayoutFields fields = fieldsOfPlan(LinePlan{10, 4}, 10, 4);
  fields.kind = LayoutFields::Matrix;
  EXPECT_EQ(planOfFields(fields), LayoutPlan(MatrixPlan{4, 3}));
  fields.kind = LayoutFields::Ring;
  EXPECT_EQ(planOfFields(fields), LayoutPlan(RingPlan{10, 0, true}));
  fields.kind = LayoutFields::Custom;
  EXPECT_FALSE(buildLayout(planOfFields(fields)).ok()) << "no grid before an import";

  const LayoutFields noWidth = fieldsOfPlan(LinePlan{5, 0}, 5, 0);
  EXPECT_EQ(noWidth.matrixWidth, 5);
  EXPECT_EQ(noWidth.matrixHeight, 1);
}

}  // namespace
}  // namespace hl::test
