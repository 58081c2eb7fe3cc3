// Painting grid cells from the project, checked on a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/captions.h"
#include "editor/cell_renderer.h"
#include "editor/grid_map.h"
#include "model/display_tables.h"
#include "platform/recording_canvas.h"

namespace hl {
namespace {

using Op = RecordingCanvas::Op;
// A 15 by 15 pixel cell; kGrown is the same cell one pixel larger on every side, so a fill over it
// covers the grid lines around the cell.
constexpr TRect kCell{100, 50, 115, 65};
constexpr TRect kGrown{99, 49, 116, 66};

class CellRendering : public ::testing::Test {
 protected:
  // Paints one cell of zone 0 and gives what was drawn.
  const std::vector<RecordingCanvas::Record>& draw(int column, int row, bool singleColour) {
    canvas.clear();
    // Resetting the font colour makes each drawing start the same, so a recorded font colour is
    // one the renderer set itself.
    canvas.fontColor = clWindowText;
    // singleColour chooses between drawing levels with numbers and drawing full colours.
    drawGridCell(canvas, GridZoneView{project, 0, singleColour}, column, row, kCell);
    return canvas.records();
  }
  Project project;
  RecordingCanvas canvas;
};

TEST_F(CellRendering, EmptyFullColourCellIsBlackAndCoversItsGridLines) {
  const auto& drawn = draw(2, 3, false);
  // A full-colour cell is a single fill, with no text and no outline.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].op, Op::FillRect);
  EXPECT_EQ(drawn[0].rect, kGrown);
  EXPECT_EQ(drawn[0].brush, clBlack);
}

TEST_F(CellRendering, FullColourCellShowsItsColourWithoutText) {
  // Row 7, column 9: drawn with draw(9, 7), since draw takes the column first.
  setGridCell(project, 0, 7, 9, 0x00123456);
  const auto& drawn = draw(9, 7, false);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].brush, 0x00123456);
}

// A stored level, the index it is expected to take in levelColours, and the colour and text of its
// number.
struct LevelCase {
  CellColor level;
  int shade;
  TColor font;
  std::string text;
};

class LevelCells : public CellRendering, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCells, ShadeAndTextColourFollowTheLevel) {
  const LevelCase& c = GetParam();
  project.setCell(0, 0, 0, c.level);  // row 3, column 2
  const auto& drawn = draw(2, 3, true);
  ASSERT_EQ(drawn.size(), 3u);  // shade, number, outline
  EXPECT_EQ(drawn[0].rect, kGrown);
  // The cases fix the mapping: levels 1 to 16 share shade 1, 63 takes 3, 64 takes 4 and turns the
  // text yellow, and 255 and above take 15.
  EXPECT_EQ(drawn[0].brush, levelColours[static_cast<std::size_t>(c.shade)]);
  EXPECT_EQ(drawn[1].op, Op::TextOut);
  EXPECT_EQ(drawn[1].text, c.text);
  EXPECT_EQ(drawn[1].font, c.font);
  EXPECT_EQ(drawn[1].brush, drawn[0].brush) << "the number stands on the shade";
  // The number sits one pixel in from the cell's top-left corner (100, 50).
  EXPECT_EQ((TPoint{drawn[1].rect.left, drawn[1].rect.top}), (TPoint{101, 51}));
  EXPECT_EQ(drawn[2].rect, kCell) << "a painted level is outlined on its own edges";
}

INSTANTIATE_TEST_SUITE_P(CellRendering, LevelCells,
                         ::testing::Values(LevelCase{1, 1, clRed, " 1"}, LevelCase{15, 1, clRed, "15"},
                                           LevelCase{16, 1, clRed, "16"}, LevelCase{63, 3, clRed, "63"},
                                           LevelCase{64, 4, clYellow, "64"}, LevelCase{255, 15, clYellow, "255"},
                                           // Levels above 255 from a pattern file keep the last shade.
                                           LevelCase{4000, 15, clYellow, "4000"}));

// The number's box is filled with its shade where the box lies within the
// shade; a wider number is drawn bare, so that its box never covers the
// next cell. The recording canvas measures 6 pixels a character; cells here
// are 15 pixels wide.
TEST_F(CellRendering, ALevelNumberStandsOnABoxOnlyWhereTheBoxFitsTheShade) {
  const struct {
    CellColor level;
    TBrushStyle style;
  } cases[] = {{5, TBrushStyle::bsSolid}, {63, TBrushStyle::bsSolid}, {255, TBrushStyle::bsClear},
               {4000, TBrushStyle::bsClear}};
  for (const auto& c : cases) {
    project.setCell(0, 0, 0, c.level);
    const auto& drawn = draw(2, 3, true);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].op, Op::TextOut);
    EXPECT_EQ(drawn[1].brushStyle, c.style) << c.level;
    // With a clear brush too, the brush colour stays the shade's.
    EXPECT_EQ(drawn[1].brush, drawn[0].brush) << c.level;
    EXPECT_EQ(drawn[2].brushStyle, TBrushStyle::bsClear) << "the outline stays hollow";
  }
}

