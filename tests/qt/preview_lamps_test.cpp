// The preview through the real window: the lamps in Panel1 are painted in
// the colours of the frame on show, where the layout places them; the wheel
// and the + and - keys zoom, a drag moves them, and the picture chosen from
// the field's menu shows behind them.
#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include "main_window_fixture.h"
#include "menu_choice.h"
#include "qt/pictures/picture_reader.h"

namespace hl::test {
namespace {

constexpr CellColor kRed = 0x0000FF;
constexpr CellColor kGreen = 0x00FF00;

class QtPreviewTest : public QtMainWindowFixture {
 protected:
  void beforeShowing() override { form->readPicture = qt::readPictureFile; }
  // Lamps of zone 1, each frame held 50 ms.
  void lamps(int count) { form->ComboBox4->userSelect(count - 1); }
  void light(int lamp, int frame, CellColor colour) {
    form->project.setCell(0, lamp, frame, colour);
    form->project.setFrameTime(0, frame, 50, TimeUnit::Milliseconds);
  }
  void useLayout(const LayoutPlan& plan) {
    LayoutResult built = buildLayout(plan);
    ASSERT_TRUE(built.ok()) << built.problem;
    form->useLampLayout(std::move(built.layout));
  }
  void play() {
    QTest::mouseClick(widget(form->BitBtn1), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field() && field()->isVisible() && field()->height() > 100; }));
  }
  QWidget* field() { return widget(form->PaintBoxLamps); }
  // The middle of lamp j, in the field widget's pixels.
  QPoint middleOf(int lamp) {
    const TRect r = form->previewLampRect(lamp).value();
    return {(r.left + r.right) / 2 - form->PaintBoxLamps->left(), (r.top + r.bottom) / 2 - form->PaintBoxLamps->top()};
  }
  QColor painted(QPoint at) { return field()->grab().toImage().pixelColor(at); }
  bool becomes(QPoint at, const QColor& colour) {
    return QTest::qWaitFor([&] { return painted(at) == colour; }, 5000);
  }
  void turnWheel(QPoint at, int notches) {
    QWheelEvent wheel(at, field()->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(field(), &wheel);
  }
  void movePointer(QPoint to, Qt::MouseButtons held) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), field()->mapToGlobal(QPointF(to)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(field(), &move);
  }
  // Right-clicks the field and chooses the menu item whose caption starts so.
  void chooseFromFieldMenu(const QString& caption) { chooseFromFieldMenu(QStringList{caption}); }
  void chooseFromFieldMenu(const QStringList& captions) {
    chooseFromTheMenuAboutToOpen(captions);
    QTest::mouseClick(field(), Qt::RightButton, {}, QPoint(3, 3));
    QTest::qWait(120);
  }
  TempDir files;
};

