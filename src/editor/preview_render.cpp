/*
 * Draws a zone's frames as RGBA pictures of the preview. Each placed lamp is drawn either as the
 * inside of a kLampSize square on a kLampSize pitch, with a one-pitch margin round the field, or
 * as one scale x scale block per spot. renderedExtent sets the picture's size, both for the
 * drawing and for renderedWidth and renderedHeight, so the two always agree. previewColours scans
 * frames 0..lastFrame lamp by lamp to collect the colours those pictures show, for choosing a
 * palette.
 */
#include "editor/preview_render.h"

#include <algorithm>
#include <unordered_set>

namespace hl {
namespace {

void fillRect(PictureFrame& frame, int left, int top, int width, int height, CellColor colour) {
  // The cell's low byte goes to red, the next to green and the third to blue; alpha is always
  // opaque.
  const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
                                static_cast<std::uint8_t>(colour >> 16 & 0xFF), 0xFF};
  // Pixels are written without bounds checks, so the rectangle must lie inside frame.width x
  // frame.height.
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      std::copy(rgba, rgba + 4, &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4]);
}

// Pixels across n lamp pitches.
int renderedExtent(const PreviewRenderOptions& o, int lamps) {
  // With scale 2 and 10 columns, the lamp field is 2 * 6 * 12 = 144 pixels wide; in pixel mode it
  // is 2 * 10 = 20.
  return o.scale * (o.pixels ? lamps : kLampSize * (lamps + 2));
}

}  // namespace

// Spot (0, 0) gets its square at (6, 6), leaving one pitch of margin.
LampSquare previewLampSquare(LampSpot spot) { return {kLampSize * (spot.x + 1), kLampSize * (spot.y + 1), kLampSize}; }

CellColor lampColour(const Project& project, int zone, int lamp, int frame) {
  // Cells outside the store read as black; the mask drops the bits above the three colour bytes.
  return Project::cellInStore(zone, lamp, frame) ? project.cell(zone, lamp, frame) & 0xFFFFFF : 0;
}

int renderedWidth(const PreviewRenderOptions& o) { return renderedExtent(o, o.geometry().columns()); }

int renderedHeight(const PreviewRenderOptions& o) { return renderedExtent(o, o.geometry().rowCount()); }

PictureFrame renderPreviewFrame(const Project& project, int zone, int frameIndex, const PreviewRenderOptions& o) {
  PictureFrame frame;
  renderPreviewFrameInto(project, zone, frameIndex, o, o.geometry(), frame);
  return frame;
}

void renderPreviewFrameInto(const Project& project, int zone, int frameIndex, const PreviewRenderOptions& o,
                            const LampGeometry& geometry, PictureFrame& frame) {
  frame.width = renderedExtent(o, geometry.columns());
  frame.height = renderedExtent(o, geometry.rowCount());
  frame.rgba.assign(static_cast<std::size_t>(frame.width) * frame.height * 4, 0);
  // The zeroed buffer has alpha 0; this fill makes the whole background opaque black.
  fillRect(frame, 0, 0, frame.width, frame.height, 0);
  const int s = o.scale;
  for (int j = 0; j < geometry.lampCount(); ++j) {
    const std::optional<LampSpot> spot = geometry.spot(j);
    if (!spot) continue;
    const CellColor colour = lampColour(project, zone, j, frameIndex);
    if (o.pixels) {
      fillRect(frame, spot->x * s, spot->y * s, s, s, colour);
    } else {
      // Inside the lamp's one-pixel outline.
      const LampSquare square = previewLampSquare(*spot);
      // The square's outer pixel is left as background: with scale 2, spot (0, 0) fills from (14,
      // 14) a block of 8 x 8.
      fillRect(frame, (square.left + 1) * s, (square.top + 1) * s, (square.size - 2) * s, (square.size - 2) * s, colour);
    }
  }
}

std::vector<CellColor> previewColours(const Project& project, int zone, int lastFrame, const PreviewRenderOptions& o,
                                      std::size_t limit) {
  const LampGeometry geometry = o.geometry();
  std::vector<int> drawn;
  // The panel shows between the lamps unless one pixel per lamp covers it.
  std::vector<bool> covered(static_cast<std::size_t>(geometry.columns()) * geometry.rowCount(), false);
  for (int j = 0; j < geometry.lampCount(); ++j)
    if (const std::optional<LampSpot> spot = geometry.spot(j)) {
      drawn.push_back(j);
      covered[static_cast<std::size_t>(spot->y) * geometry.columns() + spot->x] = true;
    }
  std::unordered_set<CellColor> colours;
  // Black is counted when the lamp field shows background between lamps, or when any spot is left
  // uncovered.
  if (!o.pixels || std::find(covered.begin(), covered.end(), false) != covered.end()) colours.insert(0);
  for (const int j : drawn) {
    // -1 differs from every masked colour, so the first frame is always inserted.
    CellColor last = -1;  // no colour: neighbouring frames mostly repeat one, skipped without the set
    for (int f = 0; f <= lastFrame; ++f) {
      const CellColor colour = lampColour(project, zone, j, f);
      if (colour == last) continue;
      last = colour;
      colours.insert(colour);
      // Once limit is passed, the function returns limit + 1 colours, unsorted, so the caller can
      // see they don't fit.
      if (colours.size() > limit) return {colours.begin(), colours.end()};
    }
  }
  std::vector<CellColor> sorted(colours.begin(), colours.end());
  // Sorting gives the full result a fixed order, independent of the hash set's.
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

}  // namespace hl
