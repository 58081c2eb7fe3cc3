// The preview's lamp field: where lamps are drawn as fitted, zoomed and
// moved, the boost, the picture behind the lamps, and what a paint draws.
#include "editor/preview_field.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace hl {
namespace {

// Lamps in rows of perRow, the flag false, with no colours and no picture.
LampField rowsOf(int lamps, int perRow) { return {LampGeometry::rows(lamps, perRow), false, {}, std::nullopt}; }

// An 8 x 4 grid of spots, every one placed, row by row.
LampField panel8x4() {
  std::vector<std::optional<LampSpot>> spots;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) spots.push_back(LampSpot{x, y});
  // Placed spots with the flag true; the row layouts set it false.
  return {LampGeometry::placed(spots), true, {}, std::nullopt};
}

TEST(PreviewField, LampsSitAtTheirPitchOneInFromTheFramesCorner) {
  struct Case {
    const char* what;
    LampField field;
    FieldArea area;
    int lamp;
    TRect expected;
  };
  // Rows sit at 6 pixels a lamp, one pitch in, so lamp 5, second in the second row, spans 12 to
  // 18; a layout's box is its spots plus a pitch each side, 10 x 6, so the pitch is the smaller of
  // 400/10 and 240/6; at 5000 it stops at 48 and the 480 x 288 box is centred, putting lamp 0 at
  // 2260 + 48; at 10 it stays 2 and the 20 x 12 box starts at -5 and -1.
  const Case cases[] = {
      {"rows keep 6 pixels", rowsOf(10, 4), {1000, 600, 0, 0}, 5, {12, 12, 18, 18}},
      {"the field's place in the frame", rowsOf(10, 4), {1000, 600, 2, 2}, 0, {4, 4, 10, 10}},
      {"a layout is fitted: 400/10 wide, 240/6 high", panel8x4(), {400, 240, 0, 0}, 9, {80, 80, 120, 120}},
      {"at most 48 pixels, centred", panel8x4(), {5000, 5000, 0, 0}, 0, {2308, 2404, 2356, 2452}},
      {"at least 2 pixels, centred", panel8x4(), {10, 10, 0, 0}, 31, {11, 7, 13, 9}},
  };
  // The area's third and fourth numbers are subtracted from every position: lamp 0 of the rows at
  // 6 moves to 4.
  for (const Case& c : cases) EXPECT_EQ(lampRectInField(c.field, c.area, {}, c.lamp), c.expected) << c.what;
  EXPECT_EQ(lampRectInField(rowsOf(10, 4), {100, 100}, {}, 10), std::nullopt) << "past the lamps";
}

TEST(PreviewField, ZoomKeepsThePointUnderThePointerAndStaysInItsRange) {
  const LampField field = panel8x4();
  const FieldArea area{400, 240, 2, 3};  // 40 pixels a spot
  PreviewView view;
  const TRect before = *lampRectInField(field, area, view, 9);
  const int x = before.left + 10, y = before.top + 30;  // a point inside lamp 10
  // Zooming by 2 about the point doubles its distance from the lamp's corner, 10 and 30 pixels
  // becoming 20 and 60, so the point stays over the same part of the lamp.
  zoomPreviewAbout(view, 2, x, y, field, area);
  const TRect after = *lampRectInField(field, area, view, 9);
  EXPECT_EQ(after.width(), 2 * before.width());
  EXPECT_EQ(after.left, x - 20);
  EXPECT_EQ(after.top, y - 60);

  // Factors far outside the range hold the zoom at either end.
  zoomPreviewAbout(view, 1000, 0, 0, field, area);
  EXPECT_EQ(view.zoom, kMaxPreviewZoom);
  zoomPreviewAbout(view, 1e-6, 0, 0, field, area);
  EXPECT_EQ(view.zoom, kMinPreviewZoom);
  resetPreviewZoom(view);
  // Reset returns to the unzoomed place: lamp 9 at 80, 80, less the area's 2 and 3.
  EXPECT_EQ(lampRectInField(field, area, view, 9), (TRect{78, 77, 118, 117}));
}

