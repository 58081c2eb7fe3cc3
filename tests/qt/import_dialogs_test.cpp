// The open dialogs of the frame-file and text-list imports, as the program
// shows them: a user who ctrl-clicks two files ends up with one chosen, and
// the import reads that one.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "editor/grid_map.h"
#include "real_dialogs_window_fixture.h"

namespace hl::test {
namespace {

using QtImportDialogs = QtRealDialogsWindow;

// Once the open dialog is up: ctrl-clicks each name in its file list, as a
// user choosing several files does, notes how many files the dialog then
// holds, and presses its Open button.
struct ChooseSeveral {
  QStringList names;
  qsizetype held = -1;

  void arm() {
    QTimer::singleShot(50, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* list = dialog->findChild<QListView*>("listView");
      ASSERT_NE(list, nullptr);
      for (const QString& name : names) {
        QModelIndex entry;
        // The folder's entries arrive as the file system is read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (entry = entryNamed(*list, name)).isValid(); }, 5000)) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(entry).center());
      }
      held = dialog->selectedFiles().size();
      auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
      ASSERT_NE(buttons, nullptr);
      QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    });
  }
  static QModelIndex entryNamed(const QListView& list, const QString& name) {
    const QAbstractItemModel& model = *list.model();
    for (int row = 0; row < model.rowCount(list.rootIndex()); ++row)
      if (const QModelIndex entry = model.index(row, 0, list.rootIndex()); entry.data().toString() == name) return entry;
    return {};
  }
};

TEST_F(QtImportDialogs, FrameFileDialogTakesOneFile) {
  TempDir& work = startDir;  // where a first dialog starts
  work.write("a.cfg", "");
  work.write("b.cfg", "");
  work.write("a.Dat", std::string(6144, '\x01'));
  work.write("b.Dat", std::string(6144, '\x02'));
  ChooseSeveral choice{{"a.cfg", "b.cfg"}};
  choice.arm();
  QTest::mouseClick(widget(form->BitBtn11), Qt::LeftButton);
  EXPECT_EQ(choice.held, 1);
  EXPECT_EQ(form->Label13->caption(), work.file("b.cfg"));
  EXPECT_EQ(gridCell(form->project, 0, 3, 2), 0x020202u) << "the file clicked last was read";
}

TEST_F(QtImportDialogs, TextListDialogTakesOneFile) {
  startDir.write("a.txt", "1\n");
  startDir.write("b.txt", "2\n3\n");
  QTest::mouseClick(widget(form->CheckBox4), Qt::LeftButton);  // shows the text import's panel
  ASSERT_TRUE(widget(form->BitBtn15)->isVisible());
  ChooseSeveral choice{{"a.txt", "b.txt"}};
  choice.arm();
  QTest::mouseClick(widget(form->BitBtn15), Qt::LeftButton);
  EXPECT_EQ(choice.held, 1);
  EXPECT_EQ(form->Memo1->lines(), (std::vector<std::string>{"2", "3"}));
}

}  // namespace
}  // namespace hl::test
