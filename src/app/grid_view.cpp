// Painting the pattern grid with the outline of its selection, and the
// read-out of the cell under the pointer.
#include <algorithm>

#include "app/form2.h"
#include "app/selection_mouse.h"
#include "editor/beat_frames.h"
#include "editor/captions.h"
#include "editor/cell_renderer.h"
#include "editor/grid_hit.h"
#include "editor/grid_selection.h"
#include "editor/grid_map.h"
#include "editor/track_strip.h"

namespace hl {

namespace {

// The part of the zone's track that frame column plays over, under its
// number: the waveform in dark blue, beats as red ticks above it, onsets as
// grey ticks below.
void drawTrackUnderNumber(TCanvas& canvas, const Project& project, int zone, const TrackSummary& track, int column,
                          const TRect& rect) {
  const FrameSpanMs span = frameSpanMs(project, zone, frameIndexOfColumn(column));
  const int top = rect.top + kFrameNumberHeight, height = rect.bottom - top;
  if (height <= 2) return;
  const StripDrawing drawing = drawTrackStrip(
      track, {FrameColumn{static_cast<double>(span.startMs), static_cast<double>(span.holdMs), rect.left, rect.right}},
      height);
  const int middle = top + height / 2;
  canvas.penWidth = 1;
  canvas.penColor = 0x803000;  // dark blue, red in the lowest byte
  for (const StripDrawing::Line& line : drawing.wave)
    canvas.line(line.x, middle - line.halfHeight, line.x, middle + line.halfHeight + 1);
  // Marks as short ticks at the edges, so that the sound under them shows:
  // beats from the top, onsets from the bottom.
  const int tick = std::max(height / 5, 2);
  for (const StripDrawing::Mark& mark : drawing.marks) {
    canvas.penColor = mark.beat ? clRed : clGray;
    if (mark.beat) canvas.line(mark.x, top, mark.x, top + tick);
    else canvas.line(mark.x, rect.bottom - tick, mark.x, rect.bottom);
  }
}

}  // namespace

void TForm2::StringGrid1DrawCell(TObject*, int ACol, int ARow, const TRect& Rect, unsigned) {
  TCanvas& canvas = StringGrid1->canvas();
  // Each cell starts from the grid's font, as a cell's text may change the colour.
  canvas.fontSize = StringGrid1->fontSize();
  canvas.fontColor = StringGrid1->fontColor();
  const int zone = editor.zone;
  drawGridCell(canvas, GridZoneView{project, zone, project.isSingleColourZone(zone)}, ACol, ARow, Rect);
  if (ARow == 0 && isFrameColumn(ACol))
    if (const auto track = zoneTracks.find(zone); track != zoneTracks.end())
      drawTrackUnderNumber(canvas, project, zone, track->second.summary, ACol, Rect);
  if (const auto block = outlinedBlock(editor.selection, *StringGrid1, dragStartPoint, dragEndPoint, editor.anchorCell))
    drawBlockOutline(canvas, *block, ACol, ARow, Rect);
}

void TForm2::StringGrid1MouseMove(TObject*, TShiftState Shift, int X, int Y) {
  selectionMouseMove(*this, StringGrid1->clientToScreen({X, Y}), Shift);
  const TPoint cell = StringGrid1->mouseToCell(X, Y);
  // Only frame cells are described: the header rows and columns hold no cell
  // of the store, and between or beyond the cells there is nothing at all.
  if (!isFrameCell(cell)) {
    cxLabel3->hide();
    return;
  }
  const int zone = editor.zone;
  const bool single = project.isSingleColourZone(zone);
  const CellColor value = Project::isZone(zone) ? gridCell(project, zone, cell.y, cell.x) : 0;
  const std::string text = cellReadout(cell.x, cell.y, single, value, wordings);
  const int width = readoutWidth(text);
  // Centred under the pointer as designed, but never outside the client area.
  const int left = std::clamp(X - width / 2 + 13, 0, std::max(0, clientWidth() - width));
  cxLabel3->setBounds(left, cxLabel3->top(), width, cxLabel3->height());
  cxLabel3->setCaption(text);
  cxLabel3->show();
}

}  // namespace hl
