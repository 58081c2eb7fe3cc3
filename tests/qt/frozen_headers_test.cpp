// The grid's header rows (frame numbers, time value, time unit) stay at the
// top while the lamps scroll under them, and the channel column stays at the
// left while the frames scroll: painted there and answering clicks there.
// Scrolling goes through real wheel, key and scroll-bar events.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "editor/captions.h"
#include "editor/grid_map.h"
#include "editor/grid_mouse.h"
#include "main_window_fixture.h"
#include "qt/colours.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

class QtFrozenHeaders : public QtMainWindowFixture {
 protected:
  void beforeShowing() override {
    form->ComboBox4->userSelect(99);  // 100 lamps: far more rows than the view holds
  }
  void SetUp() override {
    QtMainWindowFixture::SetUp();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    ASSERT_GT(grid().rowCount(), 100);
  }

  TStringGrid& grid() { return *form->StringGrid1; }
  qt::GridView& view() { return *widget<qt::GridView>(form->StringGrid1); }
  QWidget* cells() { return view().viewport(); }
  QPoint centre(int column, int row) {
    const TRect r = grid().cellRect(column, row);
    EXPECT_NE(r, TRect{}) << "cell " << column << "," << row << " is in view";
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // One notch of the wheel over the cells; with Shift it scrolls the frames.
  void wheelNotch(Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at(cells()->width() / 2, cells()->height() / 2);
    QWheelEvent event(at, cells()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(cells(), &event);
    QCoreApplication::processEvents();
  }
  void keyOnGrid(Qt::Key key) {
    QTest::keyClick(&view(), key);
    QCoreApplication::processEvents();
  }
  // A click on the scroll bar's track just before its far end: a page on.
  static void pageOnByTrack(QScrollBar& bar) {
    const QPoint nearEnd = bar.orientation() == Qt::Vertical ? QPoint(bar.width() / 2, bar.height() - bar.width() - 3)
                                                             : QPoint(bar.width() - bar.height() - 3, bar.height() / 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, nearEnd);
    QCoreApplication::processEvents();
  }
  void clickCell(int column, int row) {
    QTest::mouseClick(cells(), Qt::LeftButton, {}, centre(column, row));
    QCoreApplication::processEvents();
  }
  static void keyAtFocus(Qt::Key key) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    QCoreApplication::processEvents();
  }
  // Whether most of a cell, as the view paints it now, has the colour: the
  // rest is its text.
  bool paintedMostly(int column, int row, TColor colour) {
    QCoreApplication::processEvents();
    const QImage image = cells()->grab().toImage();
    const TRect r = grid().cellRect(column, row);
    int matching = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y) matching += image.pixelColor(x, y) == qt::toQColor(colour);
    return r != TRect{} && matching * 2 > r.width() * r.height();
  }
  // The header rows above a frame column and the channel caption of a lamp row.
  void expectHeadersPainted(int frameColumn, int lampRow) {
    EXPECT_TRUE(paintedMostly(frameColumn, 0, clInactiveCaption)) << "frame number row";
    EXPECT_TRUE(paintedMostly(frameColumn, 1, clGreen)) << "time value row";
    EXPECT_TRUE(paintedMostly(frameColumn, 2, clGreen)) << "time unit row";
    EXPECT_TRUE(paintedMostly(0, lampRow, clSilver)) << "channel caption";
  }
};

TEST_F(QtFrozenHeaders, TheHeaderRowsStayAtTheTopWhileTheLampsScrollDown) {
  view().setFocus();
  wheelNotch();
  keyOnGrid(Qt::Key_PageDown);
  pageOnByTrack(*view().verticalScrollBar());
  const int top = grid().topRow();
  ASSERT_GT(top, 3 + 30) << "the lamps scrolled down by several screens";

  // Right under the header rows now: the first lamp row in view.
  EXPECT_EQ(grid().mouseToCell(centre(5, top).x(), centre(5, top).y()), (TPoint{5, top}));
  EXPECT_EQ(grid().cellRect(5, 0).top, 0);
  EXPECT_EQ(grid().cellRect(5, top).top, grid().cellRect(5, 2).bottom + 1);
  expectHeadersPainted(5, top);
}

TEST_F(QtFrozenHeaders, AfterScrollingDownATimeRowClickOpensTheListsOfThatFrame) {
  setGridFrameTime(form->project, 0, 6, 250, TimeUnit::Milliseconds);
  view().setFocus();
  for (int notch = 0; notch < 10; ++notch) wheelNotch();
  ASSERT_GT(grid().topRow(), 20);

  clickCell(6, 1);
  auto* values = widget<QComboBox>(form->TimeComb2);
  ASSERT_TRUE(values->view()->isVisible()) << "the hold-time list opened";
  EXPECT_EQ(form->TimeComb2->items(), timeValueList(form->project, 0, 6).items) << "the list of frame 5";
  EXPECT_LE(std::abs(values->mapToGlobal(QPoint(0, 0)).y() - cells()->mapToGlobal(centre(6, 1)).y()), 15)
      << "over the time row, not over a lamp";
  keyAtFocus(Qt::Key_Home);
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridFrameTime(form->project, 0, 6).value, std::stoi(form->TimeComb2->items().front()));

  clickCell(7, 2);
  ASSERT_TRUE(widget<QComboBox>(form->TimeComb)->view()->isVisible()) << "the unit list opened";
  keyAtFocus(Qt::Key_End);  // "min"
  keyAtFocus(Qt::Key_Return);
  EXPECT_EQ(gridFrameTime(form->project, 0, 7).unit, TimeUnit::Minutes);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtFrozenHeaders, TheChannelColumnStaysAtTheLeftWhileTheFramesScrollRight) {
  view().setFocus();
  wheelNotch(Qt::ShiftModifier);
  keyOnGrid(Qt::Key_Right);
  pageOnByTrack(*view().horizontalScrollBar());
  keyOnGrid(Qt::Key_Down);
  const int left = grid().leftCol();
  const int top = grid().topRow();
  ASSERT_GT(left, 2 + 40) << "the frames scrolled right by more than a screen";
  ASSERT_GT(top, 3);

  EXPECT_EQ(grid().cellRect(0, top).left, 0) << "captions at the left edge";
  EXPECT_EQ(grid().mouseToCell(centre(0, top).x(), centre(0, top).y()), (TPoint{0, top}));
  EXPECT_EQ(grid().cellRect(left, top).left, grid().cellRect(1, top).right + 1) << "the frames start after the strip";
  expectHeadersPainted(left, top);

  // Right of the strip the pointer finds the first frame and lamp in view;
  // over the caption it finds the caption, which describes no cell.
  auto* readout = widget<QLabel>(form->cxLabel3);
  QTest::mouseMove(cells(), centre(left, top));
  QCoreApplication::processEvents();
  ASSERT_TRUE(readout->isVisible());
  EXPECT_EQ(readout->text().toStdString(), cellReadout(left, top, false, 0));
  QTest::mouseMove(cells(), centre(0, top));
  QCoreApplication::processEvents();
  EXPECT_FALSE(readout->isVisible());

  setGridFrameTime(form->project, 0, left, 3, TimeUnit::Seconds);
  clickCell(left, 1);
  ASSERT_TRUE(widget<QComboBox>(form->TimeComb2)->view()->isVisible());
  EXPECT_EQ(form->TimeComb2->items(), timeValueList(form->project, 0, left).items);
  keyAtFocus(Qt::Key_Escape);
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
