#include "editor/preview_field.h"

#include <algorithm>
#include <cmath>

#include "editor/picture_layout_import.h"
#include "editor/preview_render.h"

namespace hl {
namespace {

// Over a background picture a lamp takes this share (percent) of its pitch.
constexpr int kLampShareOverPicture = 60;

// Pixels a spot takes at zoom 1: a layout as large as fits with a spot's
// margin all round, rows of lamps as they always were.
double basePitch(const LampField& field, FieldArea area) {
  if (!field.fitted) return kLampSize;
  const int columns = std::max(field.geometry.columns(), 1) + 2;
  const int rows = std::max(field.geometry.rowCount(), 1) + 2;
  const int fits = std::min(std::max(area.width, 0) / columns, std::max(area.height, 0) / rows);
  return std::clamp(fits, kMinFittedPitch, kMaxFittedPitch);
}

int at(double pixels) { return static_cast<int>(std::lround(pixels)); }

// Where the lamps' frame starts in the field's frame: a fitted layout is
// centred in the field as fitted (zoom and pan then move it from there).
TPoint originOf(const LampField& field, FieldArea area) {
  if (!field.fitted) return {0, 0};
  const double pitch = basePitch(field, area);
  return {at((area.width - pitch * (std::max(field.geometry.columns(), 1) + 2)) / 2),
          at((area.height - pitch * (std::max(field.geometry.rowCount(), 1) + 2)) / 2)};
}

// The square of spot (x, y) in the field's pixels.
TRect squareAt(double x, double y, double pitch, const PreviewView& view, const LampField& field, FieldArea area) {
  const TPoint origin = originOf(field, area);
  const int left = origin.x + view.panX + at(pitch * (x + 1)) - area.left;
  const int top = origin.y + view.panY + at(pitch * (y + 1)) - area.top;
  const int side = std::max(at(pitch), 1);
  return {left, top, left + side, top + side};
}

bool overlaps(const TRect& r, FieldArea area) {
  return r.right > 0 && r.bottom > 0 && r.left < area.width && r.top < area.height;
}

}  // namespace

double lampPitch(const LampField& field, FieldArea area, const PreviewView& view) {
  return basePitch(field, area) * view.zoom;
}

std::optional<TRect> lampRectInField(const LampField& field, FieldArea area, const PreviewView& view, int lamp) {
  const std::optional<LampSpot> spot = field.geometry.spot(lamp);
  if (!spot) return std::nullopt;
  const TRect cell = squareAt(spot->x, spot->y, lampPitch(field, area, view), view, field, area);
  if (!field.background) return cell;
  // Over a picture the lamps leave room between them, so that the picture
  // shows around each lamp as the installation does around its lights.
  const int side = std::max(cell.width() * kLampShareOverPicture / 100, 1);
  const int inset = (cell.width() - side) / 2;
  return TRect{cell.left + inset, cell.top + inset, cell.left + inset + side, cell.top + inset + side};
}

std::optional<TRect> backgroundRectInField(const LampField& field, FieldArea area, const PreviewView& view) {
  const LampGeometry& g = field.geometry;
  if (!field.background || g.columns() < 1 || g.rowCount() < 1) return std::nullopt;
  const PictureFit fit = fitPictureIntoBox(g.columns(), g.rowCount(), field.background->width, field.background->height);
  const double pitch = lampPitch(field, area, view);
  const TRect first = squareAt(fit.left, fit.top, pitch, view, field, area);
  const TRect past = squareAt(fit.left + fit.width, fit.top + fit.height, pitch, view, field, area);
  return TRect{first.left, first.top, past.left, past.top};
}

void zoomPreviewAbout(PreviewView& view, double factor, int x, int y, const LampField& field, FieldArea area) {
  const double before = lampPitch(field, area, view);
  view.zoom = std::clamp(view.zoom * factor, kMinPreviewZoom, kMaxPreviewZoom);
  const double scale = lampPitch(field, area, view) / before;
  // The point under (x, y) stays there: its distance from the pan's origin scales with the pitch.
  // In the frame the pan counts from: the field's place and the centring taken off.
  const TPoint origin = originOf(field, area);
  const double frameX = x + area.left - origin.x, frameY = y + area.top - origin.y;
  view.panX = at(frameX - (frameX - view.panX) * scale);
  view.panY = at(frameY - (frameY - view.panY) * scale);
}

void resetPreviewZoom(PreviewView& view) {
  view.zoom = 1;
  view.panX = view.panY = 0;
}

CellColor boostedColour(CellColor colour, int boost) {
  const int times = std::clamp(boost, 1, kMaxPreviewBoost);
  CellColor out = 0;
  for (int shift : {0, 8, 16}) out |= std::min(((colour >> shift) & 0xFF) * times, 0xFF) << shift;
  return out;
}

void paintLampField(TCanvas& canvas, const LampField& field, FieldArea area, const PreviewView& view,
                    FieldColours colours) {
  canvas.brushStyle = TBrushStyle::bsSolid;
  canvas.brushColor = colours.background;
  canvas.fillRect({0, 0, area.width, area.height});
  if (const std::optional<TRect> r = backgroundRectInField(field, area, view)) {
    const PictureFrame& picture = *field.background;
    canvas.drawPixels(*r, {picture.rgba.data(), picture.width, picture.height}, view.backgroundOpacity);
  }
  canvas.penColor = colours.outline;
  for (int lamp = 0; lamp < field.geometry.lampCount(); ++lamp) {
    const std::optional<TRect> r = lampRectInField(field, area, view, lamp);
    if (!r || !overlaps(*r, area)) continue;
    const std::size_t j = static_cast<std::size_t>(lamp);
    canvas.brushColor = boostedColour(j < field.colours.size() ? field.colours[j] : 0, view.boost);
    // An outline needs a pixel of colour inside it.
    if (r->width() >= 3) canvas.rectangle(*r);
    else canvas.fillRect(*r);
  }
}

}  // namespace hl
