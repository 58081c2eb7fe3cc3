// The grid mouse rules over a project and the editor state, without a
// window: which area of the grid a mouse-up lands in, when the block menu
// opens, and what a click on a channel cell changes.
#include "editor/grid_mouse.h"

#include <gtest/gtest.h>

#include "editor/grid_map.h"

namespace hl::test {
namespace {

// Two distinct non-zero colours, so each reads as a lit cell; the tests use 0 for an empty one.
constexpr CellColor kRed = 0x0000FF, kBlue = 0xFF0000;
// Column 5, row 7 lies past the fixed columns 0 and 1 and the time rows 0 to 2, so it is a channel
// cell in both zones the tests use.
constexpr TPoint kCell{5, 7};

// A project of model 10's family: zone 0 holds levels, zone 6 colours.
struct GridMouseRules : ::testing::Test {
  Project project;
  EditorState editor;
  // Each test begins on the colour zone; the level tests switch editor.zone to 0 themselves, and
  // the helpers below follow whatever zone is current.
  GridMouseRules() {
    project.familyMode = FamilyMode::SingleBank;
    editor.zone = 6;
  }
  // gridCell and setGridCell take the row before the column, so the point's y goes first.
  CellColor at(TPoint cell) const { return gridCell(project, editor.zone, cell.y, cell.x); }
  void put(TPoint cell, CellColor value) { setGridCell(project, editor.zone, cell.y, cell.x, value); }
};

TEST_F(GridMouseRules, EachRowAndColumnIsItsAreaOfTheGrid) {
  const struct {
    TPoint cell;
    GridArea area;
  } cases[] = {
      {{2, 0}, GridArea::None},       {{0, 4}, GridArea::None},          {{1, 1}, GridArea::None},
      {{-1, -1}, GridArea::None},     {{kGridColumnLimit, 4}, GridArea::None}, {{2, kGridRowLimit}, GridArea::None},
      {{2, 1}, GridArea::TimeValue},  {{2, 2}, GridArea::TimeUnit},      {{2, 3}, GridArea::Channel},
      {{kGridColumnLimit - 1, kGridRowLimit - 1}, GridArea::Channel},
  };
  // Columns 0 and 1 and row 0 belong to no area, as do points below zero or at either limit; from
  // column 2 on, row 1 is the time value, row 2 the unit, and every row from 3 up to kGridRowLimit
  // - 1 a channel.
  for (const auto& c : cases)
    EXPECT_EQ(gridAreaAt(editor.zone, c.cell), c.area) << "column " << c.cell.x << " row " << c.cell.y;
  // kZoneSlots is one past the last zone index, so even a channel cell maps to None there.
  EXPECT_EQ(gridAreaAt(kZoneSlots, {2, 3}), GridArea::None) << "no such zone";
}

TEST_F(GridMouseRules, DragsAndRightClicksOpenTheMenuAndOnlyARightClickAnchorsIt) {
  // The fixture's untouched anchor, kept to tell whether a case moved it.
  const TPoint unanchored = editor.anchorCell;
  const struct {
    TMouseButton button;
    bool drag;
    ChannelMouseUp action;
    bool anchors;
  } cases[] = {
      {TMouseButton::mbLeft, true, ChannelMouseUp::Menu, false},
      {TMouseButton::mbMiddle, true, ChannelMouseUp::Menu, false},
      {TMouseButton::mbRight, true, ChannelMouseUp::Menu, false},
      {TMouseButton::mbLeft, false, ChannelMouseUp::Click, false},
      {TMouseButton::mbMiddle, false, ChannelMouseUp::None, false},
      {TMouseButton::mbRight, false, ChannelMouseUp::Menu, true},
  };
  for (const auto& c : cases) {
    // Restored before every case so one right click's anchor cannot carry into the next check.
    editor.anchorCell = unanchored;
    // A drag with any button opens the menu; without a drag the left button clicks, the middle
    // does nothing, and the right opens the menu and sets the anchor to the released cell.
    EXPECT_EQ(channelMouseUp(editor, kCell, c.button, c.drag), c.action);
    EXPECT_EQ(editor.anchorCell, c.anchors ? kCell : unanchored);
  }
}

TEST_F(GridMouseRules, AClickOnALitColourCellPicksUpItsColour) {
  editor.paintColour = kRed;
  put(kCell, kBlue);
  // Picking up empties the cell and makes the lifted colour both the paint and the fill colour,
  // replacing the red set above.
  const CellClick click = clickChannelCell(project, editor, kCell);
  EXPECT_EQ(click.kind, CellClick::Kind::PickedUp);
  EXPECT_EQ(click.value, kBlue);
  EXPECT_EQ(at(kCell), 0);
  EXPECT_EQ(editor.paintColour, kBlue);
  EXPECT_EQ(editor.fillColour, kBlue);
}

TEST_F(GridMouseRules, AnEmptyColourCellTakesThePaintColourOrAsksForOne) {
  // No paint colour has been set yet, so the click asks for one and leaves the cell empty.
  EXPECT_EQ(clickChannelCell(project, editor, kCell).kind, CellClick::Kind::ColourWanted);
  EXPECT_EQ(at(kCell), 0);
  editor.paintColour = kRed;
  EXPECT_EQ(clickChannelCell(project, editor, kCell).kind, CellClick::Kind::Painted);
  EXPECT_EQ(at(kCell), kRed);
}

TEST_F(GridMouseRules, LevelCellsPickUpIntoTheEditorAndWantANumberWhenEmpty) {
  editor.zone = 0;
  editor.paintColour = kRed;
  put(kCell, 77);
  const CellClick lit = clickChannelCell(project, editor, kCell);
  EXPECT_EQ(lit.kind, CellClick::Kind::PickedUp);
  EXPECT_EQ(lit.value, 77);
  EXPECT_EQ(at(kCell), 0);
  EXPECT_EQ(editor.paintColour, kRed) << "a level is no paint colour";
  EXPECT_EQ(clickChannelCell(project, editor, kCell).kind, CellClick::Kind::LevelWanted);
  EXPECT_EQ(at(kCell), 0) << "the level comes from the window's editor";
  // storeLevel is how a level entered in the window reaches the cell.
  storeLevel(project, editor.zone, kCell, 42);
  EXPECT_EQ(at(kCell), 42);
  // lampOfRow and frameIndexOfColumn turn the grid's row and column into store indices, so the
  // level lands in zone 0 of the project itself.
  EXPECT_EQ(project.cell(0, lampOfRow(kCell.y), frameIndexOfColumn(kCell.x)), 42) << "the zone shown";
}

TEST_F(GridMouseRules, TheLevelEditorBelongsOnlyToFrameCellsOfALevelZone) {
  // Column 5, row 7 of zone 0 is a frame cell of a level zone, the one case here that holds.
  EXPECT_TRUE(isLevelCell(project, 0, kCell));
  EXPECT_FALSE(isLevelCell(project, 0, {1, 7})) << "a fixed column";
  EXPECT_FALSE(isLevelCell(project, 0, {5, 2})) << "a time row";
  EXPECT_FALSE(isLevelCell(project, 0, {kGridColumnLimit, 7})) << "outside the store";
  EXPECT_FALSE(isLevelCell(project, 6, kCell)) << "a colour zone";
}

TEST_F(GridMouseRules, TheTimeListsFollowTheFramesUnit) {
  // A frame with no time set lists 1 to 5 and marks the list as the default one.
  const TimeValueList defaults = timeValueList(project, editor.zone, kCell.x);
  EXPECT_TRUE(defaults.defaultTimes);
  EXPECT_EQ(defaults.items, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // Seven seconds on the frame under column 5, in zone 6 only.
  project.setFrameTime(editor.zone, frameIndexOfColumn(kCell.x), 7, TimeUnit::Seconds);
  EXPECT_TRUE(timeValueList(project, 0, kCell.x).defaultTimes) << "another zone's frame";
  const TimeValueList timed = timeValueList(project, editor.zone, kCell.x);
  EXPECT_FALSE(timed.defaultTimes);
  // Once timed, the list runs from 1000 down to 1, one entry per value.
  ASSERT_EQ(timed.items.size(), 1000u);
  EXPECT_EQ(timed.items.front(), "1000");
  EXPECT_EQ(timed.items.back(), "1");
  EXPECT_EQ(timeUnitItems(), (std::vector<std::string>{"-", "ms", "s", "min"}));
}

}  // namespace
}  // namespace hl::test
