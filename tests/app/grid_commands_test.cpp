// The grid menu's block commands, the custom fill box and the clear buttons,
// driven with the mouse on the headless window.
#include "grid_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

using Mouse = TMouseButton;

// These tests check the grid menu's block commands, the custom fill box and the zone clear buttons
// by driving them as a user would. Cells are written with put and read back with at, both against
// the current zone's stored grid. Commands go through onBlock (drag, then choose) or onCell
// (right-click, then choose). Block commands act on the last dragged block, and paste lands at the
// anchor of the last right-click. All coordinates are column then row, and the fixture's 20 lamps
// put channels on rows 3 to 22.
class GridCommands : public GridWindow {};

// Paste puts the block's top-left at the anchor: the block 3,4..4,5 lands with red at 10,12 and
// blue one column and one row further on, at 11,13.
TEST_F(GridCommands, CutThenPasteAtAnotherAnchorMovesTheBlock) {
  put(3, 4, kRed);
  put(4, 5, kBlue);
  onBlock({3, 4}, {4, 5}, f.N6);
  EXPECT_EQ(at(3, 4), 0);
  EXPECT_EQ(at(4, 5), 0);
  onCell(10, 12, f.N5);
  EXPECT_EQ(at(10, 12), kRed);
  EXPECT_EQ(at(11, 13), kBlue);
}

// No colour has been chosen yet, so the fill writes white over columns 3 to 5 of row 4. The buffer
// still holds the block as it was before the fill, so pasting at 3,8 brings back red at 3,8 and
// the empty 4,8.
TEST_F(GridCommands, FillUsesTheFillColourAndKeepsTheOldBlockForPaste) {
  put(3, 4, kRed);
  onBlock({3, 4}, {5, 4}, f.N4);
  EXPECT_EQ(at(3, 4), kWhite) << "white until a colour is chosen";
  EXPECT_EQ(at(5, 4), kWhite);
  onCell(3, 8, f.N5);
  EXPECT_EQ(at(3, 8), kRed);
  EXPECT_EQ(at(4, 8), 0);
}

// The first block copy only puts something in the buffer. After the right-click copy of one cell,
// the paste at 12,12 still stores nothing, while a right-click cut does clear the anchored cell.
TEST_F(GridCommands, RightClickMenuCopiesNothingButCutClearsTheCell) {
  put(6, 6, kRed);
  onBlock({2, 3}, {3, 4}, f.N3);  // something in the buffer first
  onCell(6, 6, f.N3);
  onCell(12, 12, f.N5);
  EXPECT_EQ(at(12, 12), 0) << "the one-cell copy left nothing to paste";
  onCell(6, 6, f.N6);
  EXPECT_EQ(at(6, 6), 0);
}

// The command reads its end cell from dragEndPoint, which is moved to y 470, below the last
// channel row. The cut then finds no cell at the end: 4,4 keeps its red and the buffer has nothing
// to paste.
TEST_F(GridCommands, ADragEndingOutsideTheCellsCopiesNothing) {
  put(4, 4, kRed);
  const TPoint from = centre(4, 4);
  f.StringGrid1->userMouseDown(Mouse::mbLeft, 0, from.x, from.y);
  const TPoint to = centre(6, 6);
  f.StringGrid1->userMouseUp(Mouse::mbLeft, 0, to.x, to.y);
  f.dragEndPoint = f.StringGrid1->clientToScreen({to.x, 470});  // below the last channel
  choose(f.N6);
  EXPECT_EQ(at(4, 4), kRed);
  EXPECT_FALSE(f.editor.copyBuffer.canPaste());
}

// The dragged pixels covered columns 2 and 3 when the button was released. Once the view starts at
// column 12, the same pixels fall on columns 12 and 13, so the cut clears the red at 12,4.
TEST_F(GridCommands, BlocksAreTakenFromTheCellsNowUnderThePointer) {
  put(12, 4, kRed);
  const TPoint from = centre(2, 4), to = centre(3, 4);
  f.StringGrid1->userMouseDown(Mouse::mbLeft, 0, from.x, from.y);
  f.StringGrid1->userMouseUp(Mouse::mbLeft, 0, to.x, to.y);
  f.StringGrid1->setLeftCol(12);  // scrolled before the command: column 12 is now first
  choose(f.N6);
  EXPECT_EQ(at(12, 4), 0);
}

// Inserting at column 6 shifts every channel row, 3 to 22, one column right and leaves column 6
// empty. Cells far beyond the view shift too, so 2600 moves to 2601. The frame time set on column
// 6 stays on column 6.
TEST_F(GridCommands, InsertAtFrameFiveOpensAnEmptyFrameOnEveryChannel) {
  for (int row = 3; row <= 22; ++row) put(6, row, kRed);
  put(2600, 3, kBlue);  // frames beyond 2000 move as well
  setGridFrameTime(f.project, 0, 6, 9, TimeUnit::Seconds);
  onCell(6, 4, f.N1);
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(at(6, row), 0);
    EXPECT_EQ(at(7, row), kRed);
  }
  EXPECT_EQ(at(2601, 3), kBlue);
  EXPECT_EQ(gridFrameTime(f.project, 0, 6), (FrameTime{9, TimeUnit::Seconds})) << "times stay";
}

// The view is scrolled to 1995 first so that column 2000 is in view for the right-click. Deleting
// then empties that column and pulls the blue from 2002 back to 2001.
TEST_F(GridCommands, DeletingFrame1999EmptiesItsColumn) {
  put(2000, 5, kRed);
  put(2002, 5, kBlue);
  f.StringGrid1->setLeftCol(1995);
  onCell(2000, 5, f.N2);
  EXPECT_EQ(at(2000, 5), 0);
  EXPECT_EQ(at(2001, 5), kBlue) << "later frames move up";
}

