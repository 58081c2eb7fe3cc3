#pragma once
// The music track of each zone as the window holds it: where it is, and
// what the grid's strip and "按节拍分帧" need of it (its loudness, beats and
// onsets), made once when the track is chosen or read.
#include <map>
#include <optional>
#include <string>

#include "editor/track_strip.h"

namespace hl {

struct ZoneTrack {
  std::string path;
  double tempoBpm = 0;  // 0: no tempo found
  TrackSummary summary;
};

// The track of path decoded and analysed; none, with the reader's words in
// problem, when it cannot be read.
std::optional<ZoneTrack> loadZoneTrack(const std::string& path, std::string& problem);

// Zone (from 0) -> its track.
using ZoneTrackMap = std::map<int, ZoneTrack>;

// The grid's frame-number row: tall enough for the strip under the numbers
// while the zone shown has a track.
inline constexpr int kPlainFrameRowHeight = 15;
inline constexpr int kTrackFrameRowHeight = 40;
inline constexpr int kFrameNumberHeight = 13;  // the numbers' part of the row, at its top

}  // namespace hl
