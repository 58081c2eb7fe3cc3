// The preview button and its timer: the lamps on Panel1 play the zone shown,
// following its cells and times as they are at each tick.
#include <algorithm>

#include "app/form2.h"
#include "formats/pattern_image.h"

namespace hl {
namespace {

constexpr int kPanelTop = 137;
constexpr int kPanelHeightMargin = 185;

}  // namespace

void TForm2::BitBtn1Click(TObject*) {
  restartPreview(preview, FindLastUsedColumn(project, project.currentZone, StrToInt(ComboBox4->text())));
  if (Timer3->enabled()) {
    Timer3->setEnabled(false);
    BitBtn1->setCaption("预览");
    Panel1->hide();
    return;
  }
  if (preview.lastColumn <= 0) return;
  Timer3->setEnabled(true);
  BitBtn1->setCaption("停止");
  Panel1->setTop(kPanelTop);
  Panel1->setHeight(std::max(height() - kPanelHeightMargin, 0));
  Panel1->show();
}

void TForm2::Timer3Timer(TObject*) {
  const int zone = project.currentZone;
  const ZoneSettings& settings = project.zoneSettings(project.settingsIndexOf(zone));
  if (!previewTick(preview, project.frameTime(zone, preview.column), settings)) return;
  // Lamp j shows channel j + 1; brightness levels show as the colour of
  // their number.
  for (std::size_t j = 0; j < previewLamps.size(); ++j) {
    const int row = kFirstChannelRow + static_cast<int>(j);
    previewLamps[j]->setBrushColor(project.cell(zone, row, preview.column) & 0xFFFFFF);
  }
}

}  // namespace hl
