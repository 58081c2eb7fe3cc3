// Mouse editing on the headless window's grid: painting, erasing, picking
// up colours, the brightness editor, the time lists, the block menu and the
// read-out.
#include "grid_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

using Mouse = TMouseButton;

// These tests drive the grid's mouse handlers through the headless window and check the cells
// stored, the editor's colour fields and the controls the handlers show, move or fill. Scripted
// dialogs answer the colour dialog: each queued answer is taken by the next dialog, and
// colourDialogs counts how many were shown. A left click on an empty cell paints, and one on a
// painted cell erases and picks up its colour. A right click sets the anchor and opens RightMenu,
// and a drag opens the block menu. The time rows open TimeComb2 and TimeComb, and level zones, set
// up by LevelGrid, swap the colour dialog for the HYEdit number editor.
class GridMouse : public GridWindow {};

TEST_F(GridMouse, PixelPositionsHitTheCellsUnderThem) {
  // The colour is queued after the press and before the release, which shows the dialog is opened
  // on mouse-up. The pixel 79,55 falls inside cell 2,3.
  f.StringGrid1->userMouseDown(Mouse::mbLeft, 0, 79, 55);  // column 2 is x 72..86, row 3 is y 48..62
  dialogs.queueColor(kRed);
  f.StringGrid1->userMouseUp(Mouse::mbLeft, 0, 79, 55);
  EXPECT_EQ(f.clickedCell, (TPoint{2, 3}));
  EXPECT_EQ(at(2, 3), kRed);
}

// Cancelling leaves the cell empty and paintColour at 0, while fillColour still reads white.
TEST_F(GridMouse, NoColourChosenOpensTheDialogAndCancelLeavesTheCellEmpty) {
  dialogs.queueColor(std::nullopt);
  click(4, 5);
  EXPECT_EQ(colourDialogs(), 1u);
  EXPECT_EQ(lastDialogPreset(), kWhite) << "the dialog starts from white";
  EXPECT_EQ(at(4, 5), 0);
  EXPECT_EQ(f.editor.paintColour, 0);
  EXPECT_EQ(f.editor.fillColour, kWhite);
}

// The colour value keeps red in its low byte, so 0x00804020 reads as R 0x20 = 32, G 0x40 = 64 and
// B 0x80 = 128 in Label14.
TEST_F(GridMouse, ChoosingAColourPaintsAndShowsIt) {
  dialogs.queueColor(0x00804020);
  click(4, 5);
  EXPECT_EQ(at(4, 5), 0x00804020);
  EXPECT_EQ(f.editor.paintColour, 0x00804020);
  EXPECT_EQ(f.editor.fillColour, 0x00804020);
  EXPECT_EQ(f.Label14->caption(), "R:32 G:64 B:128");
  EXPECT_EQ(f.Shape4->brushColor(), 0x00804020);
  click(6, 7);
  EXPECT_EQ(at(6, 7), 0x00804020);
  EXPECT_EQ(colourDialogs(), 1u) << "the chosen colour paints without asking again";
}

// Black is stored as 0 and leaves paintColour at 0, so the next click opens a second dialog.
TEST_F(GridMouse, BlackIsNoColourSoTheNextClickAsksAgain) {
  dialogs.queueColor(clBlack);
  click(4, 5);
  EXPECT_EQ(at(4, 5), 0);
  EXPECT_EQ(f.editor.paintColour, 0);
  dialogs.queueColor(std::nullopt);
  click(4, 5);
  EXPECT_EQ(colourDialogs(), 2u);
}

// The second click erases the cell it painted, but the chosen colour stays for later clicks.
TEST_F(GridMouse, SecondClickOnTheSameCellErasesAndKeepsThePaintColour) {
  dialogs.queueColor(kGreen);
  click(4, 5);
  click(4, 5);
  EXPECT_EQ(at(4, 5), 0);
  EXPECT_EQ(f.editor.paintColour, kGreen);
}

