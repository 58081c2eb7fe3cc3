// The real window used as a user uses it, through real mouse and key
// events: the frame time lists, the zone tabs, the visible selection, the
// keyboard focus, emptied number boxes, the view after a change, a port
// that cannot be opened, the progress bar, shortcuts and tooltips.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "main_window_fixture.h"
#include "editor/grid_map.h"
#include "qt/grid_view.h"
#include "qt/tab_control_widget.h"

namespace hl::test {
namespace {

// Fixture with 20 lamps and an active window, so keyboard focus, drop-down lists and menus behave
// as they do for a user. The helpers click grid cells by (column, row), send keys to whatever has
// focus, inspect a menu while it is open, and drag across the grid.
class QtWindowUse : public QtMainWindowFixture {
 protected:
  void beforeShowing() override { form->ComboBox4->userSelect(19); }  // 20 lamps

  // Waits for the window to become active. keyAtFocus and typeAtFocus depend on the application's
  // focus widget, which only an active window provides.
  void SetUp() override {
    QtMainWindowFixture::SetUp();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  qt::GridView& grid() { return *widget<qt::GridView>(form->StringGrid1); }
  QWidget* cells() { return grid().viewport(); }
  QPoint centre(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void clickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(cells(), button, {}, centre(column, row));
    QCoreApplication::processEvents();
  }
  QImage paintedGrid() {
    QCoreApplication::processEvents();
    return cells()->grab().toImage();
  }
  static void keyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Given a null widget, QTest sends the key to the application's focus widget, so these helpers
    // type wherever the window put the keyboard.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    QCoreApplication::processEvents();
  }
  static void typeAtFocus(const char* keys) {
    QTest::keyClicks(static_cast<QWidget*>(nullptr), keys);
    QCoreApplication::processEvents();
  }
  bool gridHasKeyboard() { return QApplication::focusWidget() == &grid(); }
  // Runs inspect once the grid's menu is open, then closes it with Escape.
  void whenMenuOpens(std::function<void(QMenu&)> inspect = {}) {
    // A menu runs its own event loop and blocks the caller. The check is therefore scheduled 30 ms
    // ahead so it runs inside that loop, and whenMenuOpens must be called before the action that
    // opens the menu.
    QTimer::singleShot(30, [inspect] {
      auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(open, nullptr);
      if (inspect) inspect(*open);
      QTest::keyClick(open, Qt::Key_Escape);
    });
  }
  // A drag on the grid with the left button, released where the menu opens.
  void dragCells(QPoint from, QPoint to, std::function<void()> whileHeld = {}) {
    // from and to hold (column, row) as x and y. Releasing a left-button drag opens the grid's
    // menu, so the menu handler is armed just before the release, and the 60 ms wait covers the 30
    // ms timer and the closing.
    QTest::mousePress(cells(), Qt::LeftButton, {}, centre(from.x(), from.y()));
    QTest::mouseMove(cells(), centre(to.x(), to.y()));
    QCoreApplication::processEvents();
    if (whileHeld) whileHeld();
    whenMenuOpens();
    QTest::mouseRelease(cells(), Qt::LeftButton, {}, centre(to.x(), to.y()));
    QTest::qWait(60);
  }
  // The outline's white edge on the left border of a cell, black just inside it.
  bool outlinedOnTheLeft(const QImage& image, int column, int row) {
    // Samples two pixels at the vertical middle of the cell: the border column must be white and
    // the column just inside it black.
    const TRect r = form->StringGrid1->cellRect(column, row);
    const int y = (r.top + r.bottom) / 2;
    return image.pixelColor(r.left, y) == QColor(Qt::white) && image.pixelColor(r.left + 1, y) == QColor(Qt::black);
  }
  // Reads the zone currently shown in the editor, not a fixed zone 0.
  CellColor at(int column, int row) { return gridCell(form->project, form->editor.zone, row, column); }
};

// --- Frame time lists ----------------------------------------------------------

TEST_F(QtWindowUse, TheTimeListsDropDownAtTheFirstClickAsWideAsTheirItems) {
  setGridFrameTime(form->project, 0, 6, 250, TimeUnit::Milliseconds);
  // A click on row 1 opens the values list (TimeComb2) and a click on row 2 opens the units list
  // (TimeComb), as the checks below show.
  clickCell(6, 1);
  auto* values = widget<QComboBox>(form->TimeComb2);
  ASSERT_TRUE(values->view()->isVisible()) << "open at the first click";
  EXPECT_EQ(QApplication::focusWidget(), values->view()) << "with the keyboard";
  const QModelIndex widest = values->model()->index(0, 0);  // "1000"
  EXPECT_GE(values->view()->visualRect(widest).width(), values->view()->fontMetrics().horizontalAdvance("1000"))
      << "no item is cut short";
  // The edit part must be at least as wide as its own text, so the value is not clipped.
  EXPECT_GE(values->lineEdit()->width(), values->fontMetrics().horizontalAdvance(values->lineEdit()->text()))
      << "the box is as wide as its text";

  // Clicking another cell closes the first list and opens the units list for column 5.
  clickCell(5, 2);
  EXPECT_FALSE(values->view()->isVisible());
  auto* units = widget<QComboBox>(form->TimeComb);
  ASSERT_TRUE(units->view()->isVisible());
  EXPECT_GE(units->view()->viewport()->width(), units->view()->fontMetrics().horizontalAdvance("min"));
  keyAtFocus(Qt::Key_End);  // the last item, "min"
  // Return chooses the item, which sets column 5's unit to minutes, hides the box and gives focus
  // back to the grid.
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridFrameTime(form->project, 0, 5).unit, TimeUnit::Minutes);
  EXPECT_FALSE(units->isVisible());
  EXPECT_TRUE(gridHasKeyboard()) << "the choice gives the keyboard back to the grid";
  EXPECT_EQ(errorBoxes(), 0u);
}

// --- Zone tabs -----------------------------------------------------------------

struct TabCase {
  // model is the index chosen in ComboBox6, and clientWidth is the window width the test resizes
  // to.
  int model;
  int clientWidth;
};

class QtZoneTabs : public QtWindowUse, public ::testing::WithParamInterface<TabCase> {};

TEST_P(QtZoneTabs, EveryTabIsReachedByClicksAndNoneLiesUnderTheButtons) {
  form->ComboBox6->userSelect(GetParam().model);
  window().resize(GetParam().clientWidth, window().height());
  QTest::qWait(20);
  auto* strip = widget<qt::TabControlWidget>(form->TabControl1);
  QTabBar* bar = strip->tabBar();
  // Every visible child of the strip other than the tab bar must start at or to the right of the
  // bar's right edge, so no tab lies under the buttons.
  for (QObject* object : strip->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child == bar || !child->isVisible()) continue;
    EXPECT_LE(bar->geometry().right(), child->geometry().left()) << "the strip ends where " << child->x();
  }
  const int last = bar->count() - 1;
  QToolButton* right = nullptr;
  for (QToolButton* arrow : bar->findChildren<QToolButton*>())
    if (arrow->arrowType() == Qt::RightArrow) right = arrow;
  const auto lastTabInView = [&] {
    // The last tab counts as in view only when it lies wholly before the right scroll arrow, or
    // before the bar's end when no visible arrow exists.
    const int edge = right && right->isVisible() ? std::min(right->x(), bar->width()) : bar->width();
    return bar->tabRect(last).left() >= 0 && bar->tabRect(last).right() < edge;
  };
  // Clicks the right arrow up to 20 times, stopping as soon as the last tab fits; if tabs need
  // scrolling but no arrow exists, the test fails.
  for (int clicks = 0; clicks < 20 && !lastTabInView(); ++clicks) {
    ASSERT_NE(right, nullptr) << "tabs that do not fit get scroll arrows";
    QTest::mouseClick(right, Qt::LeftButton);
  }
  ASSERT_TRUE(lastTabInView());
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(last).center());
  EXPECT_EQ(form->TabControl1->tabIndex(), last);
  // The current zone must be the one zoneOfTab maps from the tab index and ComboBox10's index.
  EXPECT_EQ(form->editor.zone, form->project.zoneOfTab(last, form->ComboBox10->itemIndex()));
  EXPECT_EQ(errorBoxes(), 0u);
}

