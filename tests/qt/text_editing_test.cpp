// Typing into the real window's boxes with real key events: keys go in at
// the caret or replace the selection, the editors that open over a grid
// cell take the keyboard with their text selected, and a paste passes the
// same filter as typing.
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <string>

#include "main_window_fixture.h"
#include "editor/grid_map.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

class QtTextEditingTest : public QtMainWindowFixture {
 protected:
  void beforeShowing() override { form->ComboBox4->userSelect(0); }  // 1 lamp

  void SetUp() override {
    QtMainWindowFixture::SetUp();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  QComboBox* lampCount() { return widget<QComboBox>(form->ComboBox4); }
  QLineEdit* lineOf(const TControl* control) {
    if (auto* combo = widget<QComboBox>(control)) return combo->lineEdit();
    return widget<QLineEdit>(control);
  }
  // Where the user's keys go: the widget with the keyboard focus.
  static void typeAtFocus(const char* keys) { QTest::keyClicks(static_cast<QWidget*>(nullptr), keys); }
  // Events queued by the keys before (a list closing) are handled first, as
  // between a user's key strokes.
  static void pressAtFocus(Qt::Key key) {
    QCoreApplication::processEvents();
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
  }

  void clickCell(int column, int row) {
    auto* grid = widget<qt::GridView>(form->StringGrid1);
    const TRect r = form->StringGrid1->cellRect(column, row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    QCoreApplication::processEvents();
  }
  int lamps() { return form->StringGrid1->rowCount() - 3; }
  // The keys go to the control: its widget, or its list while that is open.
  bool hasKeyboard(const TControl* control) {
    QWidget* focus = QApplication::focusWidget();
    auto* combo = widget<QComboBox>(control);
    return focus == widget(control) || (combo && focus == static_cast<QWidget*>(combo->view()));
  }
};

TEST_F(QtTextEditingTest, SelectingAllTheLampCountAndTyping600Gives600Lamps) {
  QComboBox* combo = lampCount();
  ASSERT_EQ(combo->currentText(), "1");
  QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(combo->lineEdit()->selectedText(), "1");
  QTest::keyClicks(combo, "600");
  EXPECT_EQ(form->ComboBox4->text(), "600");
  EXPECT_EQ(combo->currentText(), "600");
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(lamps(), 600) << "not 1600 lowered to 1024";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTextEditingTest, KeysActAtTheCaretInTheMiddleOfANumber) {
  QComboBox* combo = lampCount();
  QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(combo, "600");
  QTest::keyClick(combo, Qt::Key_Home);
  QTest::keyClick(combo, Qt::Key_Right);
  EXPECT_EQ(form->ComboBox4->selStart(), 1);
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 1) << "the widget shows the model's caret";

  QTest::keyClick(combo, Qt::Key_Delete);
  QTest::keyClicks(combo, "5");
  EXPECT_EQ(combo->currentText(), "650");
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 2);
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(lamps(), 650);
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 2) << "Enter leaves the caret where it was";

  QTest::keyClick(combo, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(combo->lineEdit()->selectedText(), "65");
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
  QTest::keyClicks(combo, "2");
  EXPECT_EQ(combo->currentText(), "20");
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(lamps(), 20);

  // A click puts the caret at the start; the next key goes in there.
  QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, {}, QPoint(1, combo->lineEdit()->height() / 2));
  EXPECT_EQ(form->ComboBox4->selStart(), 0);
  QTest::keyClick(combo, Qt::Key_Backspace);
  QTest::keyClicks(combo, "1");
  EXPECT_EQ(combo->currentText(), "120");
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(lamps(), 120);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTextEditingTest, TheFrameTimeListOpensSelectedWithTheKeyboardEachTime) {
  clickCell(5, 1);
  ASSERT_TRUE(form->TimeComb2->visible());
  QLineEdit* line = lineOf(form->TimeComb2);
  EXPECT_TRUE(hasKeyboard(form->TimeComb2));
  EXPECT_EQ(line->selectedText(), "1") << "the frame's value, selected";
  typeAtFocus("5");
  pressAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridFrameTime(form->project, 0, 5).value, 5);

  clickCell(6, 1);
  ASSERT_TRUE(form->TimeComb2->visible());
  EXPECT_TRUE(hasKeyboard(form->TimeComb2));
  EXPECT_EQ(line->selectedText(), "1") << "frame 6's value, not the text of its last use";
  typeAtFocus("2");
  pressAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridFrameTime(form->project, 0, 6).value, 2) << "not 12";
  EXPECT_EQ(errorBoxes(), 0u);
}

