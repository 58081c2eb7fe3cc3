// The default output device through PortAudio: a callback hands the device
// the track's samples from a position that only it advances.
#include <portaudio.h>

#include <algorithm>
#include <atomic>

#include "audio/audio_output.h"

namespace hl::audio {
namespace {

// Owns at most one open PortAudio stream. PortAudio is initialised on the first start that reaches
// it, and terminated in the destructor only if that happened.
class DeviceOutput final : public AudioOutput {
 public:
  ~DeviceOutput() override {
    stop();
    if (initialised_) Pa_Terminate();
  }

  std::string start(std::shared_ptr<const AudioTrack> track, double fromMs) override {
    // Closes any running stream first, so the old callback no longer reads track_ before it is
    // replaced.
    stop();
    if (!track || track->sampleRate <= 0) return "no track to play";
    if (!initialised_) {
      if (const PaError error = Pa_Initialize(); error != paNoError) return Pa_GetErrorText(error);
      initialised_ = true;
    }
    track_ = std::move(track);
    // For example, fromMs 1500 at 44100 Hz starts at sample 66150, and a negative fromMs starts at
    // sample 0.
    next_ = static_cast<std::size_t>(std::max(fromMs, 0.0) * track_->sampleRate / 1000);
    // Opens one float32 output channel at the track's own rate, so each frame the device takes is
    // one mono sample.
    const PaError error = Pa_OpenDefaultStream(&stream_, 0, 1, paFloat32, track_->sampleRate,
                                               paFramesPerBufferUnspecified, &DeviceOutput::fill, this);
    if (error != paNoError) {
      stream_ = nullptr;
      return Pa_GetErrorText(error);
    }
    if (const PaError started = Pa_StartStream(stream_); started != paNoError) {
      Pa_CloseStream(stream_);
      stream_ = nullptr;
      return Pa_GetErrorText(started);
    }
    return "";
  }

  // Reports the next sample the callback will hand over, loaded atomically because the device
  // thread writes it.
  double positionMs() const override {
    if (!track_ || track_->sampleRate <= 0) return 0;
    return static_cast<double>(next_.load()) * 1000 / track_->sampleRate;
  }

  void stop() override {
    if (!stream_) return;
    Pa_StopStream(stream_);
    Pa_CloseStream(stream_);
    stream_ = nullptr;
  }

 private:
  // On the device's thread: the next samples, silence past the track's end.
  static int fill(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                  PaStreamCallbackFlags, void* self) {
    auto& me = *static_cast<DeviceOutput*>(self);
    auto* out = static_cast<float*>(output);
    const std::vector<float>& samples = me.track_->mono;
    std::size_t at = me.next_.load();
    for (unsigned long i = 0; i < frames; ++i, ++at) out[i] = at < samples.size() ? samples[at] : 0.0f;
    // Only the callback advances next_ while the stream plays, so positionMs follows what the
    // device has actually taken.
    me.next_.store(at);
    return paContinue;
  }

  bool initialised_ = false;
  PaStream* stream_ = nullptr;
  std::shared_ptr<const AudioTrack> track_;
  std::atomic<std::size_t> next_{0};
};

}  // namespace

std::unique_ptr<AudioOutput> makeDeviceOutput() { return std::make_unique<DeviceOutput>(); }

}  // namespace hl::audio