// Besides the case with its own comment, model 0 at 700 and model 5 at 760 try narrower windows.
INSTANTIATE_TEST_SUITE_P(Widths, QtZoneTabs,
                         ::testing::Values(TabCase{10, 1053},  // nine zones at the designed width
                                           TabCase{0, 700}, TabCase{5, 760}));

// --- Visible selection -----------------------------------------------------------

TEST_F(QtWindowUse, ADraggedBlockIsOutlinedWhileDraggingAndAfterUntilTheNextClick) {
  bool outlinedWhileHeld = false, startOutlined = false;
  // The drag runs from (4, 5) to (7, 8), so column 4 is the block's left edge. Row 6 lies inside
  // the block and row 8 is its last row; both are checked while the button is still held.
  dragCells({4, 5}, {7, 8}, [&] {
    const QImage held = paintedGrid();
    startOutlined = outlinedOnTheLeft(held, 4, 6);
    outlinedWhileHeld = outlinedOnTheLeft(held, 4, 8);
  });
  EXPECT_TRUE(startOutlined && outlinedWhileHeld) << "drawn during the drag";
  QImage after = paintedGrid();
  // After release the left edge at row 7 stays outlined, while column 5 inside the block must not
  // be.
  EXPECT_TRUE(outlinedOnTheLeft(after, 4, 7)) << "kept after the menu closed";
  EXPECT_FALSE(outlinedOnTheLeft(after, 5, 7)) << "only the block's border";
  // Any colour dialog opened by the next click returns no colour, so that click paints nothing.
  dialogs.queueColor(std::nullopt);
  clickCell(12, 12);
  EXPECT_FALSE(outlinedOnTheLeft(paintedGrid(), 4, 7)) << "gone at the next click";

  whenMenuOpens();
  // The menu handler is armed first, because a right-click opens the grid's menu and blocks until
  // it closes.
  clickCell(9, 10, Qt::RightButton);
  QTest::qWait(60);
  EXPECT_TRUE(outlinedOnTheLeft(paintedGrid(), 9, 10)) << "the right-click anchor is marked the same way";
}

