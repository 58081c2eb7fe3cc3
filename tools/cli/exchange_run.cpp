#include "cli/exchange_run.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "model/controller_profiles.h"

namespace hl::cli {

int TerminalDialogs::messageBox(const std::string& text, const std::string&, unsigned) {
  err_ << text << '\n';
  return IDOK;
}

void TerminalListener::status(const Phrase& text) {
  const std::string words = ownText(text);
  // A status text is printed only when it differs from the last one printed, so a repeated status
  // gives no new line.
  if (words != shown_) out_ << (shown_ = words) << '\n';
}

void TerminalListener::statusAppended(const Phrase& text) { status(verbatim(shown_ + " " + ownText(text))); }

void TerminalListener::progress(int percent) {
  // Progress of 0 or 1 percent is never printed, but it is still remembered.
  if (percent != shownProgress_ && percent > 1) out_ << "  " << percent << "%\n";
  shownProgress_ = percent;
}

void TerminalListener::ended(ExchangeOutcome outcome, const Phrase& text) {
  outcome_ = outcome;
  endText_ = ownText(text);
}

ExchangeRun::ExchangeRun(std::ostream& out, std::ostream& err)
    : dialogs(err), app(clock, dialogs), listener(out), exchange(app, listener), err_(err) {}

int ExchangeRun::finish(const std::string& command) {
  while (exchange.exchangeRunning()) {
    app.ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // An empty outcome means ended was never called, which is reported as "an exchange is running".
  if (listener.outcome() == ExchangeOutcome::Ok) return 0;
  err_ << "hueloom-cli " << command << ": "
       << (listener.outcome() ? listener.endText() : std::string("an exchange is running")) << '\n';
  return 1;
}

ExchangeTarget targetOf(const std::string& port, int model) {
  return {port, controllerProfile(model).familyMode, model};
}

}  // namespace hl::cli
