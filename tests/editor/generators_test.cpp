// The generators on a project: gradient colours and clipping, brightness
// ramps, the running bar both ways, and the custom copy's own buffer.
#include "editor/generators.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace hl::test {
namespace {

constexpr CellColor kRed = 0x0000FF;

std::vector<int> reds(const Project& p, int row, int column, int count, bool alongChannel = true) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i)
    values.push_back(p.cell(0, alongChannel ? row : row + i, alongChannel ? column + i : column) & 0xFF);
  return values;
}

TEST(Gradient, ColoursOfTheSteps) {
  const struct {
    CellColor start, end;
    long long steps;
    std::vector<int> red;
  } cases[] = {
      {kRed, kRed, 1, {255}},
      {0x000005, 0x0000FF, 1, {5}},
      {kRed, 0, 3, {255, 170, 85}},
      {0, kRed, 10, {0, 25, 51, 76, 102, 127, 153, 178, 204, 229}},
  };
  for (const auto& c : cases) {
    Project p;
    EXPECT_EQ(writeGradient(p, 0, {c.start, c.end, c.steps, 1, 1, GradientAxis::AlongChannel}), c.steps);
    EXPECT_EQ(reds(p, 3, 2, static_cast<int>(c.steps)), c.red) << c.steps;
    EXPECT_EQ(p.cell(0, 3, 2 + static_cast<int>(c.steps)), 0) << "one cell a step";
  }
  EXPECT_EQ(gradientColour(0x102030, 0x405060, 2, 1), 0x283848) << "each component on its own";
}

TEST(Gradient, StopsAtTheStoresEdges) {
  Project p;
  // Along a frame from the last channel of 8: into rows the grid does not show, up to row 1029.
  EXPECT_EQ(writeGradient(p, 0, {0, kRed, 2000, 1020, 1, GradientAxis::AlongFrame}), 8);
  EXPECT_EQ(p.cell(0, 1022, 2) & 0xFF, 0);
  EXPECT_EQ(p.cell(0, 1029, 2), gradientColour(0, kRed, 2000, 7)) << "steps from the full n";
  // Huge counts and starts before the store.
  EXPECT_EQ(writeGradient(p, 1, {kRed, kRed, INT_MAX, 1, 20490, GradientAxis::AlongChannel}), 9);
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 4, 1, -2, GradientAxis::AlongChannel}), 3);
  EXPECT_EQ(p.cell(1, 3, 0), gradientColour(kRed, 0, 4, 1)) << "step 1 lands at column 0";
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 0, 1, 1, GradientAxis::AlongChannel}), 0);
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 5, 2000, 1, GradientAxis::AlongChannel}), 0);
}

TEST(BrightnessRamp, Levels) {
  const auto up1 = brightnessRamp(1, "+");
  EXPECT_EQ(up1.size(), 255u);
  EXPECT_EQ(up1.front(), 1);
  EXPECT_EQ(up1.back(), 255);
  const auto down1 = brightnessRamp(1, "-");
  EXPECT_EQ(down1.size(), 256u);
  EXPECT_EQ(down1.front(), 254);
  EXPECT_EQ(down1[254], 0);
  EXPECT_EQ(down1[255], 0);
  EXPECT_EQ(brightnessRamp(64, "+"), (std::vector<int>{64, 128, 192, 255}));
  const auto down64 = brightnessRamp(64, "-");
  EXPECT_EQ(std::vector<int>(down64.begin(), down64.begin() + 5), (std::vector<int>{191, 127, 63, 0, 0}));
  EXPECT_EQ(down64.size(), 256u);
  EXPECT_EQ(brightnessRamp(8, "?"), std::vector<int>(256, 0));
  EXPECT_EQ(brightnessRamp(LLONG_MAX / 2, "+"), std::vector<int>{255});
}

TEST(BrightnessRamp, WritesInsideTheStore) {
  Project p;
  writeBrightnessRamp(p, 0, 3, 20498, {10, 20, 30});
  EXPECT_EQ(p.cell(0, 3, 20498), 10);
  EXPECT_EQ(p.cell(0, 3, 20499), 20);
  writeBrightnessRamp(p, 0, -1, -1, {10});  // no clicked cell: nothing
}

