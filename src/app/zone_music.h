#pragma once
// The music track of each zone as the window holds it: where it is, and
// what the grid's strip and "按节拍分帧" need of it (its loudness, beats and
// onsets), made once when the track is chosen or read.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/audio_output.h"
#include "editor/track_strip.h"

namespace hl {

struct ZoneTrack {
  std::string path;
  double tempoBpm = 0;  // 0: no tempo found
  TrackSummary summary;
  std::shared_ptr<const audio::AudioTrack> samples;  // what the preview plays
};

// Makes the output the preview plays tracks on; none: the preview runs silent.
using AudioOutputOpener = std::function<std::unique_ptr<audio::AudioOutput>()>;

// The preview while it plays a zone that has a track: its frame follows the
// sound's position, or, with no sound, the clock since it started.
struct MusicPlayback {
  bool on = false;
  std::unique_ptr<audio::AudioOutput> output;  // none: silent
  std::int64_t startedAtMs = 0;                // the clock when a silent run started
  bool saidSilent = false;                     // the user was told once already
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
