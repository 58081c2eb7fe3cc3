/*
 * Reads the command line into ProgramOptions and gives the texts that --help and --version print.
 * It also enters the user's working folder when asked. answerWithoutWindow parses the raw
 * arguments on its own, so help and version can be answered before any window exists.
 */
#include "app/program_options.h"

#include "platform/paths.h"

namespace hl {

ProgramOptions parseProgramOptions(const std::vector<std::string>& args) {
  ProgramOptions options;
  // Parsing stops at the first problem: with "--bogus --help", help stays false.
  for (std::size_t i = 0; i < args.size() && options.problem.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--user-folder") {
      options.inUserFolder = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--screenshot") {
      // The index skips past the file name, so a name beginning with "--" is not read as an
      // option.
      if (i + 1 == args.size() || args[i + 1].empty()) options.problem = "--screenshot needs a file name";
      else options.screenshotFile = args[++i];
    } else {
      options.problem = "unknown argument: " + arg;
    }
  }
  return options;
}

const char* programUsage() {
  return "usage: hueloom [--user-folder] [--screenshot FILE] [--help] [--version]\n"
         "--user-folder      work in ~/Hueloom (created on first start) instead of the\n"
         "                   current folder; the desktop menu starts the program so\n"
         "--screenshot FILE  save the window as first shown into FILE (PNG), then quit\n"
         "--help             print this text and quit\n"
         "--version          print the program's version and quit\n";
}

std::string programVersionLine() { return std::string("hueloom ") + HUELOOM_VERSION + "\n"; }

std::string answerWithoutWindow(const std::vector<std::string>& args) {
  const ProgramOptions options = parseProgramOptions(args);
  // Any problem means no answer: "--help --bogus" sets help but still gives "".
  if (!options.problem.empty()) return "";
  if (options.help) return programUsage();
  if (options.version) return programVersionLine();
  return "";
}

std::string enterStartupFolder(const ProgramOptions& options) {
  if (!options.inUserFolder) return "";
  const std::string folder = userWorkFolder();
  // The message is non-empty even though work simply goes on in the current folder.
  if (folder.empty()) return "No home folder to work in (HOME is not set); working in " + currentDirectory();
  return enterFolder(folder);
}

}  // namespace hl