// Channels 1..6 of frames 8..16, as lit (1) or not.
std::vector<std::vector<int>> bar(const RunningBarRequest& r) {
  Project p;
  writeRunningBar(p, 0, r);
  std::vector<std::vector<int>> frames;
  for (int frame = 8; frame <= 16; ++frame) {
    std::vector<int> lit;
    for (int channel = 1; channel <= 6; ++channel) lit.push_back(p.cell(0, channel + 2, frame + 1) != 0);
    frames.push_back(lit);
  }
  return frames;
}

TEST(RunningBar, GrowsFromTheStartOrTheEnd) {
  using F = std::vector<std::vector<int>>;
  const std::vector<int> none(6, 0);
  // a = 1, b = 4, S = 10, E = 20: frame 10 lights 1, 11 lights 1-2, 12 1-3, 13 1-4, then nothing.
  EXPECT_EQ(bar({10, 20, 1, 4, false, kRed}),
            (F{none, none, {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 0}, none, none,
               none}));
  // Right to left with E = 14: frame F lights 1..14 - F while that is at most 4.
  EXPECT_EQ(bar({2, 14, 1, 4, true, kRed}),
            (F{none, none, {1, 1, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, none, none,
               none}));
  EXPECT_EQ(bar({10, 20, 5, 4, false, kRed}), F(9, none)) << "a > b writes nothing";
  EXPECT_EQ(bar({10, 20, 3, 4, false, kRed})[5], (std::vector<int>{0, 0, 1, 1, 0, 0})) << "frame 13 from channel 3";
}

TEST(RunningBar, HugeRangesStayInTheStore) {
  Project p;
  writeRunningBar(p, 0, {-5, INT_MAX, 1020, INT_MAX, false, kRed});
  EXPECT_EQ(p.cell(0, kStoreRows - 1, kStoreColumns - 1), kRed);
  EXPECT_EQ(p.cell(0, kStoreRows - 1, 1100), kRed);
  EXPECT_EQ(p.cell(0, kStoreRows - 1, 0), 0) << "column 0 lights rows up to 7 only";
  Project q;
  writeRunningBar(q, 0, {INT_MIN, INT_MAX, 1020, INT_MAX, true, kRed});
  EXPECT_EQ(q.cell(0, kStoreRows - 1, kStoreColumns - 1), kRed);
  EXPECT_EQ(q.cell(0, kStoreRows - 1, 1), kRed);
  EXPECT_EQ(q.cell(0, kStoreRows - 1, 0), 0) << "the bar ends at column S + 1 at the latest";
  Project none;
  writeRunningBar(none, 0, {INT_MIN, INT_MAX, 1, INT_MAX, false, kRed});  // the bar ends before column 0
  EXPECT_EQ(none.memoryInUse(), Project().memoryInUse());
}

TEST(CustomCopy, CopiesInsideTheStoreAndPastesAtMostWhatWasCopied) {
  Project p;
  for (int frame = 1; frame <= 20498; ++frame) p.setCell(0, 4, frame + 1, frame);
  CustomCopy copy;
  copyChannelFrames(p, 0, 2, 1, 10000, copy);
  ASSERT_EQ(copy.cells.size(), 10000u);
  pasteChannelFrames(p, 1, 5, 2, 10000, copy);
  EXPECT_EQ(p.cell(1, 5, 10001), 10000);
  copyChannelFrames(p, 0, 2, -5, INT_MAX, copy);
  EXPECT_EQ(copy.cells.size(), 20498u);
  copyChannelFrames(p, 0, 2, 1, 3, copy);
  pasteChannelFrames(p, 2, 3, 2, 1000, copy);
  EXPECT_EQ(p.cell(2, 3, 4), 3);
  EXPECT_EQ(p.cell(2, 3, 5), 0) << "no more than copied";
  const struct {
    long long row, column;
  } nowhere[] = {{0, 0}, {2, 5}, {1030, 5}, {3, 20500}, {3, -5}};
  for (const auto& t : nowhere) pasteChannelFrames(p, 3, t.row, t.column, 3, copy);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 8; ++column) EXPECT_EQ(p.cell(3, row, column), 0);
  EXPECT_EQ(p.cell(3, 3, 0), 0);
}

}  // namespace
}  // namespace hl::test