TEST_F(QtPreviewTest, LampColoursChangeAsTheClockAdvances) {
  lamps(2);
  light(0, 0, kRed);
  light(0, 1, kGreen);
  play();
  const QPoint lamp = middleOf(0);
  EXPECT_TRUE(becomes(lamp, QColor(255, 0, 0))) << painted(lamp).name().toStdString();
  EXPECT_TRUE(becomes(lamp, QColor(0, 255, 0))) << painted(lamp).name().toStdString();
  EXPECT_TRUE(becomes(lamp, QColor(255, 0, 0))) << "frame 1 again";
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtPreviewTest, AMatrixLampIsPaintedWhereTheLayoutPlacesItAndTheWheelZoomsAboutThePointer) {
  lamps(4);
  useLayout(MatrixPlan{2, 2, Corner::TopLeft, Wiring::Rows, true, 1});
  light(2, 0, kRed);  // lamp 3: bottom right, the serpentine's turn
  play();
  const TRect before = form->previewLampRect(2).value();
  const TRect first = form->previewLampRect(0).value();
  EXPECT_GT(before.left, first.left);
  EXPECT_GT(before.top, first.top);
  EXPECT_TRUE(becomes(middleOf(2), QColor(255, 0, 0))) << painted(middleOf(2)).name().toStdString();
  EXPECT_EQ(painted(middleOf(1)), QColor(0, 0, 0)) << "lamp 2 is dark, above lamp 3";

  const QPoint pointer = middleOf(2);
  turnWheel(pointer, 2);
  EXPECT_DOUBLE_EQ(form->previewView.zoom, kPreviewZoomStep * kPreviewZoomStep);
  const TRect after = form->previewLampRect(2).value();
  EXPECT_GT(after.width(), before.width());
  const QPoint pointerInPanel = pointer + QPoint(form->PaintBoxLamps->left(), form->PaintBoxLamps->top());
  EXPECT_TRUE(after.contains(pointerInPanel.x(), pointerInPanel.y())) << "the lamp under the pointer stays under it";
  EXPECT_TRUE(becomes(middleOf(2), QColor(255, 0, 0)));

  // The keys zoom while the pointer is over the lamps, and only then.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(field(), &leave);
  QTest::keyClick(&window(), Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(form->previewView.zoom, kPreviewZoomStep * kPreviewZoomStep) << "the pointer has left the lamps";
  movePointer(pointer, Qt::NoButton);
  QTest::keyClick(&window(), Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(form->previewView.zoom, kPreviewZoomStep);
  QTest::keyClick(&window(), Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(form->previewView.zoom, kPreviewZoomStep * kPreviewZoomStep);

  // A drag with the left button moves the lamps with the pointer.
  const TRect dragged = form->previewLampRect(2).value();
  QTest::mousePress(field(), Qt::LeftButton, {}, QPoint(40, 40));
  movePointer(QPoint(70, 50), Qt::LeftButton);
  QTest::mouseRelease(field(), Qt::LeftButton, {}, QPoint(70, 50));
  EXPECT_EQ(form->previewLampRect(2)->left, dragged.left + 30);
  EXPECT_EQ(form->previewLampRect(2)->top, dragged.top + 10);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtPreviewTest, ThePictureChosenFromTheFieldsMenuShowsBehindTheLampsAtItsOpacity) {
  lamps(2);
  // Lamp 1 and lamp 2 with an empty spot between them, where the picture shows.
  useLayout(CustomPlan{2, CustomGrid{3, 1, {1, 0, 2}}});
  light(0, 0, kGreen);
  play();
  QImage blue(30, 10, QImage::Format_RGB32);
  blue.fill(QColor(0, 0, 255));
  const std::string path = files.file("installation.png");
  ASSERT_TRUE(blue.save(QString::fromStdString(path)));

  const TRect left = form->previewLampRect(0).value(), right = form->previewLampRect(1).value();
  const QPoint gap((left.right + right.left) / 2 - form->PaintBoxLamps->left(), middleOf(0).y());
  EXPECT_EQ(painted(gap), QColor(0, 0, 0)) << "no picture yet";
  dialogs.queueOpenFile(path);
  chooseFromFieldMenu("背景图片");
  chooseFromFieldMenu({"背景不透明度", "100%"});
  EXPECT_TRUE(becomes(gap, QColor(0, 0, 255))) << painted(gap).name().toStdString();
  EXPECT_TRUE(becomes(middleOf(0), QColor(0, 255, 0))) << "the lamps are drawn over the picture";

  chooseFromFieldMenu({"背景不透明度", "50%"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(painted(gap).blue() - 128) <= 2; }, 5000))
      << painted(gap).name().toStdString();
  chooseFromFieldMenu("去掉背景图片");
  EXPECT_TRUE(becomes(gap, QColor(0, 0, 0)));
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtPreviewTest, TheBoostBrightensDimLamps) {
  lamps(1);
  light(0, 0, 0x102030);  // dim: red 0x30, green 0x20, blue 0x10
  play();
  EXPECT_TRUE(becomes(middleOf(0), QColor(0x30, 0x20, 0x10)));
  chooseFromFieldMenu({"亮度提升", "×4"});
  EXPECT_TRUE(becomes(middleOf(0), QColor(0xC0, 0x80, 0x40))) << painted(middleOf(0)).name().toStdString();
  EXPECT_EQ(form->project.cell(0, 0, 0), 0x102030) << "the pattern itself is untouched";
}

}  // namespace
}  // namespace hl::test