// Clicking a painted cell empties it and copies its colour into paintColour, fillColour and the
// Shape4 swatch.
TEST_F(GridMouse, ClickOnAPaintedCellPicksUpItsColour) {
  f.editor.paintColour = kGreen;
  put(8, 9, kBlue);
  click(8, 9);
  EXPECT_EQ(at(8, 9), 0);
  EXPECT_EQ(f.editor.paintColour, kBlue);
  EXPECT_EQ(f.editor.fillColour, kBlue);
  EXPECT_EQ(f.Shape4->brushColor(), kBlue);
}

// The menu pops up at the clicked cell's centre in screen coordinates. For a single anchored cell,
// N1 and N2 are enabled and N4 is disabled.
TEST_F(GridMouse, RightClickAnchorsTheMenuAtTheCell) {
  click(5, 6, Mouse::mbRight);
  EXPECT_EQ(f.editor.anchorCell, (TPoint{5, 6}));
  EXPECT_EQ(f.RightMenu->popupCount(), 1);
  const TPoint c = centre(5, 6);
  EXPECT_EQ(f.RightMenu->popupPoint(), f.StringGrid1->clientToScreen(c));
  EXPECT_TRUE(f.N1->enabled());
  EXPECT_TRUE(f.N2->enabled());
  EXPECT_FALSE(f.N4->enabled());
}

// Each drag, even one that starts on the column-0 captions or the row-0 frame numbers, pops the
// menu once more with only N4 of the three enabled. The anchor stays at its first-frame,
// first-channel default, and no drag opens a colour dialog.
TEST_F(GridMouse, DragsOpenTheBlockMenuWhateverTheButton) {
  struct Case {
    TPoint from, to;
    Mouse button;
  };
  for (const Case& c : {Case{{3, 4}, {6, 8}, Mouse::mbLeft}, Case{{3, 4}, {6, 8}, Mouse::mbRight},
                        Case{{0, 4}, {6, 8}, Mouse::mbLeft},     // starts on a channel caption
                        Case{{5, 0}, {6, 8}, Mouse::mbMiddle}}) {  // starts on the frame numbers
    const int menus = f.RightMenu->popupCount();
    drag(c.from, c.to, c.button);
    EXPECT_EQ(f.RightMenu->popupCount(), menus + 1);
    EXPECT_FALSE(f.N1->enabled());
    EXPECT_FALSE(f.N2->enabled());
    EXPECT_TRUE(f.N4->enabled());
    EXPECT_EQ(f.editor.anchorCell, (TPoint{kFirstFrameColumn, kFirstChannelRow})) << "a drag sets no anchor";
  }
  EXPECT_EQ(colourDialogs(), 0u);
}

// A middle click neither erases the cell nor opens a menu.
TEST_F(GridMouse, MiddleClickChangesNothing) {
  put(4, 5, kRed);
  click(4, 5, Mouse::mbMiddle);
  EXPECT_EQ(at(4, 5), kRed);
  EXPECT_EQ(f.RightMenu->popupCount(), 0);
}

