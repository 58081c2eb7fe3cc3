#pragma once
// The music track of each zone, kept as the "tracks" member of a sidecar
// JSON file (the pattern's NAME.hueloom.json, or the working pattern's in
// the user's settings folder), beside the members other features keep:
//   "tracks": {"1": "music/song.flac", "3": "/home/me/other.mp3"}
// Keys are zone numbers 1..10; paths are written relative to the sidecar's
// folder when the track lies inside it. A key that is not a zone number, a
// zone named twice or a path that is not a string refuses the member.
#include <map>
#include <string>

namespace hl {

struct ZoneTracks {
  std::map<int, std::string> byZone;  // zone from 0 -> the track's path
  bool operator==(const ZoneTracks&) const = default;
};

struct ZoneTracksRead {
  enum class Status { None, Ok, Refused };  // None: no file, or no "tracks" member
  Status status = Status::None;
  ZoneTracks tracks;    // Ok; paths made absolute
  std::string problem;  // Refused
};

ZoneTracksRead readZoneTracks(const std::string& sidecarFile);
// Sets the sidecar's "tracks" member (removes it when there is no track)
// and writes the file whole through a temporary file, keeping its other
// members; a file that cannot be read as a JSON object is left as it is and
// the problem given. "" on success.
std::string writeZoneTracks(const std::string& sidecarFile, const ZoneTracks& tracks);

}  // namespace hl
