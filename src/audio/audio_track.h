#pragma once
// A music track decoded into mono samples, and the peaks drawn under it.
#include <optional>
#include <string>
#include <vector>

namespace hl::audio {

struct AudioTrack {
  int sampleRate = 0;
  std::vector<float> mono;  // -1..1, channels averaged
  double durationMs() const;
};

struct AudioRead {
  std::optional<AudioTrack> track;
  std::string problem;  // "" when read; else in English
};

// Decodes WAV, FLAC, Ogg Vorbis and MP3 (whatever this libsndfile reads).
// Refuses, with a problem and no track, a missing file, a folder, a file it
// cannot decode, and a file longer than 60 minutes of 192 kHz stereo.
AudioRead readAudioFile(const std::string& path);

// Peaks for drawing: for each bucket of msPerBucket the largest |sample|,
// 0..1; bucket i starts at i * msPerBucket. Empty when msPerBucket is not a
// positive number or is shorter than one sample.
std::vector<float> peakEnvelope(const AudioTrack& track, double msPerBucket);

}  // namespace hl::audio
