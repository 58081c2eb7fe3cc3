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
// Joins a folder and a file name with one slash.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace hl
