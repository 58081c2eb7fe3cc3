// Undo and redo with the keys paint again what the step changed, as the
// edit did: a one-cell edit undone or redone paints that cell, and an undo
// of another zone brings that zone on show and paints the whole view.
#include <QImage>
#include <QTabBar>
#include <QScreen>

#include "editor/grid_map.h"
#include "main_window_fixture.h"
#include "paint_regions.h"
#include "qt/grid_view.h"

namespace hl::test {
namespace {

// Same set-up as the key test, but each step records which part of the viewport was repainted. It
// also compares what the screen really shows with a fresh full render, so a stale area left
// unpainted after undo or redo is caught.
class QtUndoPartialPaint : public QtMainWindowFixture {
 protected:
  void beforeShowing() override {
    form->ComboBox4->userSelect(19);  // 20 lamps
    form->editor.paintColour = 0x0000FF;
  }
  QWidget& viewport() { return *widget<qt::GridView>(form->StringGrid1)->viewport(); }
  QPoint centre(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Three rounds of processEvents let posted updates, the repaints they cause and any follow-up
  // events drain; a single round can leave a repaint still queued.
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Grabs the pixels the window system shows for the viewport's area. These lag behind the model
  // wherever a changed area was not repainted, unlike paintedWhole.
  QImage onScreen() {
    settle();
    const QPoint origin = viewport().mapTo(&window(), QPoint(0, 0));
    return window().screen()->grabWindow(window().winId(), origin.x(), origin.y(), viewport().width(),
                                         viewport().height()).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // Renders the whole viewport anew, giving what a complete repaint would show; equality with
  // onScreen means no stale pixels remain.
  QImage paintedWhole() { return viewport().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Runs act (real mouse or keys on the grid) and gives the region painted after it.
  template <class Act>
  QRegion watch(Act act) {
    // Settling first keeps earlier repaints out of the count. The filter is installed only around
    // act and the settle after it, so regions.painted holds just the paint events that act caused.
    settle();
    PaintRegions regions;
    viewport().installEventFilter(&regions);
    act();
    settle();
    viewport().removeEventFilter(&regions);
    return regions.painted;
  }
  QRegion click(int column, int row) {
    return watch([&] { QTest::mouseClick(&viewport(), Qt::LeftButton, {}, centre(column, row)); });
  }
  // Control is always held, so Key_Z is undo and Key_Y is redo.
  QRegion press(Qt::Key key) { return watch([&] { QTest::keyClick(&viewport(), key, Qt::ControlModifier); }); }
};

TEST_F(QtUndoPartialPaint, UndoAndRedoOfOneCellPaintWhatTheClickPainted) {
  // The screen before any painting is the picture the undo must bring back.
  const QImage blank = onScreen();
  const QRegion clicked = click(5, 6);
  ASSERT_EQ(gridCell(form->project, 0, 6, 5), 0x0000FF);
  ASSERT_FALSE(clicked.isEmpty());
  const QImage lit = onScreen();

  struct Step {
    Qt::Key key;
    CellColor cell;
    const QImage& screen;
  };
  // Undo must restore the cell to 0 and the blank picture; redo must restore 0x0000FF and the lit
  // picture. Each Step refers to images that live for the whole test.
  for (const Step& step : {Step{Qt::Key_Z, 0, blank}, Step{Qt::Key_Y, 0x0000FF, lit}}) {
    const QRegion painted = press(step.key);
    ASSERT_EQ(gridCell(form->project, 0, 6, 5), step.cell) << "key " << step.key;
    EXPECT_FALSE(painted.isEmpty()) << "key " << step.key;
    // The repaint for an undo or redo must fit inside the area the original click repainted, so a
    // one-cell step never repaints more than one cell's area.
    EXPECT_TRUE(clicked.boundingRect().contains(painted.boundingRect()))
        << "key " << step.key << " painted " << painted.boundingRect().width() << " x "
        << painted.boundingRect().height() << ", the click " << clicked.boundingRect().width() << " x "
        << clicked.boundingRect().height();
    const QImage screen = onScreen();
    EXPECT_EQ(screen.pixelColor(centre(5, 6)), step.screen.pixelColor(centre(5, 6))) << "key " << step.key;
    // Whole-image equality catches stale pixels anywhere in the viewport, not just at the checked
    // cell.
    EXPECT_TRUE(screen == paintedWhole()) << "key " << step.key;
  }
  EXPECT_EQ(form->editor.zone, 0);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtUndoPartialPaint, UndoOfAnotherZoneShowsItAndPaintsTheWholeView) {
  click(5, 6);
  ASSERT_EQ(gridCell(form->project, 0, 6, 5), 0x0000FF);
  auto* tabs = widget(form->TabControl1)->findChild<QTabBar*>();
  // Clicking the second tab makes zone 1 current, while the only undo step belongs to zone 0.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  ASSERT_EQ(form->editor.zone, 1);

  // Undoing an edit in another zone has to switch back to that zone, which changes every cell on
  // show.
  const QRegion painted = press(Qt::Key_Z);

  EXPECT_EQ(gridCell(form->project, 0, 6, 5), 0);
  EXPECT_EQ(form->editor.zone, 0);
  EXPECT_EQ(form->TabControl1->tabIndex(), 0);
  // Because the zone changed, the painted region must cover the whole viewport rectangle, not just
  // the edited cell.
  EXPECT_TRUE(painted.contains(viewport().rect())) << "painted " << painted.boundingRect().width() << " x "
                                                   << painted.boundingRect().height();
  EXPECT_TRUE(onScreen() == paintedWhole());
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
