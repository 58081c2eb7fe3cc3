// Widget to model: clicks, choices, typing, pasting, leaving a box and the
// mouse reach the controls' user-action entry points; the model decides
// and the widgets show its decision.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "qt/tab_control_widget.h"
#include "qt_fixture.h"

namespace hl::test {
namespace {

using QtUserInputTest = QtFormTest;

// Key filter in the OnKeyPress style: setting key to 0 refuses it. Digits and backspace pass, so
// '7' stays '7' and 'a' becomes 0.
void digitsOnly(TObject*, char& key) {
  if (!(key >= '0' && key <= '9') && key != VK_BACK) key = 0;
}

TEST_F(QtUserInputTest, ButtonClickRunsOnClickUnlessDisabled) {
  auto* button = add<TButton>("Button", 10, 10, 75, 25);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  start();

  QTest::mouseClick(widget(button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  // Once the model control is disabled, the click must no longer reach OnClick, so the count stays
  // at 1.
  button->setEnabled(false);
  QTest::mouseClick(widget(button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtUserInputTest, TypingPassesTheKeyFilterAndShowsTheModelsText) {
  auto* edit = add<TEdit>("Edit", 10, 10, 80, 21);
  std::string keysSeen;
  // Records each key before it is filtered, so keysSeen also shows keys that are then refused.
  edit->OnKeyPress = [&](TObject* sender, char& key) {
    keysSeen += key;
    digitsOnly(sender, key);
  };
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  start();
  QLineEdit* line = widget<QLineEdit>(edit);

  // In "a1b2", 'a' and 'b' are refused and the text becomes "12". Each accepted digit raises
  // OnChange once, which gives 2.
  QTest::keyClicks(line, "a1b2");
  EXPECT_EQ(edit->text(), "12");
  EXPECT_EQ(line->text(), "12");
  EXPECT_EQ(changes, 2);

  // Backspace removes the '2'. Return reaches OnKeyPress as '\r' but adds no text.
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(edit->text(), "1");
  EXPECT_EQ(line->text(), "1");
  EXPECT_EQ(keysSeen, std::string("a1b2\b\r"));
}

TEST_F(QtUserInputTest, KeysThatAreNotTextChangeNothing) {
  auto* edit = add<TEdit>("Edit", 10, 10, 80, 21);
  edit->setText("12");
  int keys = 0;
  edit->OnKeyPress = [&](TObject*, char&) { ++keys; };
  start();
  QLineEdit* line = widget<QLineEdit>(edit);

  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  } cases[] = {
      {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")},
      {Qt::Key_Insert, Qt::NoModifier, {}},
      {Qt::Key_F5, Qt::NoModifier, {}},
      {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")},
      {Qt::Key_Backspace, Qt::ControlModifier, {}},
      {Qt::Key_Left, Qt::NoModifier, {}},
  };
  // Each case is a raw key event carrying the text Qt would attach. Delete and Ctrl+Z carry
  // control characters, yet neither may change the text or reach OnKeyPress, as the final count of
  // 0 checks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // sendEvent delivers the event synchronously and straight to the line edit, so the checks
    // right after it see its effect.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
    QApplication::sendEvent(line, &press);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(line->text(), "12");
  }
  EXPECT_EQ(keys, 0);
}

TEST_F(QtUserInputTest, TextBeyondAsciiIsTypedAsUtf8) {
  auto* edit = add<TEdit>("Edit", 10, 10, 80, 21);
  start();

  // Key code 0 with only a text payload, as an input method sends it; the model must receive the
  // characters as UTF-8.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("中文"));
  QApplication::sendEvent(widget(edit), &press);

  EXPECT_EQ(edit->text(), "中文");
  EXPECT_EQ(widget<QLineEdit>(edit)->text(), "中文");
}

TEST_F(QtUserInputTest, PasteGoesThroughTheKeyFilterAtTheCaret) {
  auto* edit = add<TEdit>("Edit", 10, 10, 80, 21);
  edit->setText("12");
  edit->OnKeyPress = digitsOnly;
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  start();
  QLineEdit* line = widget<QLineEdit>(edit);

  QApplication::clipboard()->setText("3x");
  // end(false) puts the caret after "12" without selecting, so an accepted paste there would give
  // "123x".
  line->end(false);
  QTest::keySequence(line, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), "12") << "one refused character refuses the paste";
  EXPECT_EQ(line->text(), "12");
  EXPECT_EQ(changes, 0);

  QApplication::clipboard()->setText("34");
  // With the caret after "1", the accepted "34" goes in between to give "1342". The caret lands
  // after the pasted text at 3, and the whole paste raises OnChange once.
  line->setCursorPosition(1);
  QTest::keySequence(line, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), "1342");
  EXPECT_EQ(line->text(), "1342");
  EXPECT_EQ(line->cursorPosition(), 3);
  EXPECT_EQ(changes, 1);
}

// Qt moves a memo's cursor over its lines; the model's caret follows, so
// typed keys go in where the cursor is shown.
TEST_F(QtUserInputTest, AMemoTypesWhereQtMovedItsCursor) {
  auto* memo = add<TMemo>("Memo", 10, 10, 120, 60);
  memo->setLines({"ab", "cd"});
  start();
  auto* shown = widget<QPlainTextEdit>(memo);

  // The expected text traces as: Up moves to column 2 of "ab", 'x' makes "abx", Home goes to
  // position 0, and Delete drops 'a', leaving "bx" with the cursor at 0.
  QTest::keyClick(shown, Qt::Key_Up);
  QTest::keyClicks(shown, "x");
  QTest::keyClick(shown, Qt::Key_Home);
  QTest::keyClick(shown, Qt::Key_Delete);
  EXPECT_EQ(memo->text(), "bx\ncd");
  EXPECT_EQ(shown->toPlainText(), "bx\ncd");
  EXPECT_EQ(shown->textCursor().position(), 0);
}

TEST_F(QtUserInputTest, LeavingABoxRunsOnExit) {
  auto* first = add<TEdit>("First", 10, 10, 80, 21);
  auto* second = add<TEdit>("Second", 10, 40, 80, 21);
  int exits = 0;
  first->OnExit = [&](TObject*) { ++exits; };
  start();
  // Qt delivers focus events only in an active window, so the test waits for activation before
  // moving focus.
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));

  widget(first)->setFocus(Qt::MouseFocusReason);
  // Moving focus from first to second, as a Tab key would, must raise first's OnExit exactly once.
  widget(second)->setFocus(Qt::TabFocusReason);

  EXPECT_EQ(exits, 1);
  (void)second;
}

TEST_F(QtUserInputTest, ComboBoxChoiceAndTypingRaiseOnChange) {
  auto* combo = add<TComboBox>("Combo", 10, 10, 80, 21);
  combo->setItems({"ms", "s", "min"});
  combo->setItemIndex(0);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  start();
  QComboBox* shown = widget<QComboBox>(combo);

  // Down on a closed combo box steps to the next item, "s", and raises one OnChange.
  QTest::keyClick(shown, Qt::Key_Down);
  EXPECT_EQ(combo->itemIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(shown->currentText(), "s");

  // Typing into the editable box appends to "s" to make "sec"; each key is one more OnChange, so 1
  // + 2 = 3.
  QTest::keyClicks(shown, "ec");
  EXPECT_EQ(combo->text(), "sec");
  EXPECT_EQ(shown->currentText(), "sec");
  EXPECT_EQ(changes, 3);
}

TEST_F(QtUserInputTest, RadioButtonsAreExclusiveThroughTheModel) {
  auto* one = add<TRadioButton>("One", 10, 10, 80, 17);
  auto* two = add<TRadioButton>("Two", 10, 30, 80, 17);
  one->setChecked(true);
  int twoClicks = 0;
  two->OnClick = [&](TObject*) { ++twoClicks; };
  start();

  // The point lies near the left edge, within the control's 17-pixel height.
  QTest::mouseClick(widget(two), Qt::LeftButton, {}, QPoint(5, 8));

  // The model unchecks one when two is checked, and both widgets must show that result.
  EXPECT_TRUE(two->checked());
  EXPECT_FALSE(one->checked());
  EXPECT_TRUE(widget<QRadioButton>(two)->isChecked());
  EXPECT_FALSE(widget<QRadioButton>(one)->isChecked());
  EXPECT_EQ(twoClicks, 1);
}

TEST_F(QtUserInputTest, CheckBoxShowsWhatTheModelKept) {
  auto* check = add<TCheckBox>("Check", 10, 10, 80, 17);
  auto* locked = add<TCheckBox>("Locked", 10, 30, 80, 17);
  // A handler that refuses the change: the box must not stay ticked on screen.
  locked->OnClick = [&](TObject*) { locked->setChecked(false); };
  start();

  QTest::mouseClick(widget(check), Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(check->checked());
  EXPECT_TRUE(widget<QCheckBox>(check)->isChecked());

  // The handler unchecks the box while the click is being handled, so the widget must follow the
  // model rather than Qt's own toggle.
  QTest::mouseClick(widget(locked), Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_FALSE(locked->checked());
  EXPECT_FALSE(widget<QCheckBox>(locked)->isChecked());
}

TEST_F(QtUserInputTest, TabAndListChoicesReachTheModel) {
  auto* tabs = add<TTabControl>("Tabs", 10, 10, 300, 40);
  tabs->setTabs({"第1分区启动", "第2分区", "第3分区"});
  int tabChanges = 0;
  tabs->OnChange = [&](TObject*) { ++tabChanges; };
  auto* list = add<TListBox>("List", 10, 60, 100, 60);
  list->setItems({"UCS2904", "WS2814", "TM1814"});
  int listClicks = 0;
  list->OnClick = [&](TObject*) { ++listClicks; };
  start();

  QTabBar* bar = widget<qt::TabControlWidget>(tabs)->tabBar();
  // A click at the centre of the third tab sets the model index to 2 and raises OnChange once.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  EXPECT_EQ(tabs->tabIndex(), 2);
  EXPECT_EQ(tabChanges, 1);

  auto* shownList = widget<QListWidget>(list);
  // Item rectangles are in viewport coordinates, so the click is sent to the list's viewport
  // rather than the list itself.
  QTest::mouseClick(shownList->viewport(), Qt::LeftButton, {}, shownList->visualItemRect(shownList->item(1)).center());
  EXPECT_EQ(list->itemIndex(), 1);
  EXPECT_EQ(listClicks, 1);
}

TEST_F(QtUserInputTest, MouseEventsArriveInTheControlsOwnPixels) {
  auto* box = add<TGroupBox>("Box", 50, 40, 200, 150);
  // The label is a child of the group box, so its position (20, 30) is relative to the box, not to
  // the form.
  auto* label = add<TLabel>("Label", 20, 30, 100, 20, box);
  // One record per handler call; kind is 'D', 'M' or 'U', and button stays empty for moves.
  struct Event {
    char kind;
    TMouseButton button;
    TShiftState shift;
    int x, y;
  };
  std::vector<Event> seen;
  label->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) { seen.push_back({'D', b, s, x, y}); };
  label->OnMouseMove = [&](TObject*, TShiftState s, int x, int y) { seen.push_back({'M', {}, s, x, y}); };
  label->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) { seen.push_back({'U', b, s, x, y}); };
  start();

  const struct {
    Qt::MouseButton qtButton;
    TMouseButton button;
    TShiftState held;
  } buttons[] = {{Qt::LeftButton, TMouseButton::mbLeft, ssLeft},
                 {Qt::RightButton, TMouseButton::mbRight, ssRight},
                 {Qt::MiddleButton, TMouseButton::mbMiddle, ssMiddle}};
  // For each button, press at (5, 6) and release at (7, 8) with Shift held. Moves may add records
  // in between, so only the first and last records are checked.
  for (const auto& b : buttons) {
    seen.clear();
    QTest::mousePress(widget(label), b.qtButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(widget(label), b.qtButton, Qt::ShiftModifier, QPoint(7, 8));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().kind, 'D');
    EXPECT_EQ(seen.front().button, b.button);
    // On a press, the shift state holds Shift plus the pressed button's own flag, for example
    // ssShift | ssRight for the right button.
    EXPECT_EQ(seen.front().shift, ssShift | b.held);
    EXPECT_EQ(seen.front().x, 5);
    EXPECT_EQ(seen.front().y, 6);
    EXPECT_EQ(seen.back().kind, 'U');
    EXPECT_EQ(seen.back().button, b.button);
    EXPECT_EQ(seen.back().x, 7);
    EXPECT_EQ(seen.back().y, 8);
  }

  seen.clear();
  const QPointF at(11, 12);
  // A move with no button held, built by hand. Its global position is mapped from the local point,
  // so the handler must report the label-local (11, 12).
  QMouseEvent move(QEvent::MouseMove, at, widget(label)->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget(label), &move);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().kind, 'M');
  EXPECT_EQ(seen.back().x, 11);
  EXPECT_EQ(seen.back().y, 12);
}

TEST_F(QtUserInputTest, OnlyTheControlUnderThePointerHearsTheMouse) {
  auto* box = add<TGroupBox>("Box", 50, 40, 200, 150);
  auto* label = add<TLabel>("Label", 20, 30, 100, 20, box);
  label->setCaption("no handler");
  int boxPresses = 0;
  box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++boxPresses; };
  start();