// Row 1 opens the value list and row 2 the unit list, with every button. The unit list sits over
// its cell, one pixel lower and one pixel wider. With no unit the values run 1 to 5. Choosing item
// 2, seconds, makes the value list hold 1000 entries starting at "1000", and widens it to at least
// the cell width plus 20.
TEST_F(GridMouse, TimeRowsOpenTheirListsOverTheCell) {
  for (Mouse button : {Mouse::mbLeft, Mouse::mbRight, Mouse::mbMiddle}) {
    click(5, 1, button);
    ASSERT_TRUE(f.TimeComb2->visible());
    EXPECT_EQ(f.TimeComb2->items(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    click(5, 2, button);
    EXPECT_FALSE(f.TimeComb2->visible()) << "every mouse-up hides the other list";
    ASSERT_TRUE(f.TimeComb->visible());
    EXPECT_EQ(f.TimeComb->items(), (std::vector<std::string>{"-", "ms", "s", "min"}));
  }
  const TRect cell = f.StringGrid1->cellRect(5, 2);
  EXPECT_EQ(f.TimeComb->left(), f.StringGrid1->left() + cell.left);
  EXPECT_EQ(f.TimeComb->top(), f.StringGrid1->top() + cell.top + 1);
  EXPECT_EQ(f.TimeComb->width(), cell.width() + 1);
  f.TimeComb->userSelect(2);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).unit, TimeUnit::Seconds);
  click(5, 1);
  EXPECT_EQ(f.TimeComb2->itemCount(), 1000) << "timed units offer 1000 down to 1";
  EXPECT_EQ(f.TimeComb2->items().front(), "1000");
  EXPECT_GE(f.TimeComb2->width(), f.StringGrid1->cellRect(5, 1).width() + 20) << "at least, room for its text";
  EXPECT_EQ(f.RightMenu->popupCount(), 0);
}

// Each list opens with the frame's current value selected and the focus on it, so typed text
// replaces the selection. Typing "2" and then "50" gives "250", and nothing is stored until
// Return. In the unit list, typing "s" stores seconds at once.
TEST_F(GridMouse, TheTimeListsOpenSelectedWithTheFocusSoTypingReplacesTheirText) {
  setGridFrameTime(f.project, 0, 6, 500, TimeUnit::Milliseconds);
  click(5, 1);
  ASSERT_TRUE(f.TimeComb2->visible());
  EXPECT_EQ(f.TimeComb2->selText(), "1") << "the frame's value, all selected";
  EXPECT_TRUE(f.TimeComb2->focused());
  f.TimeComb2->userType("5");
  f.TimeComb2->userKeyPress(VK_RETURN);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).value, 5);
  click(6, 1);
  EXPECT_EQ(f.TimeComb2->selText(), "500") << "the frame's own value, not the last use's";
  f.TimeComb2->userType("2");
  EXPECT_EQ(f.TimeComb2->text(), "2");
  f.TimeComb2->userType("50");
  EXPECT_EQ(gridFrameTime(f.project, 0, 6).value, 500) << "nothing stored while typing";
  f.TimeComb2->userKeyPress(VK_RETURN);
  EXPECT_EQ(gridFrameTime(f.project, 0, 6).value, 250) << "not 2, nor 52";
  click(6, 2);
  EXPECT_TRUE(f.TimeComb->focused());
  f.TimeComb->userType("s");
  EXPECT_EQ(gridFrameTime(f.project, 0, 6).unit, TimeUnit::Seconds);
  EXPECT_EQ(errorBoxes(), 0u);
}

// A click on the frame-number row or the fixed columns hides any shown list and does nothing else.
// At 1000,480, below the last channel, clickedCell.y is -1 and no menu opens.
TEST_F(GridMouse, FrameNumbersAndFixedColumnsTakeNoClicks) {
  f.TimeComb->show();
  for (const TPoint cell : {TPoint{5, 0}, TPoint{0, 4}, TPoint{1, 4}, TPoint{1, 1}})
    for (Mouse button : {Mouse::mbLeft, Mouse::mbRight}) click(cell.x, cell.y, button);
  EXPECT_FALSE(f.TimeComb->visible());
  EXPECT_FALSE(f.TimeComb2->visible());
  EXPECT_EQ(f.RightMenu->popupCount(), 0);
  EXPECT_EQ(colourDialogs(), 0u);
  // Below the last channel there is no cell.
  f.StringGrid1->userMouseDown(Mouse::mbRight, 0, 1000, 480);
  f.StringGrid1->userMouseUp(Mouse::mbRight, 0, 1000, 480);
  EXPECT_EQ(f.clickedCell.y, -1);
  EXPECT_EQ(f.RightMenu->popupCount(), 0);
}

