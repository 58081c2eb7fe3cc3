/*
 * keptPath makes a path relative to folder when it lies inside it and otherwise keeps it;
 * resolvedPath joins a relative path back onto folder.
 */
#include "layout/sidecar_paths.h"

namespace hl {

namespace fs = std::filesystem;

std::string keptPath(const std::string& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path relative = fs::relative(fs::path(path), folder, ec);
  // An error, an empty result, or a first part of ".." (a path outside folder) keeps the path
  // unchanged.
  if (ec || relative.empty() || *relative.begin() == "..") return path;
  return relative.generic_string();
}

std::string resolvedPath(const std::string& kept, const fs::path& folder) {
  const fs::path path(kept);
  return path.empty() || path.is_absolute() ? path.string() : (folder / path).string();
}

}  // namespace hl
