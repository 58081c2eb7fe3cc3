// Undo and redo in the real window: cells painted with the mouse, then the
// keys pressed on the grid.
#include <QImage>

#include "main_window_fixture.h"
#include "editor/grid_map.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

// Fixture that sets a paint colour before the window is shown, so each left click on a cell paints
// that cell. The helpers drive the grid's viewport with real events and read back both the model
// and the pixels the grid paints.
class QtUndoKeysTest : public QtMainWindowFixture {
 protected:
  void beforeShowing() override {
    form->ComboBox4->userSelect(19);  // 20 lamps
    form->editor.paintColour = 0x0000FF;
  }
  // The grid widget is reached through the front end's map from the form control, and the cast
  // result is dereferenced unchecked, so the widget for StringGrid1 must be a GridView.
  qt::GridView& view() { return *dynamic_cast<qt::GridView*>(frontEnd->widgetOf(form->StringGrid1)); }
  // Centre of the model's cell rectangle in viewport coordinates: for example, left 40, right 60,
  // top 10 and bottom 30 give (50, 20).
  QPoint centre(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void clickCell(int column, int row) {
    QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, centre(column, row));
    QCoreApplication::processEvents();
  }
  void press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(view().viewport(), Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
  }
  QColor shown(int column, int row) {
    QCoreApplication::processEvents();
    // Events are drained first so that grab() renders the viewport as it would paint now, after
    // the undo or redo.
    return view().viewport()->grab().toImage().pixelColor(centre(column, row));
  }
  // Always reads zone 0, and gridCell takes the row before the column.
  CellColor cell(int column, int row) const { return gridCell(form->project, 0, row, column); }
};

TEST_F(QtUndoKeysTest, CtrlZUndoesPaintingAndCtrlYRedoesIt) {
  clickCell(5, 6);
  clickCell(7, 8);
  ASSERT_EQ(cell(5, 6), 0x0000FF);
  ASSERT_EQ(cell(7, 8), 0x0000FF);

  // Each Ctrl+Z reverts one click, newest first, so the cell at (7, 8) clears while (5, 6) keeps
  // its colour.
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cell(7, 8), 0) << "the last click first";
  EXPECT_EQ(cell(5, 6), 0x0000FF);
  EXPECT_EQ(shown(7, 8), QColor(0, 0, 0)) << "and the grid shows it";
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(cell(5, 6), 0);

  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(cell(5, 6), 0x0000FF);
  // The test expects the stored 0x0000FF to be shown on screen as QColor(255, 0, 0).
  EXPECT_EQ(shown(5, 6), QColor(255, 0, 0));
  // Ctrl+Shift+Z redoes just as Ctrl+Y does, bringing back the second click.
  press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(cell(7, 8), 0x0000FF);
  // Two undos followed by two redos empty the redo steps, which the test reads through N14's
  // enabled state.
  EXPECT_FALSE(form->N14->enabled()) << "nothing left to redo";
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
