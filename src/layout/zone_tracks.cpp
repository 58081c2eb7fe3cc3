/*
 * Reads and writes the "tracks" member of a sidecar JSON file. Reading loads the file through
 * readJsonFile, checks each key with zoneOfKey and resolves each path against the sidecar's
 * folder; the first bad entry refuses the whole member. Writing goes through
 * rewriteJsonObjectFile, whose callback setZoneTracksMember replaces or erases the member and
 * stores each path through keptPath under the key zone + 1.
 */
#include "layout/zone_tracks.h"

#include <charconv>
#include <filesystem>

#include "layout/json_text.h"
#include "layout/layout_file.h"
#include "layout/sidecar_paths.h"
#include "layout/zone_tracks_json.h"
#include "model/limits.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

// "1".."10" as zone 0..9; -1 for anything else.
int zoneOfKey(const std::string& key) {
  int number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be digits, and a leading '0' is refused, so "01" is not zone 1. For example
  // "10" gives 9, while "11" and "0" give -1.
  if (error != std::errc() || end != key.data() + key.size() || key.front() == '0') return -1;
  return number >= 1 && number <= kZoneSlots ? number - 1 : -1;
}

std::string tracksFromJson(const Json& member, const fs::path& folder, ZoneTracks& tracks) {
  if (!member.is_object()) return "\"tracks\" is not an object";
  for (const auto& [key, value] : member.items()) {
    const int zone = key.empty() ? -1 : zoneOfKey(key);
    if (zone < 0) return "\"tracks\" names zone \"" + key + "\", not 1 to " + std::to_string(kZoneSlots);
    if (!value.is_string() || value.get<std::string>().empty()) return "the track of zone " + key + " is not a file name";
    // emplace fails when the zone is already in the map, so a second key for one zone refuses the
    // member.
    if (!tracks.byZone.emplace(zone, resolvedPath(value.get<std::string>(), folder)).second)
      return "\"tracks\" names zone " + key + " twice";
  }
  return {};
}

}  // namespace

ZoneTracksRead readZoneTracks(const std::string& sidecarFile) {
  ZoneTracksRead read;
  const JsonFile file = readJsonFile(sidecarFile, kMaxLayoutFileBytes);
  // A missing file is not a problem: the status stays None and problem stays empty.
  if (file.missing) return read;
  // Refused is set first, so every early return below reports a refusal unless the status is
  // changed back.
  read.status = ZoneTracksRead::Status::Refused;
  read.problem = file.problem;
  if (!read.problem.empty()) return read;
  if (!file.value.contains("tracks")) {
    read.status = ZoneTracksRead::Status::None;
    return read;
  }
  read.problem = tracksFromJson(file.value["tracks"], fs::path(sidecarFile).parent_path(), read.tracks);
  if (read.problem.empty()) read.status = ZoneTracksRead::Status::Ok;
  else read.tracks = {};
  return read;
}

void setZoneTracksMember(Json& sidecar, const ZoneTracks& tracks, const fs::path& folder) {
  if (tracks.byZone.empty()) {
    sidecar.erase("tracks");
    return;
  }
  Json member = Json::object();
  // Zones are kept from 0, so zone 0 is written under the key "1", the inverse of zoneOfKey.
  for (const auto& [zone, path] : tracks.byZone) member[std::to_string(zone + 1)] = keptPath(path, folder);
  sidecar["tracks"] = member;
}

std::string writeZoneTracks(const std::string& sidecarFile, const ZoneTracks& tracks) {
  return rewriteJsonObjectFile(sidecarFile, kMaxLayoutFileBytes, [&](Json& sidecar) {
    setZoneTracksMember(sidecar, tracks, fs::path(sidecarFile).parent_path());
  });
}

}  // namespace hl