// Painting 7,12 while GroupBox9 is shown writes its row to Label41 and its column to Label42.
// Neither the erase nor picking up the colour at 9,14 changes the labels.
TEST_F(GridMouse, CustomCopyBoxTakesThePaintedCellAsItsTarget) {
  f.GroupBox9->show();
  f.editor.paintColour = kRed;
  click(7, 12);
  EXPECT_EQ(f.Label41->caption(), "12");
  EXPECT_EQ(f.Label42->caption(), "7");
  click(7, 12);  // an erase leaves them
  put(9, 14, kBlue);
  click(9, 14);
  EXPECT_EQ(f.Label41->caption(), "12");
}

// The read-out is centred on the pointer and shifted 13 pixels right. Moving below the channels
// hides it, and so does a move over the window itself.
TEST_F(GridMouse, ReadoutFollowsThePointerAndHidesBetweenCells) {
  const TPoint p = centre(6, 5);
  f.StringGrid1->userMouseMove(0, p.x, p.y);
  EXPECT_TRUE(f.cxLabel3->visible());
  EXPECT_EQ(f.cxLabel3->caption(), "   No 3 Number   No 5 step number ");
  EXPECT_EQ(f.cxLabel3->left(), p.x - f.cxLabel3->width() / 2 + 13);
  f.StringGrid1->userMouseMove(0, p.x, 450);  // below the last channel
  EXPECT_FALSE(f.cxLabel3->visible());
  f.StringGrid1->userMouseMove(0, p.x, p.y);
  f.userMouseMove(0, 5, 5);
  EXPECT_FALSE(f.cxLabel3->visible()) << "the pointer left the grid for the window";
}

// While the button is held, the box moves by the pointer's offset from the press point: pressed at
// 10,10 and moved to 30,25 gives +20,+15. GroupBox11, pressed at 5,5 and moved to 0,9, gives
// -5,+4. After the release, moves leave the box where it is, and moving one box leaves the other's
// bounds unchanged.
TEST_F(GridMouse, FloatingBoxesFollowTheMouseWhileHeld) {
  f.GroupBox9->show();
  const TRect before = f.GroupBox9->boundsRect();
  const TRect other = f.GroupBox11->boundsRect();
  f.GroupBox9->userMouseDown(Mouse::mbLeft, 0, 10, 10);
  f.GroupBox9->userMouseMove(0, 30, 25);
  EXPECT_EQ(f.GroupBox9->left(), before.left + 20);
  EXPECT_EQ(f.GroupBox9->top(), before.top + 15);
  f.GroupBox9->userMouseUp(Mouse::mbLeft, 0, 10, 10);
  f.GroupBox9->userMouseMove(0, 90, 90);
  EXPECT_EQ(f.GroupBox9->left(), before.left + 20) << "released: the box stays";
  EXPECT_EQ(f.GroupBox11->boundsRect(), other);
  f.GroupBox11->userMouseDown(Mouse::mbLeft, 0, 5, 5);
  f.GroupBox11->userMouseMove(0, 0, 9);
  EXPECT_EQ(f.GroupBox11->left(), other.left - 5);
  EXPECT_EQ(f.GroupBox11->top(), other.top + 4);
}

// The fixture for level zones: selecting item 10 of ComboBox6 makes the zones hold numbers instead
// of colours.
class LevelGrid : public GridWindow {
 protected:
  LevelGrid() { f.ComboBox6->userSelect(10); }  // zones 1 to 5 hold brightness levels
};

