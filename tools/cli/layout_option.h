#pragma once
// The --layout option of render and convert: the lamps as they hang, from a
// layout file, or for a pattern file from the layout kept beside it.
#include <optional>
#include <string>

#include "layout/layout.h"

namespace hl::cli {

// The layout of layoutPath when given, else (with a patternPath) the one in
// the pattern's sidecar, else none. "" or the problem, naming the file.
std::string readLayoutOption(const std::optional<std::string>& layoutPath, const std::string& patternPath,
                             std::optional<Layout>& layout);

}  // namespace hl::cli
