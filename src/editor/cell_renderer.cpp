#include "editor/cell_renderer.h"

#include <algorithm>
#include <string>

#include "editor/brightness.h"
#include "editor/captions.h"
#include "editor/grid_map.h"
#include "model/display_tables.h"

namespace hl {
namespace {

constexpr int kMarkerColumn = 1;
constexpr int kCaptionSpill = kCellPaintSpill;  // the caption fill reaches under the marker strip

// Header rows use a compact font, as narrow as the designed one, so that
// three digits fit a 15-pixel column; longer numbers get a smaller size and,
// where even that is too wide, a condensed one.
constexpr int kHeaderFontSize = 7;
constexpr int kSmallHeaderFontSize = 6;

TRect grown(const TRect& r) { return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}; }

// Draws a header text whole inside its cell, one pixel short of the next one.
void drawHeaderText(TCanvas& canvas, const TRect& rect, const std::string& text) {
  const int room = std::max(1, rect.width() - 1);
  for (const int size : {kHeaderFontSize, kSmallHeaderFontSize}) {
    canvas.fontSize = size;
    if (canvas.textWidth(text) <= room) {
      canvas.textOut(rect.left, rect.top, text);
      return;
    }
  }
  canvas.fontStretch = room * 100 / canvas.textWidth(text);
  canvas.textOut(rect.left, rect.top, text);
  canvas.fontStretch = 100;
}

// A solid rectangle in one colour, outline included: the same pixels as a
// rectangle whose pen has the brush colour, on the painter's fastest path.
// The brush stays set as the background of the cell's text.
void fill(TCanvas& canvas, TColor colour, const TRect& r) {
  canvas.brushStyle = TBrushStyle::bsSolid;
  canvas.brushColor = colour;
  canvas.fillRect(r);
}

CellColor cellOf(const GridZoneView& view, int column, int row) {
  return Project::isZone(view.zone) ? gridCell(view.project, view.zone, row, column) : 0;
}

FrameTime frameTimeOf(const GridZoneView& view, int column) {
  return Project::isZone(view.zone) ? gridFrameTime(view.project, view.zone, column) : kResetFrameTime;
}

// Single-colour zones mark rows red, green, blue in turn from the first
// level row; full-colour zones mark every row blue.
TColor markerColour(int row, bool singleColour) {
  if (!singleColour) return clBlue;
  switch (row % 3) {
    case 1: return clGreen;
    case 2: return clBlue;
    default: return clRed;
  }
}

void drawFrameNumberRow(TCanvas& canvas, int column, const TRect& rect) {
  fill(canvas, clInactiveCaption, grown(rect));
  if (column == 0) canvas.textOut(rect.left, rect.top, "    N0");
  else if (column >= kFirstFrameColumn) drawHeaderText(canvas, rect, withLeadingBlank(std::to_string(frameOfColumn(column))));
}

void drawTimeRow(TCanvas& canvas, const GridZoneView& view, int column, int row, const TRect& rect) {
  fill(canvas, clGreen, grown(rect));
  if (column == 0) {
    canvas.textOut(rect.left, rect.top, row == kTimeValueRow ? " value" : " TimeType");
  } else if (column >= kFirstFrameColumn) {
    const FrameTime time = frameTimeOf(view, column);
    const std::string text = row == kTimeValueRow ? std::to_string(time.value) : frameTimeUnitText(time.unit);
    canvas.textOut(rect.left, rect.top, "    ");
    if (!text.empty()) drawHeaderText(canvas, rect, withLeadingBlank(text));
  }
}

void drawChannelCaption(TCanvas& canvas, int row, const TRect& rect) {
  fill(canvas, clSilver, grown(rect));
  fill(canvas, clSilver, {rect.left, rect.top, rect.right + kCaptionSpill, rect.bottom});
  canvas.textOut(rect.left, rect.top, channelCaption(channelOfRow(row)));
}

void drawMarker(TCanvas& canvas, int row, bool singleColour, const TRect& rect) {
  fill(canvas, markerColour(row, singleColour), {rect.left - 1, rect.top - 1, rect.right, rect.bottom + 1});
}

void drawFrameCell(TCanvas& canvas, const GridZoneView& view, CellColor value, const TRect& rect) {
  if (!view.singleColour) {
    fill(canvas, value, grown(rect));  // 0 is black: the lamp is off
    return;
  }
  if (value == 0) return;  // an empty level keeps the grid's background
  canvas.fontColor = value < 64 ? clRed : clYellow;
  fill(canvas, levelColours[static_cast<std::size_t>(shadeIndexOf(value))], grown(rect));
  // The number's box is filled with the shade it lies on, which changes no
  // pixel and lets the canvas copy box and number as one; a box reaching
  // past the shade would cover the neighbours, so such a number is drawn bare.
  const std::string number = withLeadingBlank(std::to_string(value));
  const bool boxInShade = canvas.textWidth(number) < rect.width() && canvas.textHeight(number) <= rect.height();
  if (!boxInShade) canvas.brushStyle = TBrushStyle::bsClear;
  canvas.textOut(rect.left + 1, rect.top + 1, number);
  canvas.brushStyle = TBrushStyle::bsSolid;
}

void drawLevelOutline(TCanvas& canvas, const TRect& r) {
  canvas.brushStyle = TBrushStyle::bsClear;
  canvas.penColor = clHotLight;
  canvas.rectangle(r);
  canvas.brushStyle = TBrushStyle::bsSolid;
}

}  // namespace

void drawGridCell(TCanvas& canvas, const GridZoneView& view, int column, int row, const TRect& rect) {
  const bool frameCell = row >= kFirstChannelRow && column >= kFirstFrameColumn;
  const CellColor value = frameCell ? cellOf(view, column, row) : 0;
  if (row == 0) drawFrameNumberRow(canvas, column, rect);
  else if (row == kTimeValueRow || row == kTimeUnitRow) drawTimeRow(canvas, view, column, row, rect);
  else if (column == 0) drawChannelCaption(canvas, row, rect);
  else if (column == kMarkerColumn) drawMarker(canvas, row, view.singleColour, rect);
  else drawFrameCell(canvas, view, value, rect);

  if (!view.singleColour || column == kMarkerColumn || (column == 0 && row > 0)) return;
  drawLevelOutline(canvas, frameCell && value == 0 ? grown(rect) : rect);
}

}  // namespace hl
