// The generators on a project: gradient colours and clipping, brightness
// ramps, the running bar both ways, and the custom copy's own buffer.
#include "editor/generators.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support/project_content.h"

namespace hl::test {
namespace {

constexpr CellColor kRed = 0x0000FF;

// Reads the low byte, the red component here, of count cells of zone 0, from (lamp, frame) along
// the frames or along the lamps.
std::vector<int> reds(const Project& p, int lamp, int frame, int count, bool alongChannel = true) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i)
    values.push_back(p.cell(0, alongChannel ? lamp : lamp + i, alongChannel ? frame + i : frame) & 0xFF);
  return values;
}

// Step k of n takes start + (end - start) * k / n with the fraction dropped: 0 to 255 in 10 steps
// gives 25.5, shown as 25, then 51 and 76.5 shown as 76; the end colour itself is never reached.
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
    // Returns the number of steps written, one cell each; the cell just past the last step stays
    // 0.
    EXPECT_EQ(writeGradient(p, 0, {c.start, c.end, c.steps, 0, 0, GradientAxis::AlongChannel}), c.steps);
    EXPECT_EQ(reds(p, 0, 0, static_cast<int>(c.steps)), c.red) << c.steps;
    EXPECT_EQ(p.cell(0, 0, static_cast<int>(c.steps)), 0) << "one cell a step";
  }
  // 0x10 to 0x40 at step 1 of 2 is 0x28, and likewise for each other byte.
  EXPECT_EQ(gradientColour(0x102030, 0x405060, 2, 1), 0x283848) << "each component on its own";
}

TEST(Gradient, StopsAtTheStoresEdges) {
  Project p;
  // Along a frame from the last of 1020 lamps: into lamps the grid does not
  // show, up to the store's last lamp.
  EXPECT_EQ(writeGradient(p, 0, {0, kRed, 2000, 1019, 0, GradientAxis::AlongFrame}), 8);
  EXPECT_EQ(p.cell(0, 1019, 0) & 0xFF, 0);
  // Only 8 of the 2000 steps fit, lamps 1019 to 1026, but step 7's colour is still taken from n =
  // 2000.
  EXPECT_EQ(p.cell(0, kStoreLamps - 1, 0), gradientColour(0, kRed, 2000, 7)) << "steps from the full n";
  // Huge counts and starts before the store.
  EXPECT_EQ(writeGradient(p, 1, {kRed, kRed, INT_MAX, 0, kStoreFrames - 9, GradientAxis::AlongChannel}), 9);
  // Step 0 would fall on frame -1 and is dropped; steps 1 to 3 land on frames 0 to 2.
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 4, 0, -1, GradientAxis::AlongChannel}), 3);
  EXPECT_EQ(p.cell(1, 0, 0), gradientColour(kRed, 0, 4, 1)) << "step 1 lands at frame 0";
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 0, 0, 0, GradientAxis::AlongChannel}), 0);
  // A lamp outside the store, past it or before it, takes no step.
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 5, 1999, 0, GradientAxis::AlongChannel}), 0);
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 5, -1, 0, GradientAxis::AlongChannel}), 0);
  // Along a frame the frame index never moves, so a start before the store leaves no step inside
  // it.
  EXPECT_EQ(writeGradient(p, 1, {kRed, 0, 5, 0, -1, GradientAxis::AlongFrame}), 0) << "nor does a frame before it";
}

// "+" climbs from the step and caps at 255: 64, 128, 192, then 256 capped to 255 ends it, while a
// step of 1 gives 255 entries. "-" always has 256 entries, falling from 255 minus the step and
// padded with 0; any other sign gives 256 zeros; a step far beyond 255 gives a single 255.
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
  // Starts two frames before the store's end, so only 10 and 20 fit and the 30 is not written.
  writeBrightnessRamp(p, 0, 0, kStoreFrames - 2, {10, 20, 30});
  EXPECT_EQ(p.cell(0, 0, kStoreFrames - 2), 10);
  EXPECT_EQ(p.cell(0, 0, kStoreFrames - 1), 20);
  const ProjectContent before = contentOf(p);
  writeBrightnessRamp(p, 0, -1, -1, {10});  // no clicked cell: nothing
  writeBrightnessRamp(p, 0, kStoreLamps, 0, {10});
  EXPECT_EQ(contentOf(p), before);
}

// Lamps 0..5 of frames 7..15, as lit (1) or not.
std::vector<std::vector<int>> bar(const RunningBarRequest& r) {
  Project p;
  writeRunningBar(p, 0, r);
  std::vector<std::vector<int>> frames;
  for (int frame = 7; frame <= 15; ++frame) {
    std::vector<int> lit;
    for (int lamp = 0; lamp <= 5; ++lamp) lit.push_back(p.cell(0, lamp, frame) != 0);
    frames.push_back(lit);
  }
  return frames;
}

