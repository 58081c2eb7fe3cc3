/*
 * Reads and writes layout plans as JSON: the stand-alone layout file, and the pattern's sidecar,
 * which other features share. Reading goes readJsonFile, then the "layout" member, then
 * layoutFromJson, then buildLayout, so a plan is placed before it is used. The layout file is
 * written whole with replaceFileContent. The sidecar is rewritten through rewriteJsonObjectFile,
 * which keeps the members that are not set here.
 */
#include "layout/layout_file.h"

#include <filesystem>

#include "layout/json_text.h"
#include "layout/layout_json.h"
#include "layout/preview_look_json.h"
#include "layout/zone_tracks_json.h"
#include "platform/file_bytes.h"

namespace hl {
namespace {

using json = Json;

}  // namespace

LayoutPlanRead parseLayoutFileText(std::string_view text) {
  LayoutPlanRead read;
  JsonRead parsed = parseJsonText(text);
  if (!parsed.problem.empty()) {
    read.problem = parsed.problem;
    return read;
  }
  // parseJsonText accepts any document, so the object check is made here. readJsonFile already
  // makes this check for the file readers.
  if (!parsed.value.is_object() || !parsed.value.contains("layout")) {
    read.problem = "a layout file is an object with a \"layout\" member";
    return read;
  }
  read.plan = layoutFromJson(parsed.value["layout"], read.problem);
  return read;
}

std::string layoutFileText(const LayoutPlan& plan) { return jsonText(json{{"layout", layoutJson(plan)}}); }

LayoutResult readLayoutFile(const std::string& path) {
  const JsonFile file = readJsonFile(path, kMaxLayoutFileBytes);
  if (!file.problem.empty()) return {std::nullopt, file.problem};
  std::string problem = "a layout file is an object with a \"layout\" member";
  if (!file.value.contains("layout")) return {std::nullopt, problem};
  problem.clear();
  const auto plan = layoutFromJson(file.value["layout"], problem);
  if (!plan) return {std::nullopt, problem};
  return buildLayout(*plan);
}

std::string writeLayoutFile(const std::string& path, const Layout& layout) {
  return replaceFileContent(path, layoutFileText(layout.plan()));
}

std::string sidecarPath(const std::string& patternPath) {
  const std::filesystem::path pattern(patternPath);
  // stem drops only the last extension. "show/tree.Aled" gives "show/tree.hueloom.json", and
  // "a.b.led" gives "a.b.hueloom.json".
  return (pattern.parent_path() / (pattern.stem().string() + ".hueloom.json")).string();
}

SidecarLayoutRead readSidecarLayout(const std::string& patternPath) {
  SidecarLayoutRead read;
  const JsonFile file = readJsonFile(sidecarPath(patternPath), kMaxLayoutFileBytes);
  // A missing sidecar is NoSidecar with no problem. Status is set to Refused next, so every early
  // return after that reports Refused unless it reaches NoLayout or Ok.
  if (file.missing) return read;
  read.status = SidecarLayoutRead::Status::Refused;
  read.problem = file.problem;
  if (!read.problem.empty()) return read;
  if (!file.value.contains("layout")) {
    read.status = SidecarLayoutRead::Status::NoLayout;
    return read;
  }
  const auto plan = layoutFromJson(file.value["layout"], read.problem);
  // layoutFromJson has already written its problem into read.problem.
  if (!plan) return read;
  LayoutResult built = buildLayout(*plan);
  read.problem = built.problem;
  if (!built.ok()) return read;
  read.status = SidecarLayoutRead::Status::Ok;
  read.layout = std::move(built.layout);
  return read;
}

std::string writeSidecarLayout(const std::string& patternPath, const Layout& layout) {
  return rewriteJsonObjectFile(sidecarPath(patternPath), kMaxLayoutFileBytes,
                               [&](Json& sidecar) { sidecar["layout"] = layoutJson(layout.plan()); });
}

std::string writeSidecar(const std::string& patternPath, const Layout* layout, const PreviewLook& look,
                         const ZoneTracks& tracks) {
  const std::string path = sidecarPath(patternPath);
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return rewriteJsonObjectFile(path, kMaxLayoutFileBytes, [&](Json& sidecar) {
    // With no layout given, an existing "layout" member is left as it is. The preview and the
    // tracks are set in the same single write, using the sidecar's folder.
    if (layout) sidecar["layout"] = layoutJson(layout->plan());
    sidecar["preview"] = previewLookJson(look, folder);
    setZoneTracksMember(sidecar, tracks, folder);
  });
}

}  // namespace hl
