#pragma once
// Folders the program reads and writes its files in.
#include <string>

namespace hl {

// The folder of the running executable, without a trailing slash.
std::string executableDirectory();
// The process's current directory, without a trailing slash.
std::string currentDirectory();
// The user's own folder of this program's settings: $XDG_CONFIG_HOME/hueloom
// when that variable holds an absolute path, else ~/.config/hueloom; "" when
// neither is known. The folder may not exist yet.
std::string userConfigDirectory();
// The user's locale for messages: the first set of LC_ALL, LC_MESSAGES and
// LANG, for example "zh_CN.UTF-8"; "" when none is set.
std::string userLocaleName();
// Where the program's own files are: the executable's folder when it holds
// marker (a build), else <prefix>/share/hueloom when the executable lies in
// <prefix>/bin and that folder holds marker (an installation: shared by every
// user and never written by the program); the executable's folder when
// neither holds it.
struct ProgramFilesFolder {
  std::string path;
  bool shared = false;
};
ProgramFilesFolder programFilesFolder(const std::string& executableDir, const std::string& marker);
// The folder a program started from the desktop menu works in:
// $HOME/Hueloom; "" when HOME is unset or not an absolute path.
std::string userWorkFolder();
// Makes folder the current directory, creating it and its parents first
// when need be. Gives "" or what went wrong.
std::string enterFolder(const std::string& folder);
// Joins a folder and a file name with one slash.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace hl
