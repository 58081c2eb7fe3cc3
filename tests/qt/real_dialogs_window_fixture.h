#pragma once
// The real main window with the real dialogs, not scripted ones, on the
// real clock.
#include <memory>

#include "app/entry.h"
#include "app/form2.h"
#include "qt/qt_dialog_host.h"
#include "qt/toolkit_translations.h"
#include "qt_fixture.h"
#include "support/temp_dir.h"

namespace hl::test {

class QtRealDialogsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    beforeCreating();
    prepareApplication(app);
    form = createMainForm(app, FormEnvironment{exeDir.path().string(), startDir.path().string()});
    form->followToolkitLanguage([this](const std::string& locale) { translations.use(locale); });
    beforeShowing();
    dialogs.setBeforeShow([this] { driver.afterModelWork(); });
    frontEnd = std::make_unique<qt::QtFrontEnd>(*form, driver);
    frontEnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frontEnd->window()));
  }
  void TearDown() override {
    frontEnd.reset();
    form.reset();
  }
  // Files the window reads as it starts (a language file).
  virtual void beforeCreating() {}
  // Changes to the window made before its widgets exist.
  virtual void beforeShowing() {}
  QWidget* widget(const TComponent* component) { return frontEnd->widgetOf(component); }

  TempDir exeDir, startDir;
  RealClock clock;
  qt::QtDialogHost dialogs;
  qt::ToolkitTranslations translations;  // Qt's own dialogs in the window's language, as the program has them
  Application app{clock, dialogs};
  qt::EventLoopDriver driver{app};
  std::unique_ptr<TForm2> form;
  std::unique_ptr<qt::QtFrontEnd> frontEnd;
};

}  // namespace hl::test
