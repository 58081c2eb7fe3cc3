// The read-out under the pointer in the real window: inside the window and
// wide enough for its whole text, at either edge of the grid.
#include <QLabel>
#include <QWheelEvent>
#include <set>

#include "editor/captions.h"
#include "editor/grid_map.h"

#include "main_window_fixture.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

// Drives the real GridView of the main window. readoutAt computes, from the project itself, the
// text expected for whatever cell is now under a point, and the tests compare the label with it.
class QtCellReadoutTest : public QtMainWindowFixture {
 protected:
  // A single-colour zone: the read-out also names the cell's level.
  void beforeShowing() override { form->ComboBox6->userSelect(10); }

  // The Qt widget shown for StringGrid1; its viewport receives the mouse and wheel events.
  qt::GridView& view() { return *dynamic_cast<qt::GridView*>(frontEnd->widgetOf(form->StringGrid1)); }
  QLabel& readout() { return *widget<QLabel>(form->cxLabel3); }
  QPoint centreOf(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // processEvents lets the move reach the view and update the label before the test reads it.
  void hover(int column, int row) {
    QTest::mouseMove(view().viewport(), centreOf(column, row));
    QCoreApplication::processEvents();
  }
  // One notch of the wheel at p, turned as angle says; the pointer stays.
  void turnWheel(QPoint p, QPoint angle) {
    QWidget* viewport = view().viewport();
    // The same point is given in local and global form with no pixel delta, so the view sees the
    // pointer where hover left it.
    QWheelEvent wheel(p, viewport->mapToGlobal(p), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCoreApplication::processEvents();
  }
  // What the read-out says of the cell at p in the current zone.
  std::string readoutAt(QPoint p) {
    // The point is mapped to a cell at the time of the call, so after a scroll the expected text
    // names the new cell under the unmoved pointer.
    const TPoint cell = form->StringGrid1->mouseToCell(p.x(), p.y());
    const int zone = form->editor.zone;
    return cellReadout(cell.x, cell.y, form->project.isSingleColourZone(zone), gridCell(form->project, zone, cell.y, cell.x));
  }
};

TEST_F(QtCellReadoutTest, StaysInsideTheWindowAndShowsItsWholeText) {
  // Row 3, column 2 of zone 0 is set to 255, so the hover at column 2 reads a non-zero level.
  setGridCell(form->project, 0, 3, 2, 255);
  // The column 20 pixels in from the viewport's right edge is the right-edge case, and it must lie
  // beyond column 3 to differ from the other two.
  const int lastVisible = form->StringGrid1->mouseToCell(view().viewport()->width() - 20, 60).x;
  ASSERT_GT(lastVisible, 3);
  for (const int column : {2, 3, lastVisible}) {
    SCOPED_TRACE("column " + std::to_string(column));
    hover(column, 3);
    QLabel& label = readout();
    ASSERT_TRUE(label.isVisible());
    // The label's rectangle in window coordinates; both of its edges must lie within the window.
    const QRect placed(label.mapTo(&window(), QPoint(0, 0)), label.size());
    EXPECT_GE(placed.left(), 0);
    EXPECT_LE(placed.right(), window().width());
    // The text's pixel width must fit the label's width, so none of it is cut off.
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << label.text().toStdString();
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtCellReadoutTest, TheLastFrameIsDescribedWhole) {
  form->ComboBox6->userSelect(0);
  // Together with item 0 of ComboBox6, which undoes the choice made in beforeShowing, this gives
  // more than 10000 frames, so the frame number is long.
  form->ComboBox4->userSelect(0);  // one lamp: the most frames
  // Scrolling to the largest left column brings the last frames into view.
  form->StringGrid1->setLeftCol(form->StringGrid1->maxLeftCol());
  QCoreApplication::processEvents();
  const int lastFrame = form->StringGrid1->mouseToCell(view().viewport()->width() - 20, 60).x;
  ASSERT_GT(lastFrame, 10000);
  hover(lastFrame, 3);
  QLabel& label = readout();
  ASSERT_TRUE(label.isVisible());
  // The text must include the column less one, so the frame number shown for lastFrame is
  // lastFrame - 1.
  EXPECT_NE(label.text().indexOf(QString::number(lastFrame - 1)), -1) << "the frame number is in the text";
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << label.text().toStdString();
  EXPECT_LE(label.mapTo(&window(), QPoint(label.width(), 0)).x(), window().width());
}

TEST_F(QtCellReadoutTest, FollowsThePointerAfterTheWheelScrollsTheGrid) {
  const QPoint pointer = centreOf(5, 3);
  hover(5, 3);
  const std::string before = readout().text().toStdString();
  ASSERT_EQ(before, readoutAt(pointer));
  struct Case {
    std::string turn;
    QPoint angle;
  };
  // An angle of -120 is one notch towards later frames: two notches on, then one back.
  const Case cases[] = {{"on: later frames", {-120, 0}}, {"further on", {-120, 0}}, {"back", {120, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    // Recorded before each turn so the check can prove the grid moved; without a scroll, the
    // comparison would pass on the old cell.
    const int leftCol = form->StringGrid1->leftCol(), topRow = form->StringGrid1->topRow();
    turnWheel(pointer, c.angle);
    ASSERT_TRUE(form->StringGrid1->leftCol() != leftCol || form->StringGrid1->topRow() != topRow) << "it scrolled";
    EXPECT_TRUE(readout().isVisible());
    // The pointer never moves, so the label must be recomputed for the cell that scrolled under
    // it.
    EXPECT_EQ(readout().text().toStdString(), readoutAt(pointer));
  }
  // Two notches on and one back leave the grid a notch from where it started, so the cell under
  // the pointer differs.
  EXPECT_NE(readout().text().toStdString(), before) << "the cell under the pointer changed";
  EXPECT_EQ(errorBoxes(), 0u);
}

class QtCellReadoutTallGrid : public QtCellReadoutTest {
 protected:
  void beforeShowing() override { form->ComboBox4->userSelect(99); }  // 100 lamps: more rows than the view holds
  // Keys go to the GridView, which scrolls the grid on keyboard movement.
  void press(Qt::Key key) {
    QTest::keyClick(&view(), key);
    QCoreApplication::processEvents();
  }
};

TEST_F(QtCellReadoutTallGrid, FollowsThePointerAfterKeysScrollTheGrid) {
  const QPoint pointer = centreOf(5, 4);
  hover(5, 4);
  ASSERT_EQ(readout().text().toStdString(), readoutAt(pointer));
  // Row 6, column 7 of the current zone gets 200, so that at least one cell scrolled under the
  // pointer reads differently.
  setGridCell(form->project, form->editor.zone, 6, 7, 200);  // a cell that scrolls under the pointer
  const struct {
    Qt::Key key;
    const char* what;
  } keys[] = {{Qt::Key_Right, "a frame on"}, {Qt::Key_Down, "a lamp down"}, {Qt::Key_PageDown, "a page down"},
              {Qt::Key_PageUp, "a page up"},  {Qt::Key_Up, "a lamp up"},     {Qt::Key_End, "the last frames"},
              {Qt::Key_Home, "the first frames"}, {Qt::Key_Right, "a frame on again"}, {Qt::Key_Left, "a frame back"}};
  // Collects the distinct texts shown over the nine key presses; at least five must differ.
  std::set<std::string> shown;
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    const int leftCol = form->StringGrid1->leftCol(), topRow = form->StringGrid1->topRow();
    press(k.key);
    // Each key in the list must move leftCol or topRow from where the previous key left the grid;
    // for example, Home follows End.
    ASSERT_TRUE(form->StringGrid1->leftCol() != leftCol || form->StringGrid1->topRow() != topRow) << "it scrolled";
    EXPECT_TRUE(readout().isVisible());
    EXPECT_EQ(readout().text().toStdString(), readoutAt(pointer));
    shown.insert(readout().text().toStdString());
  }
  EXPECT_GE(shown.size(), 5u) << "the cell under the pointer changed with the scrolls";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtCellReadoutTallGrid, AScrollAfterThePointerLeftShowsNothingNew) {
  hover(5, 4);
  // A Leave event tells the viewport the pointer has gone without moving it, so a later scroll
  // must not update the label from the last position.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view().viewport(), &leave);
  QCoreApplication::processEvents();
  const std::string afterLeaving = readout().text().toStdString();
  press(Qt::Key_End);
  EXPECT_EQ(readout().text().toStdString(), afterLeaving) << "no pointer over the grid, nothing to follow";
}

class QtReadoutAtStartUp : public QtMainWindowFixture {};

// The label is empty before any hover, and it must stay empty after a move to 30 pixels above the
// grid that is still inside the window.
TEST_F(QtReadoutAtStartUp, IsEmptyUntilThePointerIsOverTheGrid) {
  auto* label = widget<QLabel>(form->cxLabel3);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "");
  QWidget* grid = frontEnd->widgetOf(form->StringGrid1);
  QTest::mouseMove(&window(), grid->mapTo(&window(), QPoint(grid->width() / 2, -30)));  // above the grid
  QCoreApplication::processEvents();
  EXPECT_EQ(label->text().toStdString(), "");
}

}  // namespace
}  // namespace hl::test
