#pragma once
// The folder of the last file chosen in a file dialog, kept across runs in
// the user's own settings file (User.ini, section "Dialogs", key
// "LastFolder") in the user's configuration folder, beside the language
// choice; never in Config.ini. Without a configuration folder, or where the
// file cannot be written, the folder is kept for this run only.
#include <string>

namespace hl {

class LastFolder {
 public:
  // userConfigDir: "" when the user has none.
  explicit LastFolder(const std::string& userConfigDir);
  const std::string& folder() const { return folder_; }
  // Keeps folder, writing the file when it changed.
  void remember(const std::string& folder);

 private:
  std::string file_;
  std::string folder_;
};

}  // namespace hl
