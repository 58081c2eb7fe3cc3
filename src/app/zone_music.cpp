/*
 * Decodes an audio file and builds a zone's track from it: beat analysis gives tempo, beats and
 * onsets, a loudness envelope is sampled every 5 ms, and the decoded samples are kept for the
 * preview to play.
 */
#include "app/zone_music.h"

#include "audio/audio_track.h"
#include "audio/beat_analysis.h"

namespace hl {

// Fine enough for a column of a few pixels a frame of 50 ms.
constexpr double kMsPerPeak = 5;

std::optional<ZoneTrack> loadZoneTrack(const std::string& path, std::string& problem) {
  audio::AudioRead read = audio::readAudioFile(path);
  if (!read.track) {
    // On a failed read the reader's own words go to the caller and no track is made.
    problem = read.problem;
    return std::nullopt;
  }
  const audio::BeatAnalysis beats = audio::analyseBeats(*read.track);
  ZoneTrack track;
  track.path = path;
  track.tempoBpm = beats.tempoBpm;
  track.summary = TrackSummary{.durationMs = read.track->durationMs(),
                               .msPerPeak = kMsPerPeak,
                               .peaks = audio::peakEnvelope(*read.track, kMsPerPeak),
                               .beatsMs = beats.beatsMs,
                               .onsetsMs = beats.onsetsMs};
  // The samples are moved only after the analysis, envelope and duration have read them; moving
  // earlier would leave those reading a moved-from track.
  track.samples = std::make_shared<const audio::AudioTrack>(std::move(*read.track));
  return track;
}

}  // namespace hl
