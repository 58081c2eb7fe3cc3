#pragma once
// The preview as pictures: each frame of a zone drawn as the preview's lamps
// show it, with the time the frame is held, for animated output.
#include "formats/picture.h"
#include <optional>

#include "model/frame_hold.h"
#include "model/lamp_geometry.h"
#include "model/project.h"

namespace hl {

// Lamp field of the preview: lamps in rows of lampsPerRow, each a kLampSize
// square with a one-pixel outline on a pitch of kLampSize, the field kLampSize
// in from the panel's edges. The panel's background and the lamps' outline
// are the system colours the window shows black.
inline constexpr int kLampSize = 6;

struct PreviewRenderOptions {
  int lampCount = 1;
  int lampsPerRow = 1;
  int scale = 1;        // every pixel drawn as scale x scale
  bool pixels = false;  // one pixel per lamp instead of the lamp field
  // The lamps as they hang; without one, rows of lampsPerRow.
  std::optional<LampGeometry> layout;
  LampGeometry geometry() const { return layout ? *layout : LampGeometry::rows(lampCount, lampsPerRow); }
};

// The square of the panel where the lamp at a spot is drawn, in pixels.
struct LampSquare {
  int left = 0;
  int top = 0;
  int size = kLampSize;
};
LampSquare previewLampSquare(LampSpot spot);

// The colour lamp j (from 0) shows in a frame of a zone: its cell, without
// the flag bits; black past the store.
CellColor lampColour(const Project& project, int zone, int lamp, int frame);

// Size in pixels of every frame drawn with these options.
int renderedWidth(const PreviewRenderOptions& options);
int renderedHeight(const PreviewRenderOptions& options);

// The lamps of one frame of a zone: lamp j shows its cell, a brightness
// level as the colour of its number (shades of red).
PictureFrame renderPreviewFrame(const Project& project, int zone, int frame, const PreviewRenderOptions& options);

// How long the preview holds frames: previewHoldMs (model/frame_hold.h).

}  // namespace hl