TEST_F(CellRendering, EmptyLevelCellIsOnlyOutlinedOnePixelOutside) {
  const auto& drawn = draw(2, 3, true);
  // An empty level cell draws no fill: only a hollow rectangle one pixel outside, in clHotLight.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].op, Op::Rectangle);
  EXPECT_EQ(drawn[0].rect, kGrown);
  EXPECT_EQ(drawn[0].brushStyle, TBrushStyle::bsClear);
  EXPECT_EQ(drawn[0].pen, clHotLight);
}

struct TextCase {
  // A cell's column and row, and every text it must draw, in order.
  int column, row;
  std::vector<std::string> texts;
};

class HeaderTexts : public CellRendering, public ::testing::WithParamInterface<TextCase> {};

TEST_P(HeaderTexts, AreDrawnAtTheCellCorner) {
  const TextCase& c = GetParam();
  project.setFrameTime(0, frameIndexOfColumn(4), 3, TimeUnit::Default);
  project.setFrameTime(0, frameIndexOfColumn(5), 250, TimeUnit::Milliseconds);
  // Frame times on columns 4, 5 and 6: 3 in the default unit, 250 ms, and 1 in unit 9.
  project.setFrameTime(0, frameIndexOfColumn(6), 1, 9);  // no such unit
  draw(c.column, c.row, false);
  // The texts must match exactly and in order, so a text that should be absent, such as a unit for
  // unit 9, fails.
  EXPECT_EQ(canvas.texts(), c.texts);
  for (const auto& r : canvas.records()) {
    if (r.op == Op::TextOut) {
      // Heading text sits at the cell's own corner, not one pixel in as level numbers do.
      EXPECT_EQ((TPoint{r.rect.left, r.rect.top}), (TPoint{100, 50}));
    }
  }
}

// The cases show frame numbers as column - 1 (column 11 gives "10") and channel numbers as row - 2
// (row 102 gives "No.100"); row 1 shows a frame's time value and row 2 its unit, with " -" for the
// default unit and nothing for unit 9.
INSTANTIATE_TEST_SUITE_P(
    CellRendering, HeaderTexts,
    ::testing::Values(TextCase{0, 0, {"    N0"}}, TextCase{1, 0, {}}, TextCase{0, 1, {" value"}},
                      TextCase{0, 2, {" TimeType"}}, TextCase{1, 1, {}},
                      TextCase{0, 9, {"  No.    7"}}, TextCase{0, 12, {"  No.  10"}}, TextCase{0, 102, {"  No.100"}},
                      TextCase{10, 0, {" 9"}}, TextCase{11, 0, {"10"}},
                      TextCase{4, 1, {"    ", " 3"}}, TextCase{4, 2, {"    ", " -"}},
                      TextCase{5, 1, {"    ", "250"}}, TextCase{5, 2, {"    ", "ms"}},
                      TextCase{6, 2, {"    "}}));

TEST_F(CellRendering, HeaderFillsUseTheirColours) {
  EXPECT_EQ(draw(0, 0, false)[0].brush, clInactiveCaption);
  EXPECT_EQ(draw(7, 0, false)[0].brush, clInactiveCaption);
  EXPECT_EQ(draw(7, 1, false)[0].brush, clGreen);
  EXPECT_EQ(draw(1, 2, false)[0].brush, clGreen);
  const auto& caption = draw(0, 3, false);
  ASSERT_GE(caption.size(), 2u);
  EXPECT_EQ(caption[0].brush, clSilver);
  // The channel caption's second record runs 10 pixels past the cell's right edge, under the
  // marker strip.
  EXPECT_EQ(caption[1].rect.right, kCell.right + 10) << "reaches under the marker strip";
}

TEST_F(CellRendering, MarkerStripFollowsTheLevelRowsInSingleColourZones) {
  // The marker rectangle is grown on three sides but keeps the cell's right edge.
  const TRect marker{99, 49, 115, 66};
  EXPECT_EQ(draw(1, 3, true)[0].brush, clRed) << "the only level row of a single bank zone";
  EXPECT_EQ(draw(1, 3, true)[0].rect, marker);
  EXPECT_EQ(draw(1, 4, true)[0].brush, clGreen);
  EXPECT_EQ(draw(1, 5, true)[0].brush, clBlue);
  // In full colour, row 3's marker is blue instead.
  EXPECT_EQ(draw(1, 3, false)[0].brush, clBlue);
  EXPECT_EQ(draw(1, 3, true).size(), 1u) << "no outline on the marker strip";
  EXPECT_EQ(draw(0, 3, true).size(), 3u) << "no outline on channel captions";
  EXPECT_EQ(draw(0, 0, true).back().pen, clHotLight) << "the corner is outlined";
}

TEST(CellReadout, NamesChannelFrameAndLevel) {
  // Column 6, row 5 reads as channel 3 (row - 2) and step 5 (column - 1); in level mode the value
  // 200 is shown in the red component, and a full-colour readout ends with a space and no colours.
  EXPECT_EQ(cellReadout(6, 5, true, 200), "   No 3 Number   No 5 step number (R:200 G:0 B:0)");
  EXPECT_EQ(cellReadout(6, 5, false, 0x00FF8040), "   No 3 Number   No 5 step number ");
  // 0x00FF8040 splits from the low byte up: 0x40 = 64 red, 0x80 = 128 green, 0xFF = 255 blue.
  EXPECT_EQ(colourComponentText(0x00FF8040), "R:64 G:128 B:255");
}

}  // namespace
}  // namespace hl