// --- Focus ----------------------------------------------------------------------

TEST_F(QtWindowUse, EditorsOverTheGridGiveTheKeyboardBackOnEnterOrEscape) {
  form->ComboBox6->userSelect(10);  // zone 1 holds brightness levels
  QCoreApplication::processEvents();
  clickCell(4, 3);
  // With model 10, a click on row 3 opens HYEdit over the cell and gives it the keyboard.
  ASSERT_EQ(QApplication::focusWidget(), widget(form->HYEdit));
  typeAtFocus("80");
  // Return stores 80 in the cell and must hand focus to the grid, not the next control in tab
  // order.
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(at(4, 3), 80);
  EXPECT_TRUE(gridHasKeyboard()) << "not the port box";
  clickCell(5, 3);
  typeAtFocus("9");
  keyAtFocus(Qt::Key_Escape);
  EXPECT_FALSE(widget(form->HYEdit)->isVisible());
  EXPECT_EQ(at(5, 3), 80) << "Escape keeps what the cell took";
  EXPECT_TRUE(gridHasKeyboard());
  const int leftCol = form->StringGrid1->leftCol();
  // With the grid holding the keyboard, End scrolls it to later columns, so leftCol grows.
  keyAtFocus(Qt::Key_End);
  EXPECT_GT(form->StringGrid1->leftCol(), leftCol) << "keys now move the grid";

  // Row 1 of the column just right of the first visible one opens the values list dropped down, as
  // in the first test.
  clickCell(form->StringGrid1->leftCol() + 1, 1);
  ASSERT_TRUE(widget<QComboBox>(form->TimeComb2)->view()->isVisible());
  EXPECT_TRUE(form->TimeComb2->droppedDown());
  EXPECT_EQ(QApplication::focusWidget(), widget<QComboBox>(form->TimeComb2)->view());
  keyAtFocus(Qt::Key_Escape);
  EXPECT_FALSE(widget(form->TimeComb2)->isVisible());
  EXPECT_TRUE(gridHasKeyboard());
  EXPECT_EQ(errorBoxes(), 0u);
}

// --- Emptied number boxes --------------------------------------------------------

