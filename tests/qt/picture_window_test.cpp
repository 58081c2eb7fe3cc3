// Pictures through the real window: "导入图片" chosen from the grid's menu
// after a right click, and the "导出动画" button pressed with the mouse.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "main_window_fixture.h"
#include "menu_choice.h"
#include "editor/grid_map.h"
#include "qt/grid_view.h"
#include "qt/pictures/picture_reader.h"

namespace hl::test {
namespace {

class QtPictureWindow : public QtMainWindowFixture {
 protected:
  // Three lamps keep the grid small, and readPicture is pointed at the Qt reader so that the
  // window decodes real picture files.
  void beforeShowing() override {
    form->ComboBox4->userSelect(2);  // 3 lamps
    form->readPicture = qt::readPictureFile;
  }
  QWidget* cells() { return widget<qt::GridView>(form->StringGrid1)->viewport(); }
  // Middle pixel of a cell from its rectangle; for example, left 10, right 30, top 0 and bottom 20
  // give (20, 10).
  QPoint centre(int column, int row) {
    const TRect r = form->StringGrid1->cellRect(column, row);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // Right-clicks a cell and chooses the menu item with the caption.
  void chooseFromGridMenu(int column, int row, const QString& caption) {
    // The chooser must be armed before the click, because the click that opens the popup returns
    // only once the menu has closed.
    chooseFromTheMenuAboutToOpen(caption);
    QTest::mouseClick(cells(), Qt::RightButton, {}, centre(column, row));
    // Gives the chosen item's action time to run after the menu closes.
    QTest::qWait(120);
  }
  CellColor at(int column, int row) { return gridCell(form->project, form->editor.zone, row, column); }
  TempDir out;
};

TEST_F(QtPictureWindow, ThePictureChosenFromTheMenuLandsAtTheClickedCell) {
  // The answer to the open-file dialog is queued beforehand, so the import reads this fixture
  // without a real dialog.
  dialogs.queueOpenFile(std::string(HL_PICTURES_DIR) + "/still_3x2.png");
  chooseFromGridMenu(columnOfFrame(4), rowOfChannel(2), "导入图片");
  // Pixel columns become frames and rows become channels: the 3x2 picture's first pixel lands on
  // the clicked cell, and its last lands two frames right and one channel down.
  EXPECT_EQ(at(columnOfFrame(4), rowOfChannel(2)), 0x0000FF);
  EXPECT_EQ(at(columnOfFrame(6), rowOfChannel(3)), 0x204080);
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtPictureWindow, TheExportButtonWritesTheGif) {
  // Two cells lit in zone 0, on frames 1 and 2; the exported GIF is expected to hold exactly those
  // two frames.
  setGridCell(form->project, 0, rowOfChannel(1), columnOfFrame(1), 0x00FF00);
  setGridCell(form->project, 0, rowOfChannel(2), columnOfFrame(2), 0xFF0000);
  QWidget* button = widget(form->BitBtnGif);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  dialogs.queueSaveFile(out.file("shown.gif"));
  QTest::mouseClick(button, Qt::LeftButton);
  QCoreApplication::processEvents();
  const PictureRead read = qt::readPictureFile(out.file("shown.gif"));
  ASSERT_EQ(read.failure, PictureRead::Failure::None) << read.detail;
  EXPECT_EQ(read.picture.frames.size(), 2u);
}

}  // namespace
}  // namespace hl::test