  // The label has no mouse handler, yet a press on it must not fall through to the box.
  QTest::mouseClick(widget(label), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(boxPresses, 0);
  // (5, 120) lies inside the box but below the label, which spans y 30 to 50 in box coordinates,
  // so this press belongs to the box itself.
  QTest::mouseClick(widget(box), Qt::LeftButton, {}, QPoint(5, 120));
  EXPECT_EQ(boxPresses, 1);
}

TEST_F(QtUserInputTest, AHandlerThatDestroysItsOwnControlIsSafe) {
  auto* button = add<TButton>("Button", 10, 10, 75, 25);
  // The handler destroys the button while that button's click is still being handled.
  button->OnClick = [&](TObject*) { form->destroyComponent(button); };
  start();
  // QPointer turns null when the widget is deleted, so the test can check the widget is gone
  // without touching freed memory.
  QPointer<QWidget> shown = widget(button);

  QTest::mouseClick(shown, Qt::LeftButton);
  // Lets deferred work, such as a deferred deletion, run before the check.
  settle();

  EXPECT_TRUE(shown.isNull());
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtUserInputTest, AnExceptionInAHandlerGoesToTheErrorBox) {
  auto* button = add<TButton>("Button", 10, 10, 75, 25);
  // The exception leaves OnClick; the front end has to catch it and show exactly one exception box
  // with the message text.
  button->OnClick = [](TObject*) { throw Exception("'x' is not a valid integer value"); };
  start();

  QTest::mouseClick(widget(button), Qt::LeftButton);

  ASSERT_EQ(errorBoxes(), 1u);
  EXPECT_EQ(dialogs.shownOf(ScriptedDialogHost::Kind::Exception)[0].text, "'x' is not a valid integer value");
}

}  // namespace
}  // namespace hl::test