TEST_F(QtWindowUse, BackspacingALampCountEmptyIsNoErrorAndTheNextKeyCounts) {
  auto* lamps = widget<QComboBox>(form->ComboBox4);
  lamps->setFocus();
  // The box starts at "20". End puts the caret after it, so each Backspace removes one digit.
  QTest::keyClick(lamps, Qt::Key_End);
  QTest::keyClick(lamps, Qt::Key_Backspace);  // "2"
  QTest::keyClick(lamps, Qt::Key_Backspace);  // ""
  EXPECT_EQ(errorBoxes(), 0u);
  // The grid has three rows beyond the lamp rows, so 20 lamps give 23 rows.
  EXPECT_EQ(form->StringGrid1->rowCount(), 20 + 3) << "the count stays: \"2\" on the way is none";
  QTest::keyClicks(lamps, "5");
  EXPECT_EQ(lamps->currentText(), "5") << "the next key is not swallowed";
  EXPECT_EQ(form->StringGrid1->rowCount(), 20 + 3) << "applied when the edit ends";
  QTest::keyClick(lamps, Qt::Key_Return);
  // Return ends the edit and applies 5 lamps, giving 5 + 3 rows.
  EXPECT_EQ(form->StringGrid1->rowCount(), 5 + 3);
  // Empties the box again, then moves focus away without pressing Return.
  QTest::keyClick(lamps, Qt::Key_Backspace);
  widget(form->Edit6)->setFocus(Qt::TabFocusReason);  // the user leaves the box
  QCoreApplication::processEvents();
  EXPECT_EQ(lamps->currentText(), "5") << "left empty, it shows the count again";
  EXPECT_EQ(errorBoxes(), 0u);
}

// --- The view after a change -----------------------------------------------------

