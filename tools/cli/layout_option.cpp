/*
 * Picks the layout that render and convert draw with. A layout file given explicitly wins and any
 * read problem names that file. Otherwise, for a pattern path, the sidecar beside it is used: a
 * refusal is reported with the sidecar's path, and any status other than Ok or Refused leaves
 * layout empty.
 */
#include "cli/layout_option.h"

#include "layout/layout_file.h"

namespace hl::cli {

std::string readLayoutOption(const std::optional<std::string>& layoutPath, const std::string& patternPath,
                             std::optional<Layout>& layout) {
  if (layoutPath) {
    LayoutResult read = readLayoutFile(*layoutPath);
    if (!read.ok()) return *layoutPath + ": " + read.problem;
    layout = std::move(read.layout);
    return {};
  }
  if (patternPath.empty()) return {};
  SidecarLayoutRead sidecar = readSidecarLayout(patternPath);
  if (sidecar.status == SidecarLayoutRead::Status::Refused) return sidecarPath(patternPath) + ": " + sidecar.problem;
  if (sidecar.status == SidecarLayoutRead::Status::Ok) layout = std::move(sidecar.layout);
  return {};
}

}  // namespace hl::cli