TEST(PreviewField, TheBoostMultipliesEachChannelUpToFull) {
  struct Case {
    CellColor colour;
    int boost;
    CellColor expected;
  };
  for (const Case& c : std::initializer_list<Case>{{0x102030, 4, 0x4080C0},
                                                   {0x102030, 1, 0x102030},
                                                   {0x80FF01, 2, 0xFFFF02},
                                                   {0x102030, 0, 0x102030},
                                                   {0x102030, 9, 0x4080C0}})
    EXPECT_EQ(boostedColour(c.colour, c.boost), c.expected) << std::hex << c.colour << " x" << c.boost;
}

TEST(PreviewField, ThePictureIsFittedToTheLampsBoxAsAnImportedPictureIs) {
  LampField field = panel8x4();
  const FieldArea area{400, 240, 0, 0};  // 40 pixels a spot
  // Without a picture there is no rectangle.
  EXPECT_EQ(backgroundRectInField(field, area, {}), std::nullopt);
  // 4 x 4 pixels of four bytes each, all 255; the lamps span 40 to 360 across and 40 to 200 down,
  // so a 160-pixel square centred in that width starts at 120.
  field.background = PictureFrame{4, 4, std::vector<std::uint8_t>(64, 255), 0};
  // A square picture in an 8 x 4 box: 4 x 4 spots, centred.
  EXPECT_EQ(backgroundRectInField(field, area, {}), (TRect{120, 40, 280, 200}));
  PreviewView moved;
  moved.panX = 7;
  EXPECT_EQ(backgroundRectInField(field, area, moved)->left, 127) << "it moves with the lamps";
}

TEST(PreviewField, APaintFillsTheFieldDrawsThePictureThenThePlacedLampsInTheField) {
  // Three spots in a row with lamp 1 unplaced, two colours for the lamps, and a 1 x 1 picture.
  LampField field{LampGeometry::placed({LampSpot{0, 0}, std::nullopt, LampSpot{2, 0}}), true, {0x000010, 0xFFFFFF},
                  PictureFrame{1, 1, {0, 0, 255, 255}, 0}};
  PreviewView view;
  view.boost = 2;
  view.backgroundOpacity = 75;
  RecordingCanvas canvas;
  // The two colours fill the field and outline each lamp.
  paintLampField(canvas, field, {100, 60, 0, 0}, view, {clBackground, clInactiveCaptionText});
  const auto& ops = canvas.records();
  // One fill, one picture and two lamps: lamp 1 has no spot and adds nothing.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].op, RecordingCanvas::Op::FillRect);
  EXPECT_EQ(ops[0].rect, (TRect{0, 0, 100, 60}));
  EXPECT_EQ(ops[0].brush, clBackground);
  EXPECT_EQ(ops[1].op, RecordingCanvas::Op::Pixels);
  EXPECT_EQ(ops[1].opacity, 75);
  EXPECT_EQ(ops[1].picturesWidth, 1);
  // Pitch 20 (100 / (3 + 2), 60 / (1 + 2)): a 3 x 1 box, the square picture in its middle spot.
  EXPECT_EQ(ops[1].rect, (TRect{40, 20, 60, 40}));
  EXPECT_EQ(ops[2].op, RecordingCanvas::Op::Rectangle);
  EXPECT_EQ(ops[2].rect, (TRect{24, 24, 36, 36})) << "the middle 60 % of its pitch: the picture shows around it";
  // 0x10 doubled by the boost.
  EXPECT_EQ(ops[2].brush, 0x000020) << "boosted";
  EXPECT_EQ(ops[2].pen, clInactiveCaptionText);
  // Lamp 2 at x 2 sits three pitches in, 60 to 80, its middle 60 % from 64 to 76.
  EXPECT_EQ(ops[3].rect, (TRect{64, 24, 76, 36}));
  EXPECT_EQ(ops[3].brush, 0) << "a lamp without a colour is dark; the unplaced lamp 2 is not drawn";

  canvas.clear();
  view.panX = -70;  // lamp 1 moved out of the field
  paintLampField(canvas, field, {100, 60, 0, 0}, view, {});
  // Lamp 0's rectangle moves to -46 to -34, wholly left of the field, and the paint records one
  // operation fewer.
  EXPECT_EQ(canvas.records().size(), 3u);
}

}  // namespace
}  // namespace hl
