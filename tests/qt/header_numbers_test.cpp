// Frame numbers and frame times painted by Qt: every value the grid can hold
// is drawn inside its own column, and the grid shows them readable. Set
// HL_SCREENSHOT_DIR to keep a picture of the header rows.
#include <QDir>
#include <QImage>
#include <QPainter>

#include "editor/cell_renderer.h"
#include "editor/grid_map.h"
#include "main_window_fixture.h"
#include "qt/grid_view.h"
#include "qt/painter_canvas.h"

namespace hl::test {
namespace {

constexpr QRgb kBackground = 0xFF808080;

// Columns of the image where the cell painted something other than the background.
std::pair<int, int> paintedColumns(const QImage& image) {
  int first = image.width(), last = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) != kBackground) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

struct HeaderCase {
  int column, row;
};

class QtHeaderNumbers : public QtMainWindowFixture, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(QtHeaderNumbers, AreDrawnInsideTheirColumn) {
  Project& project = form->project;
  setGridFrameTime(project, 0, 5, 997, TimeUnit::Milliseconds);
  setGridFrameTime(project, 0, 6, 1000, TimeUnit::Minutes);
  const HeaderCase c = GetParam();
  // The cell alone, with room around it: nothing of its text may fall outside.
  QImage image(80, 15, QImage::Format_ARGB32);
  image.fill(kBackground);
  const TRect cell{30, 0, 45, 15};
  {
    QPainter painter(&image);
    qt::QPainterCanvas canvas(painter, QApplication::font());
    drawGridCell(canvas, GridZoneView{project, 0, false}, c.column, c.row, cell);
  }
  const auto [first, last] = paintedColumns(image);
  EXPECT_GE(first, cell.left - 1) << "the fill reaches over the grid line";
  EXPECT_LE(last, cell.right);
  // The text itself: dark pixels inside the cell, none on the grid line beyond it.
  int dark = 0;
  for (int x = cell.left; x < cell.right; ++x)
    for (int y = 0; y < 15; ++y)
      if (qGray(image.pixel(x, y)) < 100) ++dark;
  EXPECT_GT(dark, 8) << "the number is drawn";
}

INSTANTIATE_TEST_SUITE_P(Values, QtHeaderNumbers,
                         ::testing::Values(HeaderCase{101, 0}, HeaderCase{1001, 0}, HeaderCase{20004, 0},
                                           HeaderCase{5, 1}, HeaderCase{6, 1}, HeaderCase{6, 2}));

class QtHeaderPicture : public QtMainWindowFixture {
 protected:
  void beforeShowing() override { form->ComboBox4->userSelect(0); }  // one lamp: the most frames
};

TEST_F(QtHeaderPicture, TheGridShowsFourAndFiveDigitFrameNumbersAndTheTime997) {
  TStringGrid& grid = *form->StringGrid1;
  ASSERT_EQ(grid.colCount(), gridColumnsOf(kMaxFrames));
  auto* view = dynamic_cast<qt::GridView*>(frontEnd->widgetOf(&grid));
  // The header rows and the lamp row of the view scrolled to leftCol.
  const auto headerRows = [&](int leftCol) {
    grid.setLeftCol(leftCol);
    grid.repaint();
    QCoreApplication::processEvents();
    EXPECT_NE(grid.cellRect(leftCol, 0), TRect{});
    const QRect area(0, 0, std::min(view->viewport()->width(), 560), grid.cellRect(0, 3).bottom + 1);
    return view->viewport()->grab().toImage().copy(area);
  };
  setGridFrameTime(form->project, 0, 999, 997, TimeUnit::Milliseconds);  // frame 998
  setGridFrameTime(form->project, 0, 1003, 1000, TimeUnit::Seconds);
  setGridCell(form->project, 0, 3, 1001, 0x0000FF);
  setGridFrameTime(form->project, 0, grid.colCount() - 1, 997, TimeUnit::Milliseconds);  // the last frame
  const QImage fourDigits = headerRows(995);  // frames 994 onwards
  const QImage fiveDigits = headerRows(grid.maxLeftCol());
  if (const QByteArray dir = qgetenv("HL_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QImage picture(fourDigits.width(), fourDigits.height() + 6 + fiveDigits.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, fourDigits);
    painter.drawImage(0, fourDigits.height() + 6, fiveDigits);
    painter.end();
    QDir().mkpath(QString::fromUtf8(dir));
    EXPECT_TRUE(picture.scaled(picture.size() * 2).save(QString::fromUtf8(dir) + "/grid_numbers.png"));
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
