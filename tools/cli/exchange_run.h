#pragma once
// One exchange with a controller run from the command line: the exchange of
// the link layer on the real clock, its status texts and progress written to
// the terminal, its messages and timers run until it ends.
#include <iosfwd>
#include <optional>
#include <string>

#include "link/controller_exchange.h"
#include "platform/clock.h"
#include "platform/dialog_host.h"

namespace hl::cli {

// Error boxes of the application (an exception in a timer) go to the
// terminal; nothing waits for a user.
class TerminalDialogs final : public DialogHost {
 public:
  explicit TerminalDialogs(std::ostream& err) : err_(err) {}
  int messageBox(const std::string& text, const std::string&, unsigned) override;
  void showException(const std::string&, const std::string& message) override { messageBox(message, "", 0); }
  bool executeColorDialog(ColorDialogRequest&) override { return false; }
  bool executeOpenDialog(FileDialogRequest&) override { return false; }
  bool executeSaveDialog(FileDialogRequest&) override { return false; }

 private:
  std::ostream& err_;
};

// Writes each new status text and the progress to out, in the texts' own
// wording; keeps how the exchange ended and the address it read.
class TerminalListener final : public ExchangeListener {
 public:
  explicit TerminalListener(std::ostream& out) : out_(out) {}
  void status(const Phrase& text) override;
  void statusAppended(const Phrase& text) override;
  void progress(int percent) override;
  void addressRead(const WirelessAddress& address) override { address_ = address; }
  void ended(ExchangeOutcome outcome, const Phrase& text) override;

  std::optional<ExchangeOutcome> outcome() const { return outcome_; }
  const std::string& endText() const { return endText_; }
  const std::optional<WirelessAddress>& address() const { return address_; }

 private:
  std::ostream& out_;
  std::string shown_;
  int shownProgress_ = -1;
  std::optional<ExchangeOutcome> outcome_;
  std::string endText_;
  std::optional<WirelessAddress> address_;
};

struct ExchangeRun {
  ExchangeRun(std::ostream& out, std::ostream& err);
  // Runs messages and timers until the exchange ends, or at once when it
  // never began. 0 when it ended well; otherwise 1, with
  // "hueloom-cli COMMAND: TEXT" on err.
  int finish(const std::string& command);

  RealClock clock;
  TerminalDialogs dialogs;
  Application app;
  TerminalListener listener;
  ControllerExchange exchange;

 private:
  std::ostream& err_;
};

// The target of a command: the port, and the model's framing.
ExchangeTarget targetOf(const std::string& port, int model);

}  // namespace hl::cli
