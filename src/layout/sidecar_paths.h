#pragma once
// Paths of files a sidecar names (a background picture, a zone's music
// track): kept relative to the sidecar's folder when the file lies inside
// it, so that a pattern moved with its folder finds them again.
#include <filesystem>
#include <string>

namespace hl {

// The path as a sidecar in folder keeps it.
std::string keptPath(const std::string& path, const std::filesystem::path& folder);
// A kept path made usable again: relative ones from folder.
std::string resolvedPath(const std::string& kept, const std::filesystem::path& folder);

}  // namespace hl
