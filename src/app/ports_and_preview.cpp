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
  for (TShape* lamp : previewLamps) destroyComponent(lamp);
  previewLamps.clear();
  if (lampsPerRow <= 0) return;
  project.pattern.previewWidth = lampsPerRow;
  previewLamps.reserve(static_cast<std::size_t>(std::max(lampCount, 0)));
  // One shape per channel, so that lamp j is previewLamps[j]; a lamp the
  // layout does not place is not shown.
  const LampGeometry geometry = lampGeometryInUse(lampCount, lampsPerRow);
  for (int j = 0; j < std::max(lampCount, 0); ++j) {
    TShape* lamp = create<TShape>("");
    lamp->setShape(TShapeType::stRoundSquare);
    lamp->setBrushColor(clWhite);
    lamp->setPenColor(clInactiveCaptionText);
    const std::optional<LampSpot> spot = geometry.spot(j);
    const LampSquare square = previewLampSquare(spot.value_or(LampSpot{}));
    lamp->setBounds(square.left, square.top, square.size, square.size);
    lamp->setParent(Panel1);
    if (!spot) lamp->hide();
    previewLamps.push_back(lamp);
  }
}

}  // namespace hl
