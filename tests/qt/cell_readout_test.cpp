// The read-out under the pointer in the real window: inside the window and
// wide enough for its whole text, at either edge of the grid.
#include <QLabel>

#include "main_window_fixture.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

class QtCellReadoutTest : public QtMainWindowFixture {
 protected:
  // A single-colour zone: the read-out also names the cell's level.
  void beforeShowing() override { form->ComboBox6->userSelect(10); }

  qt::GridView& view() { return *dynamic_cast<qt::GridView*>(frontEnd->widgetOf(form->StringGrid1)); }
  QLabel& readout() { return *widget<QLabel>(form->cxLabel3); }
  void hover(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    QTest::mouseMove(view().viewport(), QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    QCoreApplication::processEvents();
  }
};

TEST_F(QtCellReadoutTest, StaysInsideTheWindowAndShowsItsWholeText) {
  form->project.setCell(0, 3, 2, 255);
  const int lastVisible = form->StringGrid1->mouseToCell(view().viewport()->width() - 20, 60).x;
  ASSERT_GT(lastVisible, 3);
  for (const int column : {2, 3, lastVisible}) {
    SCOPED_TRACE("column " + std::to_string(column));
    hover(column, 3);
    QLabel& label = readout();
    ASSERT_TRUE(label.isVisible());
    const QRect placed(label.mapTo(&window(), QPoint(0, 0)), label.size());
    EXPECT_GE(placed.left(), 0);
    EXPECT_LE(placed.right(), window().width());
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << label.text().toStdString();
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtCellReadoutTest, TheLastFrameIsDescribedWhole) {
  form->ComboBox6->userSelect(0);
  form->ComboBox4->userSelect(0);  // one lamp: the most frames
  form->StringGrid1->setLeftCol(form->StringGrid1->maxLeftCol());
  QCoreApplication::processEvents();
  const int lastFrame = form->StringGrid1->mouseToCell(view().viewport()->width() - 20, 60).x;
  ASSERT_GT(lastFrame, 10000);
  hover(lastFrame, 3);
  QLabel& label = readout();
  ASSERT_TRUE(label.isVisible());
  EXPECT_NE(label.text().indexOf(QString::number(lastFrame - 1)), -1) << "the frame number is in the text";
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << label.text().toStdString();
  EXPECT_LE(label.mapTo(&window(), QPoint(label.width(), 0)).x(), window().width());
}

}  // namespace
}  // namespace hl::test
