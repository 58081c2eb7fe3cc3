// Numbers typed with real keys into the frame hold-time editor over the grid
// and into the zone bar's number boxes: the keys build the number in the
// box, and only the end of the edit (Enter, leaving the box, a pick from the
// list) stores it; Escape leaves the frame as it was.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <string>

#include "main_window_fixture.h"
#include "editor/grid_map.h"
#include "model/controller_profiles.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

// Fixture for real-key typing into the number boxes. The keys go to whichever widget has the
// keyboard focus, so the window must be active before any test types.
class QtTypedNumbers : public QtMainWindowFixture {
 protected:
  // Index 7 selects 8 lamps, so every test starts with a grid of 8 + 3 rows; the lamp-count tests
  // compare against that.
  void beforeShowing() override { form->ComboBox4->userSelect(7); }  // 8 lamps

  void SetUp() override {
    QtMainWindowFixture::SetUp();
    // typeAtFocus and keyAtFocus target no widget, so QTest delivers their keys to the focus
    // widget, and there is one only once the window is active.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  void clickCell(int column, int row) {
    auto* grid = widget<qt::GridView>(form->StringGrid1);
    const TRect r = form->StringGrid1->cellRect(column, row);
    // Clicks the middle of the cell's rectangle, given in viewport coordinates. processEvents then
    // lets the cell's editor open and take the focus before the test types.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    QCoreApplication::processEvents();
  }
  // Where the user's keys go: the widget with the keyboard focus.
  static void typeAtFocus(const char* keys) { QTest::keyClicks(static_cast<QWidget*>(nullptr), keys); }
  // Events queued by the keys before (a list closing) are handled first, as
  // between a user's key strokes.
  static void keyAtFocus(Qt::Key key) {
    // Flushing before and after each key lets a list that closes on one key, and the commit that
    // follows Enter or Escape, finish before the next key or assertion.
    QCoreApplication::processEvents();
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    QCoreApplication::processEvents();
  }
  // The user clicks into a box and selects its whole text.
  void clickAndSelectAll(const TControl* box) {
    auto* line = lineOf(box);
    // The click gives the box the focus and Ctrl+A selects its text, so the typed digits replace
    // the old number rather than join it.
    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  }
  QLineEdit* lineOf(const TControl* box) {
    // The lamp count and the hold-time editor are editable combo boxes, whose text lives in their
    // inner line edit; the other boxes are plain line edits.
    if (auto* combo = widget<QComboBox>(box)) return combo->lineEdit();
    return widget<QLineEdit>(box);
  }
  // The user leaves a box by clicking another.
  void leaveFor(const TControl* other) {
    // The click moves the focus away, and losing the focus ends the edit in the box left.
    // processEvents lets that handling run before the test checks the model.
    QTest::mouseClick(lineOf(other), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  FrameTime frame(int column) { return gridFrameTime(form->project, 0, column); }
};

// --- The frame hold-time editor ------------------------------------------------

TEST_F(QtTypedNumbers, TypedHoldTimeIsStoredWholeAtEnterAndEscapeKeepsTheFrame) {
  // The frame is set to 500 ms before the editor opens, so its shown text proves it reads this
  // frame and not the text from its last use.
  setGridFrameTime(form->project, 0, 6, 500, TimeUnit::Milliseconds);
  clickCell(6, 1);
  ASSERT_TRUE(form->TimeComb2->visible());
  QLineEdit* line = lineOf(form->TimeComb2);
  EXPECT_EQ(line->text(), "500") << "the frame's value, not the last use's";
  EXPECT_EQ(line->selectedText(), "500");

  // The editor opens with its text selected, so "250" replaces "500" instead of making "500250".
  typeAtFocus("250");
  EXPECT_EQ(line->text(), "250") << "the digits accumulate";
  EXPECT_EQ(frame(6).value, 500) << "nothing stored while typing";
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(frame(6), (FrameTime{250, TimeUnit::Milliseconds}));
  EXPECT_FALSE(form->TimeComb2->visible());

  clickCell(6, 1);
  EXPECT_EQ(line->selectedText(), "250");
  typeAtFocus("75");
  keyAtFocus(Qt::Key_Escape);
  EXPECT_FALSE(form->TimeComb2->visible());
  EXPECT_EQ(frame(6).value, 250) << "Escape leaves the frame as it was";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTypedNumbers, EscapeWithTheListOpenKeepsTheFrame) {
  setGridFrameTime(form->project, 0, 6, 500, TimeUnit::Milliseconds);
  clickCell(6, 1);
  ASSERT_TRUE(widget<QComboBox>(form->TimeComb2)->view()->isVisible());
  keyAtFocus(Qt::Key_Escape);
  EXPECT_FALSE(form->TimeComb2->visible());
  EXPECT_EQ(frame(6).value, 500);
  // Escape while the list is open closes both the list and the editor and records nothing to undo.
  EXPECT_EQ(form->history.undoCount(), 0u);
}

TEST_F(QtTypedNumbers, LeavingTheHoldTimeEditorStoresItsNumber) {
  setGridFrameTime(form->project, 0, 6, 500, TimeUnit::Milliseconds);
  clickCell(6, 1);
  typeAtFocus("1234");
  EXPECT_EQ(frame(6).value, 500);
  leaveFor(form->Edit6);
  // 1234 is not one of the list's items, yet leaving the box still stores it.
  EXPECT_EQ(frame(6).value, 1234) << "a number beyond the list is stored too";
  EXPECT_FALSE(form->TimeComb2->visible());
  // Column 7 still holds the reset value, which shows the number went only to column 6.
  EXPECT_EQ(frame(7).value, kResetFrameTime.value) << "the frame the editor was opened for, no other";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTypedNumbers, AClickOnAListItemStoresAtOnce) {
  setGridFrameTime(form->project, 0, 6, 500, TimeUnit::Milliseconds);
  clickCell(6, 1);
  auto* values = widget<QComboBox>(form->TimeComb2);
  ASSERT_TRUE(values->view()->isVisible());
  // scrollTo brings the row into view first, so its visualRect is a point that can actually be
  // clicked.
  const QModelIndex item = values->model()->index(2, 0);  // "998"
  values->view()->scrollTo(item);
  const QRect at = values->view()->visualRect(item);
  QTest::mouseClick(values->view()->viewport(), Qt::LeftButton, {}, at.center());
  QCoreApplication::processEvents();
  EXPECT_EQ(frame(6).value, 998);
  EXPECT_FALSE(form->TimeComb2->visible());
}

TEST_F(QtTypedNumbers, AHoldTimeTheFrameCannotHoldIsRefusedAndTheEditorStays) {
  setGridFrameTime(form->project, 0, 6, 500, TimeUnit::Milliseconds);
  clickCell(6, 1);
  // The refused number produces one error box and leaves 500 stored. The editor stays open so the
  // user can correct it.
  typeAtFocus("65536");
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(frame(6).value, 500);
  EXPECT_TRUE(form->TimeComb2->visible());
}

TEST_F(QtTypedNumbers, TheHoldTimeEditorIsAsWideAsItsText) {
  for (const int value : {1, 500, 65535}) {
    SCOPED_TRACE(value);
    // A value of 1 in the default unit and 500 and 65535 in ms give texts of one, three and five
    // digits. The width must cover the text's advance plus 4 pixels.
    setGridFrameTime(form->project, 0, 6, value, value == 1 ? TimeUnit::Default : TimeUnit::Milliseconds);
    clickCell(6, 1);
    QLineEdit* line = lineOf(form->TimeComb2);
    ASSERT_TRUE(line->isVisible());
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()) + 4) << line->text().toStdString();
    // Escape closes the editor, so the next iteration's click opens it afresh for the new value.
    keyAtFocus(Qt::Key_Escape);
  }
}

