/*
 * Maps pictures onto placed lamps. fitPictureIntoBox scales a picture into the lamps' bounding
 * box, keeping its aspect, and centres it. coloursAtLamps scales one frame to that fit and reads
 * the pixel under each placed lamp's spot. importPictureThroughLayout checks the picture and the
 * request, then calls coloursAtLamps for each frame. It writes the cells, and the frame times
 * where needed, into the project and reports the counts written and cut.
 */
#include "editor/picture_layout_import.h"

#include <algorithm>
#include <cmath>

#include "formats/picture_scale.h"

namespace hl {

PictureFit fitPictureIntoBox(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
  // The smaller ratio makes both sides fit: a 100x100 picture in a 20x10 box gets scale 0.1,
  // giving 10x10 at left 5, top 0.
  const double scale = std::min(double(boxWidth) / pictureWidth, double(boxHeight) / pictureHeight);
  PictureFit fit;
  // The clamp keeps at least one spot each way, so a 1000x1 picture in a 10x10 box gets a height
  // of 1, not 0.
  fit.width = std::clamp(int(std::lround(pictureWidth * scale)), 1, boxWidth);
  fit.height = std::clamp(int(std::lround(pictureHeight * scale)), 1, boxHeight);
  fit.left = (boxWidth - fit.width) / 2;
  fit.top = (boxHeight - fit.height) / 2;
  return fit;
}

std::vector<CellColor> coloursAtLamps(const PictureFrame& frame, const LampGeometry& geometry) {
  std::vector<CellColor> colours(static_cast<std::size_t>(geometry.lampCount()), 0);
  // An empty box leaves every lamp black; fitPictureIntoBox needs a box of at least 1 x 1.
  if (geometry.columns() < 1 || geometry.rowCount() < 1) return colours;
  const PictureFit fit = fitPictureIntoBox(geometry.columns(), geometry.rowCount(), frame.width, frame.height);
  // The frame is scaled to exactly the fitted size, so each spot inside the fit reads one scaled
  // pixel.
  const ScaledColours scaled = scaleFrame(frame, fit.width, fit.height, fit.width);
  for (int lamp = 0; lamp < geometry.lampCount(); ++lamp) {
    const std::optional<LampSpot> spot = geometry.spot(lamp);
    if (!spot) continue;
    // Spots are in box coordinates, so the fit's offset is taken off; with left 5 and width 10,
    // spot x 3 falls in the margin and stays black, while spot x 7 reads column 2.
    const int x = spot->x - fit.left, y = spot->y - fit.top;
    if (x >= 0 && x < fit.width && y >= 0 && y < fit.height)
      colours[static_cast<std::size_t>(lamp)] = static_cast<CellColor>(scaled.at(x, y));
  }
  return colours;
}

PictureImportOutcome importPictureThroughLayout(Project& project, const Picture& picture, const LampGeometry& geometry,
                                                const LayoutPictureRequest& request) {
  PictureImportOutcome outcome;
  // If pictureProblemOf reports any problem, the function returns before the project is touched.
  if ((outcome.problem = pictureProblemOf(picture)) != PictureProblem::None) return outcome;
  // The last writable frame is bounded by both the zone's frames and the store's.
  const int lastFrame = std::min(request.zoneFrames, kStoreFrames) - 1;
  if (!Project::isZone(request.zone) || request.frame < 0 || request.frame > lastFrame || geometry.columns() < 1) {
    outcome.problem = PictureProblem::NoRoom;
    return outcome;
  }
  const int wanted = picture.animated ? static_cast<int>(picture.frames.size()) : 1;
  // For an animated picture of 30 frames, zoneFrames 20 and a start of 15: lastFrame is 19, frames
  // is 5 and framesCut is 25.
  const int frames = std::min(wanted, lastFrame - request.frame + 1);
  // Lamps past kStoreLamps are not written; they are reported as channelsCut.
  const int lamps = std::min(geometry.lampCount(), kStoreLamps);
  for (int f = 0; f < frames; ++f) {
    const PictureFrame& source = picture.frames[static_cast<std::size_t>(f)];
    const std::vector<CellColor> colours = coloursAtLamps(source, geometry);
    const int frame = request.frame + f;
    for (int lamp = 0; lamp < lamps; ++lamp) {
      // Unplaced lamps are skipped, so their cells keep what they had.
      if (!geometry.spot(lamp)) continue;
      const CellColor colour = colours[static_cast<std::size_t>(lamp)];
      project.setCell(request.zone, lamp, frame, request.levels ? brightnessOf(colour) : colour);
    }
    // A still picture without a requested hold leaves the frame's time as it was; holdMs overrides
    // each frame's own delay.
    if (request.holdMs || picture.animated) {
      const FrameTime time = frameTimeOfDelay(request.holdMs ? *request.holdMs : source.delayMs);
      project.setFrameTime(request.zone, frame, time.value, time.unit);
    }
  }
  outcome.channels = lamps;
  outcome.frames = frames;
  outcome.channelsCut = geometry.lampCount() - lamps;
  outcome.framesCut = wanted - frames;
  outcome.lastChannel = lamps;
  // Both counts are reported from 1: a start of 15 with 5 frames writes indexes 15 to 19 and
  // reports 20.
  outcome.lastFrame = request.frame + frames;
  return outcome;
}

}  // namespace hl