// A click stores the editor's number, 255 at first, and shows HYEdit over the cell, sized like the
// time lists. The edit accepts digits only. Return replaces the stored 255 with 42 and hides the
// editor, and no colour dialog opens.
TEST_F(LevelGrid, ClickStoresTheEditorNumberAtOnceThenEnterReplacesIt) {
  ASSERT_TRUE(f.project.isSingleColourZone(f.editor.zone));
  click(4, 3);
  EXPECT_EQ(at(4, 3), 255);
  ASSERT_TRUE(f.HYEdit->visible());
  const TRect cell = f.StringGrid1->cellRect(4, 3);
  EXPECT_EQ(f.HYEdit->top(), f.StringGrid1->top() + cell.top + 1);
  EXPECT_EQ(f.HYEdit->width(), cell.width() + 1);
  f.HYEdit->userSetText("");
  f.HYEdit->userType("4x2");
  EXPECT_EQ(f.HYEdit->text(), "42") << "digits only";
  EXPECT_EQ(at(4, 3), 255);
  f.HYEdit->userKeyPress(VK_RETURN);
  EXPECT_EQ(at(4, 3), 42);
  EXPECT_FALSE(f.HYEdit->visible());
  EXPECT_EQ(colourDialogs(), 0u);
}

// The number opens fully selected, so typing "100" gives 100 and not 255100 capped. The next cell
// opens selected again, and Backspace followed by "7" stores 7.
TEST_F(LevelGrid, TheEditorOpensSelectedWithTheFocusSoTypingReplacesItsNumber) {
  click(4, 3);
  EXPECT_EQ(f.HYEdit->selText(), "255");
  EXPECT_TRUE(f.HYEdit->focused());
  f.HYEdit->userType("100");
  f.HYEdit->userKeyPress(VK_RETURN);
  EXPECT_EQ(at(4, 3), 100) << "not 255100 capped to 255";
  click(5, 3);
  EXPECT_EQ(f.HYEdit->selText(), "100") << "the next cell opens it selected again";
  f.HYEdit->userKeyPress(VK_BACK);
  f.HYEdit->userType("7");
  f.HYEdit->userKeyPress(VK_RETURN);
  EXPECT_EQ(at(5, 3), 7);
}

// Leaving the editor commits 70000 capped to 255, and the next click stores the same capped 255.
TEST_F(LevelGrid, LevelsAboveTheTopAreStoredAsTheTop) {
  click(4, 3);
  f.HYEdit->userSetText("70000");
  f.HYEdit->userMouseLeave();
  EXPECT_EQ(at(4, 3), 255);
  click(6, 3);
  EXPECT_EQ(at(6, 3), 255);
}

// Clicking a stored level empties the cell, moves 77 into the editor and hides it. Return on the
// hidden editor stores nothing.
TEST_F(LevelGrid, ClickOnALevelErasesItIntoTheEditor) {
  put(5, 3, 77);
  f.HYEdit->show();
  click(5, 3);
  EXPECT_EQ(at(5, 3), 0);
  EXPECT_EQ(f.HYEdit->text(), "77");
  EXPECT_FALSE(f.HYEdit->visible());
  f.HYEdit->userKeyPress(VK_RETURN);
  EXPECT_EQ(at(5, 3), 0) << "a hidden editor commits nothing";
}

// With an empty editor, the click raises one error box, stores nothing and keeps the editor
// hidden.
TEST_F(LevelGrid, ANumberThatIsNotOneStopsTheClick) {
  f.HYEdit->userSetText("");
  click(4, 3);
  EXPECT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(at(4, 3), 0);
  EXPECT_FALSE(f.HYEdit->visible());
}

// Return or leaving any of the four swatch edits commits nothing: the cell keeps 255 and the
// editor stays open.
TEST_F(LevelGrid, SwatchBoxesDoNotCommitTheEditor) {
  click(4, 3);
  f.HYEdit->userSetText("9");
  for (TEdit* swatch : {f.Edit5, f.Edit11, f.Edit15, f.Edit16}) {
    swatch->userKeyPress(VK_RETURN);
    swatch->userMouseLeave();
  }
  EXPECT_EQ(at(4, 3), 255);
  EXPECT_TRUE(f.HYEdit->visible());
}

}  // namespace
}  // namespace hl::test
