#pragma once
// The main window run headless on the real clock for the commands that talk
// to a controller: message boxes go to the terminal, settings to a scratch
// folder, and the window's messages and timers run until the exchange ends.
#include <filesystem>
#include <random>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/form2.h"
#include "platform/dialog_host.h"
#include "platform/toolkit.h"

namespace hl::cli {

// Message boxes and error boxes go to the terminal; nothing waits for a user.
class TerminalDialogs final : public DialogHost {
 public:
  explicit TerminalDialogs(std::ostream& err) : err_(err) {}
  int messageBox(const std::string& text, const std::string&, unsigned) override {
    err_ << text << '\n';
    shown.push_back(text);
    return IDOK;
  }
  void showException(const std::string&, const std::string& message) override { messageBox(message, "", 0); }
  bool executeColorDialog(ColorDialogRequest&) override { return false; }
  bool executeOpenDialog(FileDialogRequest&) override { return false; }
  bool executeSaveDialog(FileDialogRequest&) override { return false; }
  std::vector<std::string> shown;

 private:
  std::ostream& err_;
};

// A fresh folder for the window's settings and working pattern, so the
// user's own are never read or written.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::random_device seed;
    path = std::filesystem::temp_directory_path() / ("hueloom-cli-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};


// The window with its application, started in a scratch folder.
struct HeadlessWindow {
  explicit HeadlessWindow(std::ostream& err);
  ScratchFolder scratch;
  RealClock clock;
  TerminalDialogs dialogs;
  Application app;
  std::unique_ptr<TForm2> form;
};

// Runs the window's messages and timers until the exchange has ended,
// writing each new status text (and the progress) to out.
void runExchange(Application& app, TForm2& form, std::ostream& out);

}  // namespace hl::cli
