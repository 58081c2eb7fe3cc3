// A clip baked into a block of a zone: evaluated at each frame's start
// time, blended onto the cells, hold times set by a step, a single-colour
// zone taking levels, spatial effects following the layout; and the dialog's
// preview strip, which shows what baking would write.
#include "editor/effect_bake.h"

#include <gtest/gtest.h>

#include "editor/effect_preview.h"
#include "layout/layout.h"

namespace hl {
namespace {

fx::Clip clipOf(std::string_view effect, std::initializer_list<std::pair<const char*, const char*>> sets,
                fx::Blend blend = fx::Blend::Replace) {
  fx::Clip clip{.effect = fx::findEffect(effect), .values = {}, .seed = 1, .blend = blend};
  clip.values = fx::ParamValues(clip.effect->params);
  for (const auto& [key, value] : sets) EXPECT_EQ(clip.values.set(key, value), "") << key;
  return clip;
}

// A strobe that is on for the whole clip, in one colour.
fx::Clip steady(const char* colour, fx::Blend blend = fx::Blend::Replace) {
  return clipOf("strobe", {{"duty", "1"}, {"colour", colour}}, blend);
}

class EffectBakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project.resetProject();
    project.initDefaultTimes();
  }
  Project project;
};

TEST_F(EffectBakeTest, EachBlendLaysTheEffectOntoWhatTheCellsHold) {
  const struct {
    fx::Blend blend;
    CellColor under, expected;
  } cases[] = {
      // The effect is 0x80FF40 in cell order (red 0x40, green 0xFF, blue 0x80).
      {fx::Blend::Replace, 0x102030, 0x80FF40},
      {fx::Blend::Lighten, 0xC01060, 0xC0FF60},
      {fx::Blend::Multiply, 0xFF80FF, 0x808040},
      {fx::Blend::Add, 0x90 << 16 | 0x10 << 8 | 0xF0, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    project.fillCells(0, 0, 3, 0, 3, c.under);
    bakeClip(project, 0, {.clip = steady("40FF80", c.blend), .block = {1, 2, 1, 2}, .stepMs = std::nullopt, .layout = nullptr});
    EXPECT_EQ(project.cell(0, 1, 1), c.expected) << static_cast<int>(c.blend);
    EXPECT_EQ(project.cell(0, 2, 2), c.expected);
    // Outside the block nothing changes.
    EXPECT_EQ(project.cell(0, 0, 1), c.under);
    EXPECT_EQ(project.cell(0, 3, 2), c.under);
    EXPECT_EQ(project.cell(0, 1, 3), c.under);
  }
}

TEST_F(EffectBakeTest, ASingleColourZoneTakesTheEffectsBrightnessAsLevels) {
  project.familyMode = FamilyMode::SingleBank;  // zones 0-4 single-colour
  ASSERT_TRUE(project.isSingleColourZone(0));
  project.fillCells(0, 0, 0, 0, 0, 100);
  bakeClip(project, 0, {.clip = steady("0000C8", fx::Blend::Lighten), .block = {0, 0, 0, 0}, .stepMs = std::nullopt, .layout = nullptr});
  EXPECT_EQ(project.cell(0, 0, 0), 200);  // blue 200 is level 200, the larger
  bakeClip(project, 0, {.clip = steady("FF0000", fx::Blend::Multiply), .block = {0, 0, 0, 0}, .stepMs = std::nullopt, .layout = nullptr});
  EXPECT_EQ(project.cell(0, 0, 0), 200);  // a full level keeps the cell
}

TEST_F(EffectBakeTest, AStepSetsTheBlocksHoldTimesAndTheEffectRunsOnThem) {
  const fx::Clip clip = clipOf("strobe", {{"period", "200"}, {"duty", "0.5"}});
  bakeClip(project, 0, {.clip = clip, .block = {0, 0, 2, 9}, .stepMs = 50, .layout = nullptr});
  for (int frame = 2; frame <= 9; ++frame) {
    EXPECT_EQ(project.frameTime(0, frame), (FrameTime{50, TimeUnit::Milliseconds}));
    EXPECT_EQ(project.cell(0, 0, frame), ((frame - 2) * 50) % 200 < 100 ? 0xFFFFFF : 0) << frame;
  }
  EXPECT_EQ(project.frameTime(0, 1), kResetFrameTime);
  EXPECT_EQ(project.frameTime(0, 10), kResetFrameTime);
  // Long steps are written in seconds, as the time table writes them.
  bakeClip(project, 0, {.clip = clip, .block = {0, 0, 0, 0}, .stepMs = 120000, .layout = nullptr});
  EXPECT_EQ(project.frameTime(0, 0), (FrameTime{120, TimeUnit::Seconds}));
}

TEST_F(EffectBakeTest, FramesStartAtTheSumOfTheHoldsBeforeThemWhateverTheirUnits) {
  project.setFrameTime(0, 0, 250, TimeUnit::Milliseconds);
  project.setFrameTime(0, 1, 1, TimeUnit::Seconds);
  project.setFrameTime(0, 2, 2, TimeUnit::Default);  // the zone's default time 2: 800 ms
  const ClipTiming timing = clipTiming(project, 0, {0, 0, 0, 3}, std::nullopt);
  EXPECT_EQ(timing.startMs, (std::vector<double>{0, 250, 1250, 2050}));
  EXPECT_EQ(timing.clipMs, 2050 + 1000);  // frame 3 holds default time 1
}

TEST_F(EffectBakeTest, ASpatialEffectFollowsTheLayoutsColumnsNotTheChainOrder) {
  // A 4 x 2 serpentine panel: lamps 0-3 left to right, 4-7 right to left.
  const LayoutResult panel = buildLayout(MatrixPlan{.width = 4, .height = 2, .start = Corner::TopLeft, .wiring = Wiring::Rows, .serpentine = true, .strings = 1});
  ASSERT_TRUE(panel.ok()) << panel.problem;
  const fx::Clip wash = clipOf("wash", {{"speed", "0"}, {"spread", "1"}, {"colours", "FF0000,0000FF"}});
  bakeClip(project, 0, {.clip = wash, .block = {0, 7, 0, 0}, .stepMs = std::nullopt, .layout = &*panel.layout});
  for (int column = 0; column < 4; ++column)
    EXPECT_EQ(project.cell(0, column, 0), project.cell(0, 7 - column, 0)) << "column " << column;
  EXPECT_NE(project.cell(0, 0, 0), project.cell(0, 3, 0));
}

TEST_F(EffectBakeTest, ThePreviewStripShowsWhatBakingWritesInTheLayoutsShape) {
  project.fillCells(0, 0, 7, 0, 5, 0x400000);
  const LayoutResult panel = buildLayout(MatrixPlan{.width = 4, .height = 2, .start = Corner::TopLeft, .wiring = Wiring::Rows, .serpentine = true, .strings = 1});
  const fx::Clip clip = clipOf("chase", {{"speed", "1.5"}, {"colours", "00FF00"}}, fx::Blend::Lighten);
  EffectPreview preview(project, 0, {1, 5, 0, 5}, &*panel.layout);
  preview.setClip(clip, 100);
  EffectStripPicture picture;
  std::vector<EffectStripPicture> shown;
  for (int frame = 0; frame < 6; ++frame) {
    preview.render(frame, picture);
    shown.push_back(picture);
  }
  bakeClip(project, 0, {.clip = clip, .block = {1, 5, 0, 5}, .stepMs = 100, .layout = &*panel.layout});
  for (int frame = 0; frame < 6; ++frame) {
    // Lamps 1-5 span columns 2-4 of both rows: 1 2 3 above, . 5 4 below.
    ASSERT_EQ(shown[frame].width, 3);
    ASSERT_EQ(shown[frame].height, 2);
    EXPECT_EQ(shown[frame].pixels[3], EffectStripPicture::kNoLamp);  // lamp 6 is not in the block
    const int lampAt[] = {1, 2, 3, -1, 5, 4};
    for (int pixel = 0; pixel < 6; ++pixel)
      if (lampAt[pixel] >= 0)
        EXPECT_EQ(shown[frame].pixels[pixel], project.cell(0, lampAt[pixel], frame)) << frame << ": " << pixel;
  }
  double untilNext = 0;
  EXPECT_EQ(preview.frameAt(0, untilNext), 0);
  EXPECT_EQ(untilNext, 100);
  EXPECT_EQ(preview.frameAt(250, untilNext), 2);
  EXPECT_EQ(untilNext, 50);
  EXPECT_EQ(preview.frameAt(650, untilNext), 0);  // it plays round
}

}  // namespace
}  // namespace hl
