#pragma once
// The preview's lamp field as the window paints it: the lamps where their
// geometry puts them, fitted into the field, then zoomed and moved by the
// user; each lamp's colour brightened by a boost for dim patterns; under the
// lamps, when one is chosen, a picture of the installation fitted to the
// lamps' box the way a picture imported through the layout is.
#include <optional>
#include <string>
#include <vector>

#include "formats/picture.h"
#include "layout/preview_look.h"
#include "model/lamp_geometry.h"
#include "model/types.h"
#include "platform/canvas.h"

namespace hl {

inline constexpr double kMinPreviewZoom = 0.25;
inline constexpr double kMaxPreviewZoom = 16;
inline constexpr double kPreviewZoomStep = 1.25;  // one wheel notch, one + or - key
// Lamp pitches in pixels at zoom 1 for a layout fitted to the field.
inline constexpr int kMinFittedPitch = 2;
inline constexpr int kMaxFittedPitch = 48;

// How the user looks at the field.
struct PreviewView {
  double zoom = 1;  // kMinPreviewZoom..kMaxPreviewZoom; 1: as fitted
  int panX = 0;     // pixels the lamps are moved by
  int panY = 0;
  int boost = 1;  // 1..kMaxPreviewBoost: every lamp's channels times this, at most 255
  int backgroundOpacity = 50;  // percent
  bool operator==(const PreviewView&) const = default;
};

// What the field shows.
struct LampField {
  LampGeometry geometry;
  // A layout's lamps are fitted to the field; rows of lamps keep the
  // 6-pixel pitch the preview always had.
  bool fitted = false;
  std::vector<CellColor> colours;  // by lamp; a lamp without one is black
  std::optional<PictureFrame> background;  // well-formed when there
  std::string backgroundPath;  // where the picture was read from
};

// The field's pixels: its size, and where it lies in the frame the lamps are
// placed in (lamps sit one pitch in from that frame's top-left).
struct FieldArea {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

// Pixels from one lamp spot to the next, zoom included.
double lampPitch(const LampField& field, FieldArea area, const PreviewView& view);
// Where lamp j is drawn in the field's own pixels; none for a lamp not placed.
std::optional<TRect> lampRectInField(const LampField& field, FieldArea area, const PreviewView& view, int lamp);
// Where the background picture is drawn; none without one.
std::optional<TRect> backgroundRectInField(const LampField& field, FieldArea area, const PreviewView& view);

// Zooms by factor, kept in the zoom's range, keeping the point (x, y) of the
// field where it is.
void zoomPreviewAbout(PreviewView& view, double factor, int x, int y, const LampField& field, FieldArea area);
// Back to the lamps as fitted, unmoved.
void resetPreviewZoom(PreviewView& view);
CellColor boostedColour(CellColor colour, int boost);

struct FieldColours {
  TColor background = 0;  // of the field around the lamps
  TColor outline = 0;     // of each lamp
};

// Paints the whole field: background colour, picture, then every placed
// lamp that falls in the field.
void paintLampField(TCanvas& canvas, const LampField& field, FieldArea area, const PreviewView& view,
                    FieldColours colours);

}  // namespace hl
