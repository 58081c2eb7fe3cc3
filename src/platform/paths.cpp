/*
 * Finds the program's folders from the process and its environment: the executable through
 * /proc/self/exe, the user's folders from XDG_CONFIG_HOME and HOME, and the locale from LC_ALL,
 * LC_MESSAGES and LANG. Each function falls back instead of failing, giving another folder, "." or
 * "".
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>

namespace hl {

std::string executableDirectory() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return currentDirectory();
  return exe.parent_path().string();
}

std::string currentDirectory() {
  std::error_code ec;
  const auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string(".") : cwd.string();
}

namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string userConfigDirectory() {
  const std::string xdg = environmentValue("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over in favour of ~/.config, since a relative value would
  // depend on the current directory.
  if (!xdg.empty() && xdg.front() == '/') return joinPath(xdg, "hueloom");
  const std::string home = environmentValue("HOME");
  if (!home.empty()) return joinPath(joinPath(home, ".config"), "hueloom");
  return "";
}

ProgramFilesFolder programFilesFolder(const std::string& executableDir, const std::string& marker) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An error from is_regular_file counts as no marker. For example, an executableDir of "/usr/bin"
  // leads to a check of "/usr/share/hueloom".
  if (fs::is_regular_file(joinPath(executableDir, marker), ec)) return {executableDir, false};
  const fs::path exe(executableDir);
  if (exe.filename() == "bin") {
    const std::string installed = (exe.parent_path() / "share" / "hueloom").string();
    if (fs::is_regular_file(joinPath(installed, marker), ec)) return {installed, true};
  }
  return {executableDir, false};
}

std::string userWorkFolder() {
  const std::string home = environmentValue("HOME");
  if (home.empty() || home.front() != '/') return "";
  return joinPath(home, "Hueloom");
}

std::string enterFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // create_directories does not fail on a folder that already exists, so only a real creation
  // error skips the change of directory.
  if (!ec) std::filesystem::current_path(folder, ec);
  return ec ? "Cannot work in " + folder + ": " + ec.message() : "";
}

std::string userLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = environmentValue(name);
    if (!value.empty()) return value;
  }
  return "";
}

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // An empty folder gives the name alone; "a/" and "a" both join "b" as "a/b".
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace hl