TEST(RunningBar, GrowsFromTheStartOrTheEnd) {
  using F = std::vector<std::vector<int>>;
  const std::vector<int> none(6, 0);
  // a = 0, b = 3, s = 9, e = 19: frame 9 lights 0, 10 lights 0-1, 11 0-2, 12 0-3, then nothing.
  EXPECT_EQ(bar({9, 19, 0, 3, false, kRed}),
            (F{none, none, {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 0}, none, none,
               none}));
  // Right to left with e = 13: frame f lights 0..12 - f while that is at most 3.
  EXPECT_EQ(bar({1, 13, 0, 3, true, kRed}),
            (F{none, none, {1, 1, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, none, none,
               none}));
  EXPECT_EQ(bar({9, 19, 4, 3, false, kRed}), F(9, none)) << "a > b writes nothing";
  // Index 5 is frame 12; starting from lamp 2, only lamps 2 and 3 fit before b.
  EXPECT_EQ(bar({9, 19, 2, 3, false, kRed})[5], (std::vector<int>{0, 0, 1, 1, 0, 0})) << "frame 12 from lamp 2";
}

TEST(RunningBar, HugeRangesStayInTheStore) {
  Project p;
  writeRunningBar(p, 0, {-5, INT_MAX, 1019, INT_MAX, false, kRed});
  EXPECT_EQ(p.cell(0, kStoreLamps - 1, kStoreFrames - 1), kRed);
  EXPECT_EQ(p.cell(0, kStoreLamps - 1, 1100), kRed);
  EXPECT_EQ(p.cell(0, kStoreLamps - 1, 1021), kRed) << "frame 1021 lights lamps up to 1026";
  EXPECT_EQ(p.cell(0, kStoreLamps - 1, 1020), 0) << "frame 1020 lights lamps up to 1025 only";
  EXPECT_EQ(p.cell(0, 1019, 0), 0) << "frame 0 lights lamps up to 5 only";
  Project q;
  writeRunningBar(q, 0, {INT_MIN, INT_MAX, 1019, INT_MAX, true, kRed});
  EXPECT_EQ(q.cell(0, kStoreLamps - 1, kStoreFrames - 1), kRed);
  EXPECT_EQ(q.cell(0, kStoreLamps - 1, 0), kRed) << "down to the first frame";
  EXPECT_EQ(q.cell(0, 1018, 0), 0) << "from lamp a only";
  Project none;
  writeRunningBar(none, 0, {INT_MIN, INT_MAX, 0, INT_MAX, false, kRed});  // the bar ends before frame 0
  // Matching a fresh project's memory shows that no cell was written at all.
  EXPECT_EQ(none.memoryInUse(), Project().memoryInUse());
}

TEST(CustomCopy, CopiesInsideTheStoreAndPastesAtMostWhatWasCopied) {
  Project p;
  // Lamp 1 of zone 0 holds frame + 1 on every frame, so frame 9999 holds 10000.
  for (int frame = 0; frame < kStoreFrames; ++frame) p.setCell(0, 1, frame, frame + 1);
  CustomCopy copy;
  copyChannelFrames(p, 0, 1, 0, 9999, copy);
  ASSERT_EQ(copy.cells.size(), 10000u);
  EXPECT_EQ(pasteChannelFrames(p, 1, 2, 0, 10000, copy), 10000);
  EXPECT_EQ(p.cell(1, 2, 9999), 10000);
  // Frames -5 to INT_MAX are clipped to the whole store.
  copyChannelFrames(p, 0, 1, -5, INT_MAX, copy);
  EXPECT_EQ(copy.cells.size(), std::size_t{kStoreFrames});
  copyChannelFrames(p, 0, kStoreLamps, 0, 2, copy);
  EXPECT_EQ(copy.cells, std::vector<CellColor>(3, 0)) << "a lamp past the store copies as black";
  copyChannelFrames(p, 0, 1, 0, 2, copy);
  // Asks for 1000 frames, but only the three copied values 1, 2 and 3 are written, to frames 0 to
  // 2.
  pasteChannelFrames(p, 2, 0, 0, 1000, copy);
  EXPECT_EQ(p.cell(2, 0, 2), 3);
  EXPECT_EQ(p.cell(2, 0, 3), 0) << "no more than copied";
  const struct {
    long long lamp, frame;
  } nowhere[] = {{-1, 0}, {-3, 5}, {kStoreLamps, 5}, {0, kStoreFrames}, {0, -5}};
  const ProjectContent before = contentOf(p);
  // A lamp before or past the store, or a frame before or past it, writes nothing and returns 0.
  for (const auto& t : nowhere)
    EXPECT_EQ(pasteChannelFrames(p, 3, t.lamp, t.frame, 3, copy), 0) << t.lamp << "," << t.frame;
  EXPECT_EQ(contentOf(p), before);
}

}  // namespace
}  // namespace hl::test
