// "效果…" through the real window and the real effect dialog: a block
// dragged on the grid, the effect chosen from the list with the mouse, a
// colour typed, the playing strip showing it at once, OK baking the block,
// and Ctrl+Z on the grid restoring it.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "editor/grid_map.h"
#include "effects/effect.h"
#include "menu_choice.h"
#include "qt/effect_dialog.h"
#include "qt/grid_view.h"
#include "real_dialogs_window_fixture.h"
#include "support/shipped_language_ini.h"

namespace hl::test {
namespace {

class QtEffectDialog : public QtRealDialogsWindow {
 protected:
  void beforeCreating() override { exeDir.write("Language.ini", shippedLanguageIni()); }
  void beforeShowing() override { form->ComboBox4->userSelect(7); }  // 8 lamps

  QWidget* cells() { return static_cast<qt::GridView*>(widget(form->StringGrid1))->viewport(); }
  QPoint centre(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Drags over the block of grid cells; the menu that opens at the release
  // is answered with "效果…", and act runs on the dialog once it is up.
  void onBlock(QPoint from, QPoint to, const std::function<void(qt::EffectDialog&)>& act) {
    bool acted = false;
    // Looks for the dialog without waiting in place: it opens inside the
    // menu's choice, in an event loop of its own.
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* dialog = dynamic_cast<qt::EffectDialog*>(QApplication::activeModalWidget());
      if (!dialog || acted) return;
      acted = true;
      look.stop();
      act(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    look.start();
    QTest::mousePress(cells(), Qt::LeftButton, {}, centre(from.x(), from.y()));
    QTest::mouseMove(cells(), centre(to.x(), to.y()));
    chooseFromTheMenuAboutToOpen(QString::fromStdString(form->Effects1->caption()));
    QTest::mouseRelease(cells(), Qt::LeftButton, {}, centre(to.x(), to.y()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return acted; })) << "the effect dialog did not open";
  }
  template <class W>
  static W* child(qt::EffectDialog& dialog, const char* name) {
    W* found = dialog.findChild<W*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static EffectStripPicture stripOf(qt::EffectDialog& dialog) {
    QCoreApplication::processEvents();
    return child<qt::EffectStripView>(dialog, "strip")->picture();
  }
  CellColor at(int column, int row) { return gridCell(form->project, form->editor.zone, row, column); }
};

TEST_F(QtEffectDialog, ATypedColourShowsInThePlayingStripAndOkThenCtrlZRestoresTheBlock) {
  setGridCell(form->project, 0, 4, 3, 0x123456);
  onBlock({2, 3}, {9, 6}, [&](qt::EffectDialog& dialog) {
    auto* list = child<QListWidget>(dialog, "effects");
    const auto chase = static_cast<int>(fx::findEffect("chase") - fx::effectCatalogue().data());
    ASSERT_EQ(list->count(), 13);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(chase)).center());
    ASSERT_EQ(list->currentRow(), chase);
    // A chase of one lamp (10 % of four, at least one) a pass a second, on
    // frames of a second: its head is on the first lamp at every frame start.
    const EffectStripPicture red = stripOf(dialog);
    ASSERT_EQ(red.width, 4);
    EXPECT_EQ(red.pixels[0], 0x0000FF);
    auto* colours = child<QLineEdit>(dialog, "chase.colours");
    QTest::mouseClick(colours, Qt::LeftButton);
    QTest::keyClick(colours, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(colours, "00FF00");
    const EffectStripPicture green = stripOf(dialog);
    EXPECT_EQ(green.pixels[0], 0x00FF00) << "the strip shows the typed colour at once";
    EXPECT_TRUE(child<QLabel>(dialog, "problem")->text().isEmpty());
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  for (int column = 2; column <= 9; ++column) EXPECT_EQ(at(column, 3), 0x00FF00) << column;
  EXPECT_EQ(at(3, 4), 0);
  QTest::keyClick(cells(), Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(at(3, 4), 0x123456);
  EXPECT_EQ(at(2, 3), 0);
}

TEST_F(QtEffectDialog, AColourThatIsNoneIsSaidAndKeepsOkDisabled) {
  onBlock({2, 3}, {4, 4}, [&](qt::EffectDialog& dialog) {
    child<QListWidget>(dialog, "effects")->setFocus();
    auto* colours = child<QLineEdit>(dialog, "wash.colours");
    QTest::mouseClick(colours, Qt::LeftButton);
    QTest::keyClick(colours, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(colours, "FF00,GG");
    EXPECT_TRUE(child<QLabel>(dialog, "problem")->text().contains("FF00,GG"));
    QPushButton* ok = child<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not accept either";
  });
  EXPECT_FALSE(form->history.canUndo()) << "nothing was baked";
}

}  // namespace
}  // namespace hl::test
