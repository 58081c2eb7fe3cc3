// The real pattern grid paints only what an edit changed: a click on a cell
// paints a small region around it, and what is on screen afterwards is what
// a paint of the whole view gives.
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>

#include "main_window_fixture.h"
#include "paint_regions.h"
#include "editor/grid_map.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

class QtGridPartialPaint : public QtMainWindowFixture {
 protected:
  void beforeShowing() override { form->ComboBox4->userSelect(19); }  // 20 lamps

  QWidget& viewport() { return *widget<qt::GridView>(form->StringGrid1)->viewport(); }
  QPoint centre(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Lets every pending paint reach the screen.
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // The grid as it is on screen, painted piece by piece.
  QImage onScreen() {
    settle();
    const QPoint origin = viewport().mapTo(&window(), QPoint(0, 0));
    return window().screen()->grabWindow(window().winId(), origin.x(), origin.y(), viewport().width(),
                                         viewport().height()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The grid painted whole, now.
  QImage paintedWhole() { return viewport().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Clicks the cell with the real mouse and gives the region painted after it.
  QRegion clickAndWatch(int column, int row) {
    settle();
    PaintRegions regions;
    viewport().installEventFilter(&regions);
    QTest::mouseClick(&viewport(), Qt::LeftButton, {}, centre(column, row));
    settle();
    viewport().removeEventFilter(&regions);
    return regions.painted;
  }
  void expectPaintedNear(const QRegion& painted, int column, int row) {
    ASSERT_FALSE(painted.isEmpty()) << "the click painted nothing";
    const TRect cell = form->StringGrid1->cellRect(column, row);
    const int reach = form->StringGrid1->paintSpill() + 1;
    const QRect near(cell.left - reach, cell.top - reach, cell.width() + 2 * reach, cell.height() + 2 * reach);
    EXPECT_TRUE(near.contains(painted.boundingRect())) << "painted " << painted.boundingRect().width() << " x "
                                                       << painted.boundingRect().height();
  }
};

TEST_F(QtGridPartialPaint, AClickOnAColourCellPaintsAroundItOnly) {
  dialogs.queueColor(0x00FF00);
  const QColor before = onScreen().pixelColor(centre(5, 6));

  const QRegion painted = clickAndWatch(5, 6);

  ASSERT_EQ(gridCell(form->project, 0, 6, 5), 0x00FF00);
  expectPaintedNear(painted, 5, 6);
  const QImage screen = onScreen();
  EXPECT_NE(screen.pixelColor(centre(5, 6)), before);
  EXPECT_EQ(screen.pixelColor(centre(5, 6)), QColor(0, 255, 0));
  EXPECT_TRUE(screen == paintedWhole()) << "the screen shows what a whole paint shows";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtGridPartialPaint, ALevelClickedAwayAndBackPaintsAroundItOnly) {
  form->ComboBox6->userSelect(11);  // zone 1 holds brightness levels, three rows a lamp
  form->ComboBox4->userSelect(19);
  ASSERT_TRUE(form->project.isSingleColourZone(form->editor.zone));
  for (int column = 2; column < 12; ++column)
    for (int row = 3; row < 12; ++row) setGridCell(form->project, 0, row, column, (column * 37 + row * 11) % 256);
  form->StringGrid1->repaint();
  const QImage lit = onScreen();

  QRegion painted = clickAndWatch(6, 7);  // picks the level up: the cell empties
  ASSERT_EQ(gridCell(form->project, 0, 7, 6), 0);
  expectPaintedNear(painted, 6, 7);
  EXPECT_TRUE(onScreen() == paintedWhole());
  EXPECT_FALSE(onScreen() == lit);

  form->HYEdit->hide();
  painted = clickAndWatch(6, 7);  // the picked level goes back
  ASSERT_EQ(gridCell(form->project, 0, 7, 6), (6 * 37 + 7 * 11) % 256);
  expectPaintedNear(painted, 6, 7);
  form->HYEdit->hide();  // the level editor opened over the cell
  EXPECT_TRUE(onScreen() == lit) << "the number is back, pixel for pixel";
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
