// Number boxes emptied while typing, and the editors that open over the
// grid: they take the keyboard and give it back to the grid.
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

using Mouse = TMouseButton;

// Two ways to empty a box: backspacing character by character, which passes through shorter
// numbers, or one backspace over the whole selection.
class EmptiedNumberBoxes : public GridWindow {
 protected:
  // Backspace, one key at a time from the end, until the box is empty: the
  // numbers on the way down are numbers typed.
  static void backspaceAll(TTextBox& box) {
    // With the caret at the end, each VK_BACK removes the last character: "10" becomes "1", then
    // "".
    box.setSelStart(static_cast<int>(box.text().size()));
    while (!box.text().empty()) box.userKeyPress(VK_BACK);
  }
  // Backspace over the whole text selected.
  static void empty(TTextBox& box) {
    box.selectAll();
    box.userKeyPress(VK_BACK);
  }
  // Settings of project zone index 0, which the boxes in these tests edit.
  const ZoneSettings& zone0() { return f.project.zoneSettings(0); }
};

// The rows follow the lamp count plus three: 10 lamps give 13 rows, 8 give 11. So an unchanged row
// count shows the count in force was kept.
TEST_F(EmptiedNumberBoxes, TheLampCountStaysUntilANumberIsEnteredAndComesBackWhenLeftEmpty) {
  f.ComboBox4->setText("1");
  f.ComboBox4->userType("0");  // "10"
  f.ComboBox4->userKeyPress(VK_RETURN);
  ASSERT_EQ(f.StringGrid1->rowCount(), 13);
  backspaceAll(*f.ComboBox4);
  EXPECT_EQ(errorBoxes(), 0u) << "no conversion error for an empty box";
  EXPECT_EQ(f.StringGrid1->rowCount(), 13) << "\"1\" on the way down is no lamp count";
  f.ComboBox4->userType("8");
  f.ComboBox4->userKeyPress(VK_RETURN);
  EXPECT_EQ(f.StringGrid1->rowCount(), 11);
  empty(*f.ComboBox4);
  f.ComboBox4->userExit();
  EXPECT_EQ(f.ComboBox4->text(), "8") << "left empty, the box shows the count in force";
  EXPECT_EQ(f.StringGrid1->rowCount(), 11);
  EXPECT_EQ(errorBoxes(), 0u);
}

