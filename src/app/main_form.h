#pragma once
// Creating the main window: construction, then its OnCreate start-up.
#include <memory>
#include <string>

namespace hl {

class Application;
class PortLister;
class TForm2;

// Where the window finds its files. The program passes the folder of its own
// files (beside the executable, or the installation's shared folder) and the
// current directory at start; tests pass temporary folders.
struct FormEnvironment {
  std::string executableDir;    // Language.ini and the pattern folders
  std::string startupDir;       // Config.ini and the working-pattern files
  std::string userConfigDir{};  // the language choice where executableDir is read-only; "" for none
  std::string locale{};         // the user's locale, for the language of a first start; "" for none
  bool programFilesShared{};    // executableDir is an installation's: the choice never goes there
  std::shared_ptr<PortLister> portLister{};  // the serial ports; none: the system's
};

// The environment of the running program: its own folder, the current
// directory, the user's configuration folder and locale.
FormEnvironment programEnvironment();

// Builds the window with every control, then runs its start-up.
std::unique_ptr<TForm2> createMainForm(Application& app, const FormEnvironment& environment);

}  // namespace hl
