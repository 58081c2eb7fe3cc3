#include "app/last_folder.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/ini_file.h"
#include "platform/ini_value_in_place.h"
#include "platform/paths.h"

namespace hl {
namespace {

constexpr const char* kFileName = "User.ini";
constexpr const char* kSection = "Dialogs";
constexpr const char* kKey = "LastFolder";

// An ini value is one line whose ends are trimmed when read back.
bool fitsOneIniValue(const std::string& folder) {
  constexpr const char* kTrimmed = " \t";
  return folder.find_first_of("\r\n") == std::string::npos && !std::strchr(kTrimmed, folder.front()) &&
         !std::strchr(kTrimmed, folder.back());
}

}  // namespace

LastFolder::LastFolder(const std::string& userConfigDir)
    : file_(userConfigDir.empty() ? "" : joinPath(userConfigDir, kFileName)) {
  if (!file_.empty()) folder_ = TIniFile(file_).ReadString(kSection, kKey, "");
}

void LastFolder::remember(const std::string& folder) {
  if (folder.empty() || folder == folder_) return;
  folder_ = folder;
  if (file_.empty() || !fitsOneIniValue(folder)) return;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
  // A folder that cannot be kept costs the user nothing but the next start's convenience.
  if (!ec) writeIniValueInPlace(file_, kSection, kKey, folder);
}

}  // namespace hl
