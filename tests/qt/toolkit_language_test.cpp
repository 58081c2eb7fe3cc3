// The dialogs Qt draws itself speak the interface language: after a click on
// "中" the open dialog's Cancel button reads "取消", after "ENG" "Cancel", and
// a language stored from an earlier run holds from the first dialog on.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

#include "file_dialog_watch.h"
#include "real_dialogs_window_fixture.h"
#include "support/shipped_language_ini.h"

namespace hl::test {
namespace {

class QtToolkitLanguage : public QtRealDialogsWindow {
 protected:
  void beforeCreating() override { exeDir.write("Language.ini", storedChoice + shippedLanguageIni()); }

  // Opens the frame-file import's dialog and cancels it with its Cancel
  // button, whose text it gives.
  QString cancelTextOfTheOpenDialog() {
    QString text;
    QTimer poll;
    whenTheFileDialogOpens(poll, [&](QFileDialog& dialog) {
      auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
      QPushButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
      if (!cancel) {
        dialog.reject();
        return;
      }
      text = cancel->text();
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QTest::mouseClick(widget(form->BitBtn11), Qt::LeftButton);
    return text;
  }

  std::string storedChoice;
};

TEST_F(QtToolkitLanguage, TheLanguageButtonsSwitchQtsOwnDialogsAtOnce) {
  QTest::mouseClick(widget(form->Button4), Qt::LeftButton);  // 中
  EXPECT_EQ(cancelTextOfTheOpenDialog(), QStringLiteral("取消"));
  QTest::mouseClick(widget(form->Button5), Qt::LeftButton);  // ENG
  EXPECT_EQ(cancelTextOfTheOpenDialog().remove('&'), QStringLiteral("Cancel"));
}

class QtToolkitLanguageStored : public QtToolkitLanguage {
 protected:
  QtToolkitLanguageStored() { storedChoice = "[Set]\r\nval=ChineseBIG5\r\n"; }
};

TEST_F(QtToolkitLanguageStored, AStoredLanguageHoldsFromTheFirstDialog) {
  EXPECT_EQ(cancelTextOfTheOpenDialog(), QStringLiteral("取消"));
}

}  // namespace
}  // namespace hl::test
