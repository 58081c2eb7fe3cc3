/*
 * Builds the main window: binds its control events, follows the edit history, and words exceptions
 * while the window lives. Also assembles the program's environment and creates the form, then
 * calls doCreate on it.
 */
#include "app/form2.h"

#include "platform/paths.h"

namespace hl {

TForm2::TForm2(Application& app, const FormEnvironment& env) : Form2Controls(app), environment(env) {
  bindEvents();
  history.setOnChange([this] { followHistory(); });
  followHistory();
  app.setExceptionWording([this](const std::exception& e) { return exceptionText(e); });
}

// Clears the wording callback set in the constructor, because that lambda captures this window and
// must not be called after it is destroyed.
TForm2::~TForm2() { application().setExceptionWording(nullptr); }


FormEnvironment programEnvironment() {
  const ProgramFilesFolder programFiles = programFilesFolder(executableDirectory(), "Language.ini");
  return {programFiles.path, currentDirectory(), userConfigDirectory(), userLocaleName(), programFiles.shared};
}

std::unique_ptr<TForm2> createMainForm(Application& app, const FormEnvironment& environment) {
  auto form = std::make_unique<TForm2>(app, environment);
  form->doCreate();
  return form;
}

}  // namespace hl
