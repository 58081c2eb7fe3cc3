// The preview lamp field.
#include "app/form2.h"
#include "editor/preview_render.h"

namespace hl {

void TForm2::LayoutPreviewLamps(int lampCount, int lampsPerRow) {
  previewField.colours.clear();
  previewField.geometry = LampGeometry();
  if (lampsPerRow > 0) {
    project.pattern.previewWidth = lampsPerRow;
    // Lamp j shows channel j + 1; a lamp the layout does not place is not shown.
    previewField.geometry = lampGeometryInUse(lampCount, lampsPerRow);
    previewField.fitted = layoutPlacesLamps();
    previewField.colours.assign(static_cast<std::size_t>(std::max(lampCount, 0)), clWhite);
  }
  PaintBoxLamps->invalidate();
}

}  // namespace hl
