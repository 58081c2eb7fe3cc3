// The preview of a zone that has a music track plays the track from the
// zone's first frame and shows, at each short tick, the frame whose span
// holds the sound's position: the audio clock leads, not the timer, so the
// lamps and the sound never drift apart. With no sound device the frames
// follow the clock and the user is told once.
#include "app/form2.h"
#include "app/music_texts.h"
#include "editor/beat_frames.h"
#include "editor/preview_render.h"
#include "platform/application.h"

namespace hl {
namespace {

constexpr int kMusicTickMs = 20;
constexpr int kPlainTickMs = 500;  // the preview's own tick

// The frame of 0..lastFrame whose span holds atMs; -1 past the last one.
int frameAt(const Project& project, int zone, int lastFrame, double atMs) {
  long long start = 0, previous = 0;
  for (int frame = 0; frame <= lastFrame; ++frame) {
    const long long hold = previewHoldMs(project, zone, frame, previous);
    if (atMs < static_cast<double>(start + hold)) return frame;
    start += hold;
  }
  return -1;
}

}  // namespace

void TForm2::startMusic() {
  const auto track = zoneTracks.find(editor.zone);
  if (track == zoneTracks.end() || !track->second.samples) return;
  music.on = true;
  music.startedAtMs = application().clock().nowMs();
  music.output = openAudioOutput ? openAudioOutput() : nullptr;
  std::string problem = music.output ? music.output->start(track->second.samples, 0) : "no sound device";
  if (!problem.empty()) {
    music.output.reset();
    if (!music.saidSilent) showStatus(Phrase(music_text::kPreviewSilent).with("reason", problem));
    music.saidSilent = true;
  }
  Timer3->setInterval(kMusicTickMs);
}

void TForm2::stopMusic() {
  if (!music.on) return;
  if (music.output) music.output->stop();
  music.output.reset();
  music.on = false;
  Timer3->setInterval(kPlainTickMs);
}

void TForm2::musicTick() {
  const int zone = editor.zone;
  const double atMs = music.output ? music.output->positionMs()
                                   : static_cast<double>(application().clock().nowMs() - music.startedAtMs);
  int frame = frameAt(project, zone, preview.lastFrame, atMs);
  if (frame < 0) {
    // Past the last frame: both start again from the first.
    music.startedAtMs = application().clock().nowMs();
    if (music.output) music.output->start(zoneTracks.at(zone).samples, 0);
    frame = 0;
  }
  if (frame == preview.frame) return;
  preview.frame = frame;
  for (std::size_t j = 0; j < previewField.colours.size(); ++j)
    previewField.colours[j] = lampColour(project, zone, static_cast<int>(j), frame);
  PaintBoxLamps->invalidate();
}

}  // namespace hl
