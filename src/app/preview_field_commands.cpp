// The preview's lamp field: painting it, the wheel and the + and - keys
// zoom, a drag moves the lamps, and its menu chooses the picture behind
// them, that picture's opacity and a brightness boost.
#include <cmath>
#include <string>

#include "app/form2.h"
#include "app/picture_choice.h"
#include "app/working_layout.h"

namespace hl {
namespace {

constexpr int kWheelNotch = 120;

// The field's pixels, placed in Panel1 where the lamps are laid out.
FieldArea areaOf(const TControl& box) { return {box.width(), box.height(), box.left(), box.top()}; }

// The + and - keys and the menu's zoom keep the field's middle where it is.
void zoomAboutTheMiddle(TForm2& form, double factor) {
  const TPaintBox& box = *form.PaintBoxLamps;
  zoomPreviewAbout(form.previewView, factor, box.width() / 2, box.height() / 2, form.previewField, areaOf(box));
  form.PaintBoxLamps->invalidate();
}

}  // namespace

std::optional<TRect> TForm2::previewLampRect(int lamp) const {
  if (lamp < 0 || lamp >= previewLampCount()) return std::nullopt;
  std::optional<TRect> r = lampRectInField(previewField, areaOf(*PaintBoxLamps), previewView, lamp);
  if (!r) return r;
  const int dx = PaintBoxLamps->left(), dy = PaintBoxLamps->top();
  return TRect{r->left + dx, r->top + dy, r->right + dx, r->bottom + dy};
}

void TForm2::PaintBoxLampsPaint(TObject*, TCanvas& canvas) {
  paintLampField(canvas, previewField, areaOf(*PaintBoxLamps), previewView, {Panel1->color(), clInactiveCaptionText});
}

void TForm2::PaintBoxLampsMouseWheel(TObject*, TShiftState, int delta, int x, int y) {
  if (delta == 0) return;
  const double notches = static_cast<double>(delta) / kWheelNotch;
  zoomPreviewAbout(previewView, std::pow(kPreviewZoomStep, notches), x, y, previewField, areaOf(*PaintBoxLamps));
  PaintBoxLamps->invalidate();
}

void TForm2::PaintBoxLampsMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
  if (button == TMouseButton::mbLeft) previewDragFrom = TPoint{x, y};
  if (button == TMouseButton::mbRight) {
    const TPoint screen = PaintBoxLamps->clientToScreen({x, y});
    PreviewMenu->popup(screen.x, screen.y);
  }
}

void TForm2::PaintBoxLampsMouseMove(TObject* sender, TShiftState shift, int x, int y) {
  FormMouseMove(sender, shift, x, y);  // the pointer has left the grid
  pointerOverPreview = true;
  if (!previewDragFrom || !(shift & ssLeft)) return;
  previewView.panX += x - previewDragFrom->x;
  previewView.panY += y - previewDragFrom->y;
  previewDragFrom = TPoint{x, y};
  PaintBoxLamps->invalidate();
}

void TForm2::PaintBoxLampsMouseLeave(TObject*) {
  pointerOverPreview = false;
  previewDragFrom.reset();
}

void TForm2::PaintBoxLampsMouseUp(TObject*, TMouseButton button, TShiftState, int, int) {
  if (button == TMouseButton::mbLeft) previewDragFrom.reset();
}

void TForm2::PreviewZoomInClick(TObject*) { zoomAboutTheMiddle(*this, kPreviewZoomStep); }

void TForm2::PreviewZoomOutClick(TObject*) { zoomAboutTheMiddle(*this, 1 / kPreviewZoomStep); }

void TForm2::PreviewFitClick(TObject*) {
  resetPreviewZoom(previewView);
  PaintBoxLamps->invalidate();
}

void TForm2::PreviewBackgroundClick(TObject*) {
  std::optional<ChosenPicture> chosen = choosePicture(*this);
  // A picture read has a frame; an animated one shows its first.
  if (!chosen || chosen->picture.frames.empty()) return;
  previewField.background = std::move(chosen->picture.frames.front());
  previewField.backgroundPath = chosen->path;
  PaintBoxLamps->invalidate();
  keepWorkingPreviewLook(*this);
}

void TForm2::PreviewNoBackgroundClick(TObject*) {
  previewField.background.reset();
  previewField.backgroundPath.clear();
  PaintBoxLamps->invalidate();
  keepWorkingPreviewLook(*this);
}

void TForm2::PreviewOpacityClick(TObject* sender) {
  for (std::size_t i = 0; i < PreviewOpacities.size(); ++i)
    if (sender == PreviewOpacities[i]) previewView.backgroundOpacity = 25 * static_cast<int>(i + 1);
  PaintBoxLamps->invalidate();
  keepWorkingPreviewLook(*this);
}

void TForm2::PreviewBoostClick(TObject* sender) {
  for (std::size_t i = 0; i < PreviewBoosts.size(); ++i)
    if (sender == PreviewBoosts[i]) previewView.boost = static_cast<int>(i + 1);
  PaintBoxLamps->invalidate();
  keepWorkingPreviewLook(*this);
}

}  // namespace hl
