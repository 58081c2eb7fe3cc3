#pragma once
// A picture into the cells of one zone. A still picture's pixel columns
// become frames and its rows channels; each frame of an animated picture
// becomes one frame, its first row of pixels the channels, and its delay
// the frame's hold time. Pictures are scaled smoothly to the channel count;
// single-colour zones take the brightness as levels.
//
// importPicture is the one place an import changes the project: it checks
// and scales everything first and writes only when the picture can be used,
// so a picture that cannot be used changes nothing.
#include <optional>
#include <string>

#include "formats/picture.h"
#include "model/project.h"
#include "platform/types.h"

namespace hl {

// Every value a frame time in milliseconds can hold in a pattern image.
inline constexpr int kMaxMillisecondHold = 65535;
// What viewers show a frame without a delay for, and what such a frame gets.
inline constexpr int kUndelayedFrameMs = 100;

struct PictureImportRequest {
  int zone = 0;
  // Lamp and frame (from 0) of the first cell written.
  int lamp = 0, frame = 0;
  // The lamps (or level rows) and frames the zone holds.
  int zoneLamps = 1, zoneFrames = 1;
  bool levels = false;  // single-colour zone: brightness 0..255 instead of colours
  // Channels the picture is scaled to; by default those from the first lamp
  // to the zone's last.
  std::optional<int> channels;
  // A still picture's width in frames (its aspect is then not kept); the
  // number of frames taken from an animated one.
  std::optional<int> frames;
  // Hold of every frame written, in milliseconds, instead of the delays.
  std::optional<int> holdMs;
};

enum class PictureProblem {
  None,
  Empty,      // no frame, or a frame without pixels
  Malformed,  // a frame's pixel array does not match its size
  NoRoom,     // the first cell lies outside the zone's lamps or frames
};

struct PictureImportOutcome {
  PictureProblem problem = PictureProblem::None;
  int channels = 0;  // channels written
  int frames = 0;    // frames written
  // What did not fit the zone or one import's block limit (kCopyRows by
  // kCopyColumns), and the last channel and frame (from 1) that did.
  int channelsCut = 0;
  long long framesCut = 0;
  int lastChannel = 0;
  int lastFrame = 0;
};

PictureImportOutcome importPicture(Project& project, const Picture& picture, const PictureImportRequest& request);

// A frame time for a delay in milliseconds: milliseconds while they fit a
// pattern image's time field, whole seconds (rounded, at least 1) beyond;
// no delay counts as kUndelayedFrameMs.
FrameTime frameTimeOfDelay(long long delayMs);

// Why a picture cannot be imported, or None.
PictureProblem pictureProblemOf(const Picture& picture);

// The brightness of a colour, 0..255 (weights 0.299, 0.587, 0.114).
CellColor brightnessOf(CellColor colour);

}  // namespace hl