// The list closes at the first key; the keys after it stay in the box and
// land in no other.
TEST_F(QtTextEditingTest, KeysAfterTheFrameTimeListClosedStayInItsBox) {
  std::map<const TTextBox*, std::string> texts;
  for (TComponent* c : form->components())
    if (auto* box = dynamic_cast<TTextBox*>(c); box && box != form->TimeComb2) texts[box] = box->text();
  clickCell(5, 1);
  typeAtFocus("500");
  EXPECT_FALSE(widget<QComboBox>(form->TimeComb2)->view()->isVisible());
  EXPECT_TRUE(hasKeyboard(form->TimeComb2));
  EXPECT_EQ(lineOf(form->TimeComb2)->text(), "500");
  pressAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridFrameTime(form->project, 0, 5).value, 500);
  EXPECT_FALSE(form->TimeComb2->visible());
  for (const auto& [box, text] : texts) EXPECT_EQ(box->text(), text) << box->name();
  EXPECT_EQ(gridFrameTime(form->project, 0, 6).value, 1);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTextEditingTest, TheBrightnessEditorStoresTheTypedNumberOnEnter) {
  form->ComboBox6->userSelect(10);  // zone 1 holds brightness levels
  QCoreApplication::processEvents();
  clickCell(4, 3);
  ASSERT_TRUE(form->HYEdit->visible());
  EXPECT_EQ(QApplication::focusWidget(), widget(form->HYEdit));
  EXPECT_EQ(lineOf(form->HYEdit)->selectedText(), "255");
  typeAtFocus("100");
  pressAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridCell(form->project, 0, 3, 4), 100) << "not 255100 capped to 255";
  EXPECT_FALSE(form->HYEdit->visible());
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtTextEditingTest, PastingLettersIntoADigitsOnlyBoxChangesNothing) {
  form->Edit6->setText("7");
  form->ComboBox4->userSelect(19);
  const int loops = form->project.zoneSettings(0).loopCount;
  QApplication::clipboard()->setText("12ab");
  for (const TTextBox* box : {static_cast<TTextBox*>(form->Edit6), static_cast<TTextBox*>(form->ComboBox4)}) {
    SCOPED_TRACE(box->name());
    const std::string before = box->text();
    QLineEdit* line = lineOf(box);
    QWidget* target = widget(box);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keySequence(target, QKeySequence::Paste);
    EXPECT_EQ(box->text(), before);
    EXPECT_EQ(line->text(), QString::fromStdString(before));
    line->paste();  // what the widget's own menu does
    EXPECT_EQ(box->text(), before);
    EXPECT_EQ(line->text(), QString::fromStdString(before));
  }
  EXPECT_EQ(form->project.zoneSettings(0).loopCount, loops);
  EXPECT_EQ(lamps(), 20);
  EXPECT_EQ(errorBoxes(), 0u);

  QApplication::clipboard()->setText("12");
  QTest::keySequence(widget(form->Edit6), QKeySequence::Paste);
  QTest::keyClick(widget(form->Edit6), Qt::Key_Return);
  EXPECT_EQ(form->project.zoneSettings(0).loopCount, 12) << "digits paste over the selection";
}

}  // namespace
}  // namespace hl::test