// --- The zone bar's number boxes -------------------------------------------------

TEST_F(QtTypedNumbers, TheLampCountAppliesAtEnterNotOnTheWay) {
  // These are snapshots to compare while "64" is typed: its first key makes "6", which must not
  // resize anything before Enter.
  const int width = form->project.pattern.previewWidth;
  const int capacity = frameColumns(form->project);
  const int rows = gridRows(form->project);
  clickAndSelectAll(form->ComboBox4);
  typeAtFocus("64");
  EXPECT_EQ(form->project.pattern.previewWidth, width) << "6 on the way changes no preview width";
  EXPECT_EQ(form->StringGrid1->rowCount(), 8 + 3);
  EXPECT_EQ(frameColumns(form->project), capacity);
  EXPECT_EQ(gridRows(form->project), rows);
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(form->StringGrid1->rowCount(), 64 + 3);
  EXPECT_EQ(form->project.pattern.previewWidth, width) << "a width that still fits stays";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTypedNumbers, TheLampCountAppliesWhenLeft) {
  clickAndSelectAll(form->ComboBox4);
  typeAtFocus("12");
  EXPECT_EQ(form->StringGrid1->rowCount(), 8 + 3);
  leaveFor(form->Edit6);
  EXPECT_EQ(form->StringGrid1->rowCount(), 12 + 3);
}

