// The spreadsheet import box through the real widgets: the counts typed into
// its line edits and its button clicked bring a workbook's fills into the
// zone; the hourglass the import shows is the application's cursor.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_fixture.h"
#include "editor/grid_map.h"

namespace hl::test {
namespace {

class QtSpreadsheetImportTest : public QtMainWindowFixture {
 protected:
  void typeOver(TEdit* box, const QString& text) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

TEST_F(QtSpreadsheetImportTest, TypedCountsAndTheButtonImport) {
  form->EXCEL1->userClick();
  QTest::qWait(10);
  ASSERT_TRUE(widget(form->GroupBox11)->isVisibleTo(&window()));
  typeOver(form->Edit24, "2");
  typeOver(form->Edit25, "1");
  dialogs.queueOpenFile(std::string(HUELOOM_SPREADSHEETS_DIR) + "/standard_colours.xls");
  QTest::mouseClick(widget(form->BitBtn13), Qt::LeftButton);
  EXPECT_EQ(gridCell(form->project, 0, 3, 2), 0x0000FFu) << "A1 red";
  EXPECT_EQ(gridCell(form->project, 0, 3, 3), 0x00FFFFu) << "B1 yellow";
  EXPECT_EQ(gridCell(form->project, 0, 3, 4), 0u) << "C1 lies past the two frames read";
  EXPECT_FALSE(widget(form->GroupBox11)->isVisibleTo(&window()));
  EXPECT_EQ(errorBoxes(), 0u);
}

TEST_F(QtSpreadsheetImportTest, TheModelsHourglassIsTheApplicationsCursor) {
  app.setCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app.setCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace hl::test
