#pragma once
// A picture through the lamps as they hang: each placed lamp takes the
// colour of the piece of the picture over its spot. The picture is fitted
// into the bounding box of the placed lamps, aspect kept and centred, and
// averaged over what each lamp covers when it shrinks; a lamp the picture
// does not reach is black. A still picture makes one frame; an animated one
// a frame per picture frame, its delay the hold time.
#include <optional>
#include <vector>

#include "editor/picture_import.h"
#include "formats/picture.h"
#include "model/lamp_geometry.h"
#include "model/project.h"

namespace hl {

struct LayoutPictureRequest {
  int zone = 0;
  int frame = 0;       // the first frame written, from 0
  int zoneFrames = 1;  // frames the zone holds
  bool levels = false;  // single-colour zone: brightness 0..255 instead of colours
  // Hold of every frame written, in milliseconds, instead of the delays.
  std::optional<int> holdMs;
};

// Where a picture fitted into a box of lamp spots lies, aspect kept and
// centred, in whole spots: at least one spot each way, never past the box.
// Needs a box and a picture of at least 1 x 1.
struct PictureFit {
  int left = 0, top = 0, width = 1, height = 1;
};
PictureFit fitPictureIntoBox(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);

// The colour of each lamp of geometry over one picture frame (by lamp index;
// 0 for an unplaced lamp). Needs a well-formed frame.
std::vector<CellColor> coloursAtLamps(const PictureFrame& frame, const LampGeometry& geometry);

// Writes the placed lamps of each frame (unplaced lamps keep their cells)
// from request.frame on, clipped to the zone's frames and the store's lamps.
// The outcome reports as the grid import does: lamps as channels.
PictureImportOutcome importPictureThroughLayout(Project& project, const Picture& picture, const LampGeometry& geometry,
                                                const LayoutPictureRequest& request);

}  // namespace hl