// The box opens at 344,216 with its four edits reading 5, 4, 20 and the frame column count less
// two. Applying it fills from 5,7 to the last frame column on row 22 and nothing left of column 5,
// above row 7 or past that last column.
TEST_F(GridCommands, CustomFillDefaultsReachTheLastChannelAndFrame) {
  dialogs.queueColor(kGreen);
  f.Button6->userClick();
  onCell(5, 7, f.N10);
  EXPECT_TRUE(f.GroupBox6->visible());
  EXPECT_EQ(f.GroupBox6->left(), 344);
  EXPECT_EQ(f.GroupBox6->top(), 216);
  EXPECT_EQ(f.Edit1->text(), "5");
  EXPECT_EQ(f.Edit3->text(), "4");
  EXPECT_EQ(f.Edit2->text(), "20");
  EXPECT_EQ(f.Edit4->text(), std::to_string(frameColumns(f.project) - 2));
  f.Button8->userClick();
  EXPECT_FALSE(f.GroupBox6->visible());
  EXPECT_EQ(at(5, 7), kGreen);
  EXPECT_EQ(at(frameColumns(f.project) - 1, 22), kGreen);
  EXPECT_EQ(at(4, 7), 0);
  EXPECT_EQ(at(5, 6), 0);
  EXPECT_EQ(at(frameColumns(f.project), 22), 0);
}

// An empty edit raises one error box and keeps the box open with nothing filled. Zeros and the
// largest int are then clipped to the grid: the fill covers 2,3 to the last frame column on row
// 22, and leaves row 23 and header row 2 untouched.
TEST_F(GridCommands, CustomFillRefusesEmptyBoxesAndClipsLargeNumbers) {
  f.editor.toolColour = kBlue;
  onCell(5, 7, f.N10);
  f.Edit4->userSetText("");
  f.Button8->userClick();
  EXPECT_EQ(errorBoxes(), 1u);
  EXPECT_TRUE(f.GroupBox6->visible());
  EXPECT_EQ(at(5, 7), 0);
  f.Edit1->userSetText("0");
  f.Edit3->userSetText("0");
  f.Edit2->userSetText("2147483647");
  f.Edit4->userSetText("2147483647");
  f.Button8->userClick();
  EXPECT_EQ(at(2, 3), kBlue);
  EXPECT_EQ(at(frameColumns(f.project) - 1, 22), kBlue);
  EXPECT_EQ(at(2, 23), 0);
  EXPECT_EQ(at(2, 2), 0) << "header rows stay as they are";
  f.Button9->userClick();
}

// Clearing the current zone resets zone 0's cells and frame times. Zone 1's cell is left as it is,
// and so is the loop mode chosen with RadioButton1.
TEST_F(GridCommands, ClearCurrentZoneKeepsItsSettings) {
  f.RadioButton1->userClick();
  put(4, 4, kRed);
  setGridFrameTime(f.project, 0, 4, 7, TimeUnit::Seconds);
  setGridCell(f.project, 1, 4, 4, kBlue);
  f.BitBtn10->userClick();
  EXPECT_EQ(at(4, 4), 0);
  EXPECT_EQ(gridFrameTime(f.project, 0, 4), kResetFrameTime);
  EXPECT_EQ(gridCell(f.project, 1, 4, 4), kBlue);
  EXPECT_EQ(f.project.zoneSettings(0).loopMode, LoopMode::Once);
}

// Clear all sets each of the kZoneSlots zones to Infinite, including zone 4, which was Counted. It
// also checks RadioButton3 and empties zone 7, all without a message box.
TEST_F(GridCommands, ClearAllSetsEveryZoneToEndlessLooping) {
  f.RadioButton1->userClick();
  f.project.zoneSettings(4).loopMode = LoopMode::Counted;
  setGridCell(f.project, 7, 4, 4, kBlue);
  f.BitBtn3->userClick();
  for (int zone = 0; zone < kZoneSlots; ++zone) EXPECT_EQ(f.project.zoneSettings(zone).loopMode, LoopMode::Infinite);
  EXPECT_TRUE(f.RadioButton3->checked());
  EXPECT_EQ(gridCell(f.project, 7, 4, 4), 0);
  EXPECT_EQ(dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox).size(), 0u) << "no confirmation";
}

// The guard shows the zone has more rows than one per lamp plus the headers, so lastRow is one of
// the extra level rows. The insert at 6,3 shifts that row as well.
TEST_F(GridCommands, InsertMovesEveryLevelRowOfAThreeRowsALampZone) {
  f.ComboBox6->userSelect(11);  // zone 1: red, green and blue level rows for each lamp
  const int lastRow = f.StringGrid1->rowCount() - 1;
  ASSERT_GT(lastRow, StrToInt(f.ComboBox4->text()) + 2);
  put(6, lastRow, 77);
  onCell(6, 3, f.N1);
  EXPECT_EQ(at(6, lastRow), 0);
  EXPECT_EQ(at(7, lastRow), 77);
}

// In a level zone, the fill stores the number typed in HYEdit, 40 here, instead of a colour.
TEST_F(GridCommands, FillInALevelZoneUsesTheEditorNumber) {
  f.ComboBox6->userSelect(10);
  f.HYEdit->userSetText("40");
  onBlock({2, 3}, {6, 3}, f.N4);
  EXPECT_EQ(at(2, 3), 40);
  EXPECT_EQ(at(6, 3), 40);
}

}  // namespace
}  // namespace hl::test
