/*
 * Starts the main window headless with its settings in a scratch folder, then drives an exchange
 * through that window, echoing its status label and progress bar to the terminal.
 */
#include "cli/headless_window.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "app/entry.h"

namespace hl::cli {

HeadlessWindow::HeadlessWindow(std::ostream& err) : dialogs(err), app(clock, dialogs) {
  prepareApplication(app);
  form = createMainForm(app, FormEnvironment{scratch.path.string(), scratch.path.string()});
}

// Runs the window's messages and timers until the exchange has ended.
void runExchange(Application& app, TForm2& form, std::ostream& out) {
  std::string shownStatus;
  int shownProgress = -1;
  const auto report = [&] {
    if (form.Label13->caption() != shownStatus) out << (shownStatus = form.Label13->caption()) << '\n';
    const int progress = form.cxProgressBar1->position();
    if (progress != shownProgress && progress > 1) out << "  " << progress << "%\n";
    shownProgress = progress;
  };
  for (;;) {
    app.ProcessMessages();
    report();
    // report runs before this check, so the final status and progress are printed before the loop
    // ends.
    if (!form.link.link.exchangeRunning()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  out.flush();
}


}  // namespace hl::cli