TEST_F(QtTypedNumbers, ALampCountTooLargeNeverChangesTheFrameCapacityOnTheWay) {
  const int capacity = frameColumns(form->project);
  // The model's lamp ceiling for the zone type chosen in ComboBox6; the typed 99999 exceeds it.
  const int maximum = lampMaximum(form->ComboBox6->itemIndex(), false);
  clickAndSelectAll(form->ComboBox4);
  // The digits go in one at a time, so each partial count, 9, 99, 999 and so on, is checked
  // against the unchanged capacity and row count.
  for (const char key : std::string("99999")) {
    typeAtFocus(std::string(1, key).c_str());
    EXPECT_EQ(frameColumns(form->project), capacity) << form->ComboBox4->text();
    EXPECT_EQ(form->StringGrid1->rowCount(), 8 + 3);
  }
  keyAtFocus(Qt::Key_Return);
  // Only at Enter is the count lowered to the maximum, and the box then shows that maximum.
  EXPECT_EQ(form->ComboBox4->text(), std::to_string(maximum)) << "the model's maximum, at the end";
  EXPECT_EQ(form->StringGrid1->rowCount(), maximum + 3);
}

TEST_F(QtTypedNumbers, EachEditOfTheLoopCountOrADefaultTimeIsOneUndoStep) {
  struct Case {
    const TControl* box;
    const char* typed;
    std::function<int()> stored;
  };
  // Each stored function reads the project itself, so the checks see what the model holds and not
  // the widget's text.
  const Case cases[] = {{form->Edit6, "345", [&] { return form->project.zoneSettings(0).loopCount; }},
                        {form->time2, "1500", [&] { return form->project.zoneSettings(0).defaultTimes[1].value; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box->name());
    // Clearing the history per case makes the undo counts 1 and then 2 hold for each box.
    form->history.clear();
    const int old = c.stored();
    clickAndSelectAll(c.box);
    typeAtFocus(c.typed);
    EXPECT_EQ(c.stored(), old) << "nothing stored while typing";
    keyAtFocus(Qt::Key_Return);
    EXPECT_EQ(c.stored(), std::stoi(c.typed));
    EXPECT_EQ(form->history.undoCount(), 1u);
    clickAndSelectAll(c.box);
    typeAtFocus("7");
    leaveFor(form->ComboBox4);
    EXPECT_EQ(c.stored(), 7);
    EXPECT_EQ(form->history.undoCount(), 2u) << "leaving ends the second edit";
    // After the first N13 click the box's value is back to the typed number, and after the second
    // it is back to the original, one edit per click.
    form->N13->userClick();
    EXPECT_EQ(c.stored(), std::stoi(c.typed)) << "one undo takes back one whole edit";
    form->N13->userClick();
    EXPECT_EQ(c.stored(), old);
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