TEST_F(QtWindowUse, MoreLampsLeaveNoEmptyGridAndAModelSwitchShowsItsFirstZone) {
  form->ComboBox4->userSelect(0);  // one lamp: the most frames
  grid().setFocus();
  keyAtFocus(Qt::Key_End);
  // One lamp gives so many frames that End scrolls past column 10000.
  ASSERT_GT(form->StringGrid1->leftCol(), 10000);
  auto* lamps = widget<QComboBox>(form->ComboBox4);
  // Ctrl+A selects the box's text, so the typed "512" replaces it.
  QTest::keyClick(lamps, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(lamps, "512");
  QTest::keyClick(lamps, Qt::Key_Return);
  const QImage image = paintedGrid();
  const QColor aqua(0, 255, 255);
  // Samples 3 pixels in from the viewport's right edge at row 4. With 512 lamps there are far
  // fewer frames, so the grid must scroll back to show frames there.
  EXPECT_NE(image.pixelColor(image.width() - 3, centre(3, 4).y()), aqua) << "frames, not the grid's empty face";

  // Different loop counts for zones 0 and 2 let Edit6 show which zone's settings are displayed.
  form->project.zoneSettings(0).loopCount = 4;
  form->project.zoneSettings(2).loopCount = 9;
  auto* tabs = widget(form->TabControl1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  // After the click on tab 2, the send button names that zone.
  ASSERT_EQ(widget<QPushButton>(form->BitBtn7)->text(), "[3]area Send");
  auto* models = widget<QComboBox>(form->ComboBox6);
  models->setCurrentIndex(10);
  // setCurrentIndex alone does not emit activated, so the signal is emitted by hand.
  emit models->activated(10);  // what the list sends when the user picks an item
  QCoreApplication::processEvents();
  EXPECT_EQ(form->TabControl1->tabIndex(), 0);
  EXPECT_EQ(widget<QPushButton>(form->BitBtn7)->text(), "[1]area Send");
  // Edit6 must show zone 0's loop count, here 4.
  EXPECT_EQ(widget<QLineEdit>(form->Edit6)->text().toStdString(), std::to_string(form->project.zoneSettings(0).loopCount));
  EXPECT_EQ(errorBoxes(), 0u);
}

// --- A port that cannot be opened ------------------------------------------------

TEST_F(QtWindowUse, APortThatCannotBeOpenedGivesOneMessageAndTheButtonsBack) {
  auto* port = widget<QComboBox>(form->ComboBox5);
  QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(port, "/dev/hueloom-no-such-port");
  ASSERT_EQ(form->ComboBox5->text(), "/dev/hueloom-no-such-port");
  bool connectTimerBehindTheBox = true;
  // connectTimerBehindTheBox starts true, so the check fails unless the callback runs while the
  // box is open and finds the connect timer off.
  dialogs.setWhileOpen([&] {
    connectTimerBehindTheBox = form->link.link.timerOn(ExchangeTimer::Connect);
    QTest::qWait(900);  // the box runs the event loop, longer than one connect attempt
  });
  // Sending opens the port named in the box; that port cannot be opened.
  QTest::mouseClick(widget(form->BitBtn7), Qt::LeftButton);
  QTest::qWait(50);
  const auto boxes = dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  // What happened, in the interface language, naming the port; the status line says the same.
  EXPECT_NE(boxes[0].text.find("/dev/hueloom-no-such-port"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[0].text, form->Label13->caption());
  EXPECT_FALSE(connectTimerBehindTheBox);
  EXPECT_FALSE(form->link.link.timerOn(ExchangeTimer::Connect));
  // After the failure, the two buttons, the port box and the grid must all be usable again.
  for (const TControl* c : {static_cast<TControl*>(form->BitBtn7), static_cast<TControl*>(form->BitBtn5),
                            static_cast<TControl*>(form->ComboBox5), static_cast<TControl*>(form->StringGrid1)})
    EXPECT_TRUE(widget(c)->isEnabled()) << c->name();
  EXPECT_FALSE(widget(form->cxProgressBar1)->isVisible());
}

// --- Progress, shortcuts, tooltips -------------------------------------------------

TEST_F(QtWindowUse, TheIdleWindowShowsNoProgressBar) {
  EXPECT_FALSE(widget<QProgressBar>(form->cxProgressBar1)->isVisible());
  EXPECT_FALSE(widget<QLabel>(form->LabelPackets)->isVisible());
}

TEST_F(QtWindowUse, ShortcutKeysActOnTheSelectionAndTheMenuShowsThem) {
  setGridCell(form->project, 0, 3, 3, 0xFFFFFF);  // a second frame: something to save
  // setGridCell takes zone, row, column: these put blue at (4, 5) and green at (5, 6), the corners
  // of the block dragged below.
  setGridCell(form->project, 0, 5, 4, 0x0000FF);
  setGridCell(form->project, 0, 6, 5, 0x00FF00);
  dragCells({4, 5}, {5, 6});
  ASSERT_TRUE(gridHasKeyboard());
  // Ctrl+C copies the 2x2 block. The right-click that follows opens the menu whose action texts
  // are collected, and it sets (9, 10) as the paste anchor.
  keyAtFocus(Qt::Key_C, Qt::ControlModifier);
  QStringList texts;
  whenMenuOpens([&](QMenu& menu) {
    for (QAction* action : menu.actions()) texts << action->text();
  });
  clickCell(9, 10, Qt::RightButton);
  QTest::qWait(60);
  EXPECT_TRUE(texts.contains("复制\tCtrl+C")) << texts.join("|").toStdString();
  EXPECT_TRUE(texts.contains("粘贴\tCtrl+V"));
  EXPECT_TRUE(texts.contains("删除选中\tCtrl+X, Del"));
  // Paste puts the block's top-left at the anchor, so (4, 5) lands at (9, 10) and (5, 6) at (10,
  // 11).
  keyAtFocus(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(at(9, 10), 0x0000FF);
  EXPECT_EQ(at(10, 11), 0x00FF00);

  dragCells({4, 5}, {5, 6});
  // Delete clears the reselected block at its source; the pasted copy stays.
  keyAtFocus(Qt::Key_Delete);
  EXPECT_EQ(at(4, 5), 0);
  EXPECT_EQ(at(5, 6), 0);

  // Ctrl+S saves all zones even from a text box, which keeps its own Ctrl+C.
  auto* loops = widget<QLineEdit>(form->Edit6);
  loops->setFocus();
  dialogs.queueSaveFile(std::nullopt);
  // The queued empty answer cancels the save dialog; the test only counts that the dialog opened
  // once.
  QTest::keyClick(loops, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.shownOf(ScriptedDialogHost::Kind::SaveDialog).size(), 1u);
  QTest::keyClick(loops, Qt::Key_Delete);
  EXPECT_EQ(at(9, 10), 0x0000FF) << "Delete in a text box is the box's";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtWindowUse, ButtonsWithoutACaptionHaveTooltips) {
  EXPECT_EQ(widget(form->BitBtn2)->toolTip(), "刷新串口列表");
  // Each listed control must have a non-empty tooltip.
  for (const TControl* swatch : {static_cast<TControl*>(form->Shape4), static_cast<TControl*>(form->Edit5),
                                 static_cast<TControl*>(form->Edit11), static_cast<TControl*>(form->Edit15),
                                 static_cast<TControl*>(form->Edit16), static_cast<TControl*>(form->CheckBox4)})
    EXPECT_FALSE(widget(swatch)->toolTip().isEmpty()) << swatch->name();
}

}  // namespace
}  // namespace hl::test
