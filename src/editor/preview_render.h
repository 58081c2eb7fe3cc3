#pragma once
// The preview as pictures: each frame of a zone drawn as the preview's lamps
// show it, with the time the frame is held, for animated output.
#include "formats/picture.h"
#include <optional>
#include <vector>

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

// The same drawn into a frame kept from one call to the next, for drawing
// many frames without allocating: geometry is options.geometry(), taken
// once. The frame's delay is left as it was.
void renderPreviewFrameInto(const Project& project, int zone, int frame, const PreviewRenderOptions& options,
                            const LampGeometry& geometry, PictureFrame& out);

// Every colour (packed as cells, without flag bits) that frames 0..lastFrame
// of a zone show drawn with these options: the lamps' colours and black where
// the panel shows between them. The search stops once more than limit are
// found, giving limit + 1 of them.
std::vector<CellColor> previewColours(const Project& project, int zone, int lastFrame,
                                      const PreviewRenderOptions& options, std::size_t limit);

// How long the preview holds frames: previewHoldMs (model/frame_hold.h).

}  // namespace hl
