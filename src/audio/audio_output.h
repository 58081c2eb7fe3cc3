#pragma once
// A track played on a sound device. The position it reports is the audio
// clock (the samples the device has taken), which the preview follows so
// that the lamps and the sound never drift apart.
#include <memory>
#include <string>

#include "audio/audio_track.h"

namespace hl::audio {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays track from fromMs on; "" or why no sound can be played (then
  // nothing plays).
  virtual std::string start(std::shared_ptr<const AudioTrack> track, double fromMs) = 0;
  // How far into the track the sound is, in ms.
  virtual double positionMs() const = 0;
  virtual void stop() = 0;
};

// The default output device, through PortAudio.
std::unique_ptr<AudioOutput> makeDeviceOutput();

}  // namespace hl::audio
