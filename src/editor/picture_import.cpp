/*
 * Imports a picture into one zone by checking and building all of its cells before touching the
 * project. The importer validates the picture and then sizes a block from the request, the zone,
 * the store and the copy-block limits. It fills the block by scaling: a still picture is scaled
 * whole, and an animated one uses the first pixel row of each frame. Colours become brightness
 * levels for level zones, and only then are the rows and hold times written. The outcome reports
 * what was written and what did not fit.
 */
#include "editor/picture_import.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/copy_buffer.h"
#include "formats/picture_scale.h"

namespace hl {

// Size is checked before wellFormed, so a zero-sized frame reports Empty. The first failing frame
// decides the problem.
PictureProblem pictureProblemOf(const Picture& picture) {
  if (picture.frames.empty()) return PictureProblem::Empty;
  for (const PictureFrame& frame : picture.frames) {
    if (frame.width <= 0 || frame.height <= 0) return PictureProblem::Empty;
    if (!frame.wellFormed()) return PictureProblem::Malformed;
  }
  return PictureProblem::None;
}

namespace {

// The cells one import writes: rows x columns colours, row by row.
struct Block {
  int rows = 0;
  int columns = 0;
  std::vector<CellColor> cells;
  // The row is widened to size_t before multiplying, so large blocks index without int overflow.
  CellColor& at(int row, int column) { return cells[static_cast<std::size_t>(row) * columns + column]; }
};

// A still picture: scaled to channels rows and wanted columns, of which the
// top-left block is kept.
void fillFromStill(Block& block, const PictureFrame& frame, int channels, long long wanted) {
  const ScaledColours scaled = scaleFrame(frame, wanted, channels, block.columns);
  for (int r = 0; r < block.rows; ++r)
    for (int c = 0; c < block.columns; ++c) block.at(r, c) = scaled.at(c, r);
}

// An animated picture: the first pixel row of frame c, scaled to channels
// pixels, is column c.
void fillFromAnimation(Block& block, const Picture& picture, int channels) {
  for (int c = 0; c < block.columns; ++c) {
    // For animated pictures, block.columns never exceeds the frame count (see wantedColumns), so
    // this index stays in range.
    const PictureFrame& frame = picture.frames[static_cast<std::size_t>(c)];
    PictureFrame firstRow{frame.width, 1, {}, 0};
    // Four bytes per pixel, so the first width * 4 bytes are exactly pixel row 0.
    firstRow.rgba.assign(frame.rgba.begin(), frame.rgba.begin() + 4 * static_cast<std::ptrdiff_t>(frame.width));
    const ScaledColours scaled = scaleFrame(firstRow, channels, 1, block.rows);
    for (int r = 0; r < block.rows; ++r) block.at(r, c) = scaled.at(r, 0);
  }
}

// Columns the picture asks for before any clipping.
long long wantedColumns(const Picture& picture, const PictureImportRequest& request, int channels) {
  if (picture.animated) {
    const auto available = static_cast<long long>(picture.frames.size());
    // A requested count is raised to 1 and capped at the frames there are.
    return request.frames ? std::min<long long>(std::max(*request.frames, 1), available) : available;
  }
  if (request.frames) return std::max(*request.frames, 1);
  const PictureFrame& frame = picture.frames.front();
  // The aspect is kept. For example, 200 by 50 pixels on 10 channels gives 200 * 10 / 50 = 40
  // columns.
  const double aspectWidth = static_cast<double>(frame.width) * channels / frame.height;
  // The cap keeps llround within long long for extreme aspects.
  return std::max(1LL, std::llround(std::min(aspectWidth, 1e15)));
}

}  // namespace

// For example, 1499 ms stays 1499 ms, 70000 ms becomes 70 s, and 0 or less becomes
// kUndelayedFrameMs. Delays past 65535 rounded seconds fall through to rounded minutes, capped at
// kMaxMillisecondHold.
FrameTime frameTimeOfDelay(long long delayMs) {
  if (delayMs <= 0) delayMs = kUndelayedFrameMs;
  if (delayMs <= kMaxMillisecondHold) return {static_cast<std::int32_t>(delayMs), TimeUnit::Milliseconds};
  const long long seconds = (delayMs + 500) / 1000;
  if (seconds <= kMaxMillisecondHold) return {static_cast<std::int32_t>(seconds), TimeUnit::Seconds};
  const long long minutes = std::min<long long>((delayMs + 30000) / 60000, kMaxMillisecondHold);
  return {static_cast<std::int32_t>(minutes), TimeUnit::Minutes};
}

CellColor brightnessOf(CellColor colour) {
  const int red = colour & 0xFF, green = colour >> 8 & 0xFF, blue = colour >> 16 & 0xFF;
  // The +500 rounds to nearest. White gives (1000 * 255 + 500) / 1000 = 255, so results stay
  // 0..255.
  return (299 * red + 587 * green + 114 * blue + 500) / 1000;
}

PictureImportOutcome importPicture(Project& project, const Picture& picture, const PictureImportRequest& request) {
  PictureImportOutcome outcome;
  if ((outcome.problem = pictureProblemOf(picture)) != PictureProblem::None) return outcome;
  // A zone of 0 lamps gives -1 here, which makes every lamp NoRoom.
  const int lastLamp = std::min(request.zoneLamps, kStoreLamps) - 1;
  const int lastFrame = std::min(request.zoneFrames, kStoreFrames) - 1;
  const int lamp = request.lamp, frame = request.frame;
  if (!Project::isZone(request.zone) || lamp < 0 || frame < 0 || lamp > lastLamp || frame > lastFrame) {
    outcome.problem = PictureProblem::NoRoom;
    return outcome;
  }

  // By default the channel count is the room from lamp to the zone's last lamp. It is never below
  // 1.
  const int channels = std::max(request.channels.value_or(lastLamp - lamp + 1), 1);
  const long long wanted = wantedColumns(picture, request, channels);
  Block block;
  block.rows = std::min({channels, lastLamp - lamp + 1, kCopyRows});
  // The minimum is taken in long long before narrowing, so a huge wanted count cannot wrap the
  // int.
  block.columns = static_cast<int>(std::min<long long>({wanted, lastFrame - frame + 1LL, kCopyColumns}));
  block.cells.resize(static_cast<std::size_t>(block.rows) * block.columns);
  if (picture.animated) fillFromAnimation(block, picture, channels);
  else fillFromStill(block, picture.frames.front(), channels, wanted);
  if (request.levels)
    for (CellColor& cell : block.cells) cell = brightnessOf(cell);

  // Nothing above wrote to the project, so every earlier return leaves it unchanged.
  for (int r = 0; r < block.rows; ++r)
    project.writeCellRun(request.zone, lamp + r, frame, block.columns, &block.at(r, 0));
  for (int c = 0; c < block.columns; ++c) {
    // holdMs overrides all delays. A still picture without it keeps the zone's existing frame
    // times.
    if (request.holdMs) {
      const FrameTime time = frameTimeOfDelay(*request.holdMs);
      project.setFrameTime(request.zone, frame + c, time.value, time.unit);
    } else if (picture.animated) {
      const FrameTime time = frameTimeOfDelay(picture.frames[static_cast<std::size_t>(c)].delayMs);
      project.setFrameTime(request.zone, frame + c, time.value, time.unit);
    }
  }

  outcome.channels = block.rows;
  outcome.frames = block.columns;
  outcome.channelsCut = channels - block.rows;
  outcome.framesCut = wanted - block.columns;
  // lamp + rows is already the 1-based number of the last channel written. For example, lamp 0
  // with 3 rows gives channel 3.
  outcome.lastChannel = lamp + block.rows;
  outcome.lastFrame = frame + block.columns;
  return outcome;
}

}  // namespace hl
