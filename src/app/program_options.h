#pragma once
// The window program's command line (after the toolkit has taken its own
// options) and the folder it works in.
#include <string>
#include <vector>

namespace hl {

struct ProgramOptions {
  bool inUserFolder = false;   // --user-folder: work in the user's folder, not the current one
  std::string screenshotFile;  // --screenshot FILE: save the window as first shown, then quit
  bool help = false;           // --help
  bool version = false;        // --version
  std::string problem;         // what was not understood; "" when all was
};

ProgramOptions parseProgramOptions(const std::vector<std::string>& args);

// The text --help prints.
const char* programUsage();
// The line --version prints: the program's name and the project's version.
std::string programVersionLine();

// What --help or --version print when the raw command line asks for one of
// them, before the window system is touched (there may be no display); ""
// when it asks for neither, or says something else first.
std::string answerWithoutWindow(const std::vector<std::string>& args);

// Makes the user's working folder the current directory when the options ask
// for it (the desktop menu's launcher does), creating it on first start.
// Gives "" or what went wrong; the current directory is then unchanged.
std::string enterStartupFolder(const ProgramOptions& options);

}  // namespace hl
