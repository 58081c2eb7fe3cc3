// The program's entry point: the Qt application, the application object of
// the toolkit with the real clock and real dialogs, the main window and its
// front-end; then Qt's event loop runs until the window closes.
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/form2.h"
#include "app/program_options.h"
#include "audio/audio_output.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/huge_page_slabs.h"
#include "qt/app_font.h"
#include "qt/event_loop_driver.h"
#include "qt/front_end.h"
#include "qt/pictures/picture_reader.h"
#include "qt/qt_dialog_host.h"
#include "qt/text.h"
#include "qt/toolkit_translations.h"

namespace {

// Saves the window as first shown, without closing it (which would write the
// settings), and ends the event loop: 0 when the file was written.
void saveScreenshotThenQuit(QWidget& window, const QString& file) {
  QTimer::singleShot(0, &window, [&window, file] {
    const bool saved = window.grab().save(file, "PNG");
    if (!saved) std::fprintf(stderr, "hueloom: cannot write %s\n", file.toLocal8Bit().constData());
    QCoreApplication::exit(saved ? 0 : 1);
  });
}

// title receives the application's title as soon as it has one, for the
// error box of an exception that ends the program.
int runProgram(QApplication& qapp, const hl::ProgramOptions& options, std::string& title) {
  hl::RealClock clock;
  hl::qt::QtDialogHost dialogs;
  hl::Application app(clock, dialogs);
  hl::prepareApplication(app);
  title = app.title();

  hl::qt::EventLoopDriver driver(app);
  driver.setTerminateHandler([] { QCoreApplication::quit(); });
  dialogs.setBeforeShow([&driver] { driver.afterModelWork(); });

  hl::qt::ToolkitTranslations translations;  // outlives the form, which tells it of every switch
  auto form = hl::createMainForm(app, hl::programEnvironment());
  form->followToolkitLanguage([&translations](const std::string& locale) { translations.use(locale); });
  form->readPicture = hl::qt::readPictureFile;
  form->openAudioOutput = hl::audio::makeDeviceOutput;
  hl::qt::QtFrontEnd frontEnd(*form, driver);
  frontEnd.show();
  if (!options.screenshotFile.empty())
    saveScreenshotThenQuit(frontEnd.window(), QString::fromStdString(options.screenshotFile));
  return qapp.exec();
}

// The arguments Qt has left: its own options are taken by QApplication.
std::vector<std::string> programArguments() {
  std::vector<std::string> args;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) args.push_back(all[i].toStdString());
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  hl::useHugePageSlabsForTheStore();
  // --help and --version answer before Qt looks for a display, which it may not find.
  const std::string answer = hl::answerWithoutWindow(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  if (!answer.empty()) {
    std::fputs(answer.c_str(), stdout);
    return 0;
  }
  QApplication qapp(argc, argv);
  // The desktop matches the window to its menu entry by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.hueloom.Hueloom"));
  const hl::ProgramOptions options = hl::parseProgramOptions(programArguments());
  if (options.help || options.version || !options.problem.empty()) {
    if (!options.problem.empty()) std::fprintf(stderr, "hueloom: %s\n", options.problem.c_str());
    if (options.version && !options.help) std::fputs(hl::programVersionLine().c_str(), stdout);
    else std::fputs(hl::programUsage(), options.problem.empty() ? stdout : stderr);
    return options.problem.empty() ? 0 : 2;
  }
  QApplication::setFont(hl::qt::applicationFont());
  const std::string folderProblem = hl::enterStartupFolder(options);
  if (!folderProblem.empty()) QMessageBox::warning(nullptr, QStringLiteral("Hueloom"), hl::qt::toQString(folderProblem));
  std::string title;
  try {
    return runProgram(qapp, options, title);
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, hl::qt::toQString(title), hl::qt::toQString(error.what()));
  } catch (...) {
    // Something that is not an exception is shown with an empty message.
    QMessageBox::critical(nullptr, hl::qt::toQString(title), QString());
  }
  return 1;
}
