// The serial port list and the preview lamp field.
#include "app/app_texts.h"
#include "app/form2.h"
#include "editor/preview_render.h"
#include "platform/serial_ports.h"

namespace hl {

void TForm2::FillPortList() {
  const std::vector<std::string> ports = listSerialPorts();
  ComboBox5->setItems(ports);
  noPortsShown = ports.empty() ? text(app_text::kNoPorts) : std::string();
  if (ports.empty()) ComboBox5->setText(noPortsShown);
  else ComboBox5->setItemIndex(0);
}

void TForm2::BitBtn2Click(TObject*) { FillPortList(); }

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
