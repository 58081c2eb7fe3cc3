#include "editor/preview_render.h"

#include <algorithm>

#include "editor/preview.h"

namespace hl {
namespace {

int rowsOf(const PreviewRenderOptions& o) { return (o.lampCount + o.lampsPerRow - 1) / o.lampsPerRow; }

void fillRect(PictureFrame& frame, int left, int top, int width, int height, CellColor colour) {
  const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>(colour >> 8 & 0xFF),
                                static_cast<std::uint8_t>(colour >> 16 & 0xFF), 0xFF};
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      std::copy(rgba, rgba + 4, &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4]);
}

}  // namespace

int renderedWidth(const PreviewRenderOptions& o) {
  const int lamps = std::min(o.lampCount, o.lampsPerRow);
  return o.scale * (o.pixels ? lamps : kLampSize * (lamps + 2));
}

int renderedHeight(const PreviewRenderOptions& o) {
  return o.scale * (o.pixels ? rowsOf(o) : kLampSize * (rowsOf(o) + 2));
}

PictureFrame renderPreviewFrame(const Project& project, int zone, int column, const PreviewRenderOptions& o) {
  PictureFrame frame{renderedWidth(o), renderedHeight(o), {}, 0};
  frame.rgba.assign(static_cast<std::size_t>(frame.width) * frame.height * 4, 0);
  fillRect(frame, 0, 0, frame.width, frame.height, 0);
  const int s = o.scale;
  for (int j = 0; j < o.lampCount; ++j) {
    const int row = kFirstChannelRow + j;
    const CellColor colour = row < kStoreRows ? project.cell(zone, row, column) & 0xFFFFFF : 0;
    const int x = j % o.lampsPerRow, y = j / o.lampsPerRow;
    if (o.pixels) fillRect(frame, x * s, y * s, s, s, colour);
    else fillRect(frame, (kLampSize * (x + 1) + 1) * s, (kLampSize * (y + 1) + 1) * s, (kLampSize - 2) * s,
                  (kLampSize - 2) * s, colour);
  }
  return frame;
}

long long previewHoldMs(const Project& project, int zone, int column, long long& previous) {
  static constexpr long long kMsPerCount[] = {1, 1000, 60000};
  const ZoneSettings& settings = project.zoneSettings(project.settingsIndexOf(zone));
  const PreviewHold unusable{0, -1};
  const PreviewHold hold = holdOf(project.frameTime(zone, column), settings, unusable);
  if (hold.scale < 0) return previous;
  return previous = std::max(hold.time, 0) * kMsPerCount[hold.scale];
}

}  // namespace hl
