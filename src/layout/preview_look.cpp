#include "layout/preview_look.h"

#include <filesystem>

#include "layout/layout_file.h"
#include "layout/preview_look_json.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

// The picture's path as kept: relative to the sidecar's folder when it lies
// inside it, else as it is.
std::string keptPath(const std::string& picture, const fs::path& folder) {
  std::error_code ec;
  const fs::path relative = fs::relative(fs::path(picture), folder, ec);
  if (ec || relative.empty() || *relative.begin() == "..") return picture;
  return relative.generic_string();
}

std::string lookFromJson(const Json& member, const fs::path& folder, PreviewLook& look) {
  if (!member.is_object()) return "\"preview\" is not an object";
  for (const auto& [key, value] : member.items()) {
    if (key == "background") {
      if (!value.is_string()) return "the background is not a file name";
      const fs::path path(value.get<std::string>());
      look.background = path.empty() || path.is_absolute() ? path.string() : (folder / path).string();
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
  if (file.missing) return read;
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
