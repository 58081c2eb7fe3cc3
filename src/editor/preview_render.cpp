#include "editor/preview_render.h"

#include <algorithm>

namespace hl {
namespace {

void fillRect(PictureFrame& frame, int left, int top, int width, int height, CellColor colour) {
  const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
                                static_cast<std::uint8_t>(colour >> 16 & 0xFF), 0xFF};
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      std::copy(rgba, rgba + 4, &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4]);
}

}  // namespace

LampSquare previewLampSquare(LampSpot spot) { return {kLampSize * (spot.x + 1), kLampSize * (spot.y + 1), kLampSize}; }

CellColor lampColour(const Project& project, int zone, int lamp, int frame) {
  return Project::cellInStore(zone, lamp, frame) ? project.cell(zone, lamp, frame) & 0xFFFFFF : 0;
}

int renderedWidth(const PreviewRenderOptions& o) {
  const int lamps = o.geometry().columns();
  return o.scale * (o.pixels ? lamps : kLampSize * (lamps + 2));
}

int renderedHeight(const PreviewRenderOptions& o) {
  const int rows = o.geometry().rowCount();
  return o.scale * (o.pixels ? rows : kLampSize * (rows + 2));
}

PictureFrame renderPreviewFrame(const Project& project, int zone, int frameIndex, const PreviewRenderOptions& o) {
  PictureFrame frame{renderedWidth(o), renderedHeight(o), {}, 0};
  frame.rgba.assign(static_cast<std::size_t>(frame.width) * frame.height * 4, 0);
  fillRect(frame, 0, 0, frame.width, frame.height, 0);
  const int s = o.scale;
  const LampGeometry geometry = o.geometry();
  for (int j = 0; j < geometry.lampCount(); ++j) {
    const std::optional<LampSpot> spot = geometry.spot(j);
    if (!spot) continue;
    const CellColor colour = lampColour(project, zone, j, frameIndex);
    if (o.pixels) {
      fillRect(frame, spot->x * s, spot->y * s, s, s, colour);
    } else {
      // Inside the lamp's one-pixel outline.
      const LampSquare square = previewLampSquare(*spot);
      fillRect(frame, (square.left + 1) * s, (square.top + 1) * s, (square.size - 2) * s, (square.size - 2) * s, colour);
    }
  }
  return frame;
}

}  // namespace hl
