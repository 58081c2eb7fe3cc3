/*
 * Reads and writes the "preview" member of a sidecar JSON file. readPreviewLook loads the file and
 * hands the member to lookFromJson. That function checks each key, fills a PreviewLook and
 * resolves a relative background against the sidecar's folder. Writing goes the other way through
 * previewLookJson and keptPath, inside a rewriteJsonObjectFile callback that replaces only that
 * member.
 */
#include "layout/preview_look.h"

#include <filesystem>

#include "layout/layout_file.h"
#include "layout/preview_look_json.h"
#include "layout/sidecar_paths.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

// Stops at the first bad key and returns its problem; absent fields keep PreviewLook's defaults.
// opacity must be 0..100 and boost 1..kMaxPreviewBoost.
std::string lookFromJson(const Json& member, const fs::path& folder, PreviewLook& look) {
  if (!member.is_object()) return "\"preview\" is not an object";
  for (const auto& [key, value] : member.items()) {
    if (key == "background") {
      if (!value.is_string()) return "the background is not a file name";
      look.background = resolvedPath(value.get<std::string>(), folder);
    } else if (key == "opacity" || key == "boost") {
      const int low = key == "opacity" ? 0 : 1, high = key == "opacity" ? 100 : kMaxPreviewBoost;
      if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
        return "the " + key + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      (key == "opacity" ? look.opacity : look.boost) = value.get<int>();
    } else {
      return "\"preview\" has no field \"" + key + "\"";
    }
  }
  return {};
}

}  // namespace

PreviewLookRead readPreviewLook(const std::string& sidecarFile) {
  PreviewLookRead read;
  const JsonFile file = readJsonFile(sidecarFile, kMaxLayoutFileBytes);
  // A missing file leaves status None and the default look.
  if (file.missing) return read;
  // Status is set to Refused before the checks, so each early return below reports Refused unless
  // a later line changes it.
  read.status = PreviewLookRead::Status::Refused;
  read.problem = file.problem;
  if (!read.problem.empty()) return read;
  if (!file.value.contains("preview")) {
    read.status = PreviewLookRead::Status::None;
    return read;
  }
  read.problem = lookFromJson(file.value["preview"], fs::path(sidecarFile).parent_path(), read.look);
  if (read.problem.empty()) read.status = PreviewLookRead::Status::Ok;
  else read.look = {};
  return read;
}

Json previewLookJson(const PreviewLook& look, const fs::path& folder) {
  Json member = Json::object();
  if (!look.background.empty()) member["background"] = keptPath(look.background, folder);
  member["opacity"] = look.opacity;
  member["boost"] = look.boost;
  return member;
}

std::string writePreviewLook(const std::string& sidecarFile, const PreviewLook& look) {
  return rewriteJsonObjectFile(sidecarFile, kMaxLayoutFileBytes, [&](Json& sidecar) {
    sidecar["preview"] = previewLookJson(look, fs::path(sidecarFile).parent_path());
  });
}

}  // namespace hl
