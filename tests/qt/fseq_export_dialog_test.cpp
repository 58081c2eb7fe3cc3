// "导出FSEQ" with the real save dialog: the user picks the 50 ms file type
// with the keyboard and types a name; the sequence written has that step.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "editor/grid_map.h"
#include "file_dialog_watch.h"
#include "real_dialogs_window_fixture.h"
#include "support/fseq_reader.h"

namespace hl::test {
namespace {

using QtFseqExport = QtRealDialogsWindow;

TEST_F(QtFseqExport, TheFileTypeChosenInTheSaveDialogSetsTheStep) {
  form->ComboBox4->userSelect(2);  // 3 lamps
  setGridCell(form->project, 0, rowOfChannel(1), columnOfFrame(1), 0x0000FF);
  setGridCell(form->project, 0, rowOfChannel(3), columnOfFrame(2), 0xFF0000);
  bool answered = false;
  QTimer poll;
  whenTheFileDialogOpens(poll, [&](QFileDialog& dialog) {
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (!types || !name) {
      dialog.reject();
      return;
    }
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);  // the second type: 50 ms steps
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "show");
    answered = types->currentText().startsWith("FSEQ, 50 ms");
    QTest::keyClick(name, Qt::Key_Return);
  });
  QTest::mouseClick(widget(form->BitBtnFseq), Qt::LeftButton);
  ASSERT_TRUE(answered);
  const Sequence s = readSequence(startDir.read("show.fseq"));
  EXPECT_EQ(s.step, 50);
  EXPECT_EQ(s.frames, 40u) << "two frames of 1000 ms in steps of 50";
  EXPECT_EQ(s.compression, 1);
  ASSERT_EQ(s.data.size(), 40u * 9u);
  EXPECT_EQ(s.frame(0), (Bytes{0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(s.frame(39), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0xFF}));
  EXPECT_EQ(form->Label13->caption(), "已导出FSEQ：40 帧，每帧 50 毫秒，9 通道");
}

}  // namespace
}  // namespace hl::test