// Emptying a box must not overwrite the stored loop count 12, or the default times at index 0
// (1000) and index 2 (600).
TEST_F(EmptiedNumberBoxes, TheLoopCountAndDefaultTimesKeepTheirStoredValues) {
  f.Edit6->userSetText("12");
  f.Edit6->userKeyPress(VK_RETURN);
  empty(*f.Edit6);
  EXPECT_EQ(zone0().loopCount, 12);
  f.RadioButton2->userClick();
  EXPECT_EQ(zone0().loopCount, 12) << "the radio buttons read the box too";
  f.Edit6->userExit();
  EXPECT_EQ(f.Edit6->text(), "12");

  empty(*f.time1);
  empty(*f.time3);
  EXPECT_EQ(zone0().defaultTimes[0].value, 1000);
  EXPECT_EQ(zone0().defaultTimes[2].value, 600);
  f.time1->userExit();
  EXPECT_EQ(f.time1->text(), "1000");
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(EmptiedNumberBoxes, ThePreviewWidthStaysAndComesBack) {
  f.ComboBox9->userSelect(4);  // 5 lamps a row
  empty(*f.ComboBox9);
  EXPECT_EQ(f.project.pattern.previewWidth, 5);
  f.ComboBox9->userExit();
  EXPECT_EQ(f.ComboBox9->text(), "5");
  EXPECT_EQ(errorBoxes(), 0u);
}

// "12x" on Edit6 and "many" on ComboBox4 each raise one error box, giving 2, and the loop count
// keeps the 12 entered first.
TEST_F(EmptiedNumberBoxes, TextThatIsNotANumberStillRaisesTheConversionError) {
  f.Edit6->userSetText("12");
  f.Edit6->userKeyPress(VK_RETURN);
  f.Edit6->userSetText("12x");
  f.Edit6->userKeyPress(VK_RETURN);
  f.ComboBox4->userSetText("many");
  f.ComboBox4->userExit();
  EXPECT_EQ(errorBoxes(), 2u);
  EXPECT_EQ(zone0().loopCount, 12);
}

class LevelEditor : public GridWindow {
 protected:
  LevelEditor() { f.ComboBox6->userSelect(10); }  // zones 1 to 5 hold brightness levels
};

// A click opens HYEdit with the keyboard. Enter stores its number in the cell, and focus returns
// to StringGrid1.
TEST_F(LevelEditor, EnterAndEscapeCloseItAndGiveTheKeyboardToTheGrid) {
  click(4, 3);
  ASSERT_TRUE(f.HYEdit->focused());
  f.HYEdit->userType("42");
  f.HYEdit->userKeyPress(VK_RETURN);
  EXPECT_EQ(at(4, 3), 42);
  EXPECT_TRUE(f.StringGrid1->focused());

  click(5, 3);
  EXPECT_EQ(at(5, 3), 42) << "a new cell takes the editor's number at once";
  f.HYEdit->userType("7");
  f.HYEdit->userKeyPress(VK_ESCAPE);
  EXPECT_FALSE(f.HYEdit->visible());
  EXPECT_EQ(at(5, 3), 42) << "Escape stores nothing typed";
  EXPECT_EQ(f.HYEdit->text(), "42");
  EXPECT_TRUE(f.StringGrid1->focused());
}

// Level cells here start at 255. An empty editor, closed by Enter or by the mouse leaving, keeps
// 255 and shows it again without an error box.
TEST_F(LevelEditor, AnEmptiedEditorStoresNothingAndShowsTheCellsNumberAgain) {
  click(4, 3);
  f.HYEdit->userType("9");
  f.HYEdit->userKeyPress(VK_BACK);
  ASSERT_EQ(f.HYEdit->text(), "");
  f.HYEdit->userKeyPress(VK_RETURN);
  EXPECT_EQ(errorBoxes(), 0u);
  EXPECT_EQ(at(4, 3), 255);
  EXPECT_EQ(f.HYEdit->text(), "255");
  EXPECT_FALSE(f.HYEdit->visible());

  click(6, 3);
  f.HYEdit->userSetText("");
  f.HYEdit->userMouseLeave();
  EXPECT_EQ(errorBoxes(), 0u);
  EXPECT_EQ(at(6, 3), 255);
  EXPECT_EQ(f.HYEdit->text(), "255");
}

// In these tests, a click in row 1 opens TimeComb2, which sets the frame time's value. A click in
// row 2 opens TimeComb, which sets its unit.
class TimeLists : public GridWindow {};

TEST_F(TimeLists, OpenDroppedDownWithTheKeyboard) {
  click(5, 1);
  EXPECT_TRUE(f.TimeComb2->droppedDown());
  EXPECT_TRUE(f.TimeComb2->focused());
  click(5, 2);
  EXPECT_FALSE(f.TimeComb2->droppedDown()) << "hidden, its list shut";
  EXPECT_TRUE(f.TimeComb->droppedDown());
  EXPECT_TRUE(f.TimeComb->focused());
}

TEST_F(TimeLists, AChoiceEnterOrEscapeGivesTheKeyboardBackToTheGrid) {
  click(5, 2);
  f.TimeComb->userSelect(1);
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).unit, TimeUnit::Milliseconds);
  EXPECT_TRUE(f.StringGrid1->focused());
  // The same close is checked for both keys; each click reopens TimeComb2 on column 6.
  for (const char key : {VK_RETURN, VK_ESCAPE}) {
    click(6, 1);
    ASSERT_TRUE(f.TimeComb2->focused());
    f.TimeComb2->userKeyPress(key);
    EXPECT_FALSE(f.TimeComb2->visible());
    EXPECT_TRUE(f.StringGrid1->focused());
  }
  EXPECT_EQ(gridFrameTime(f.project, 0, 6).value, 1) << "closing stores nothing";
}

// Typing goes letter by letter. "m" alone matches no unit, so the list stays open with the unit at
// Default. "min" stores Minutes and closes the list.
TEST_F(TimeLists, OnlyAUnitOfTheListIsStoredSoMinCanBeTyped) {
  click(5, 2);
  f.TimeComb->userType("m");
  EXPECT_TRUE(f.TimeComb->visible()) << "\"m\" is no unit yet";
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).unit, TimeUnit::Default);
  f.TimeComb->userType("in");
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).unit, TimeUnit::Minutes);
  EXPECT_FALSE(f.TimeComb->visible());
}

// The emptied list stays open and column 5 keeps its value of 1, with no error box.
TEST_F(TimeLists, AnEmptiedValueListStoresNothing) {
  click(5, 1);
  f.TimeComb2->userKeyPress(VK_BACK);
  EXPECT_EQ(f.TimeComb2->text(), "");
  EXPECT_TRUE(f.TimeComb2->visible());
  EXPECT_EQ(gridFrameTime(f.project, 0, 5).value, 1);
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
