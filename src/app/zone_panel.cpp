// The zone bar: showing a zone, the zone grid set-up and the preview layout.
#include <cmath>
#include <string>

#include "app/app_texts.h"
#include "app/phrased_error.h"
#include "app/form2.h"
#include "editor/cell_renderer.h"
#include "model/family_rules.h"

namespace hl {
namespace {

// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(double value) {
  const double floorValue = std::floor(value);
  const double fraction = value - floorValue;
  long long result = static_cast<long long>(floorValue);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

}  // namespace

void TForm2::SetupZoneGrid() {
  // Captions in English; the model-specific controls start hidden or
  // disabled, and the profile below shows those its model has.
  project.englishCaptions = 1;
  ComboBox10->setEnabled(false);
  CheckBox9->hide();
  BitBtn16->hide();
  // The model's limits.
  const int model = ComboBox6->itemIndex();
  const ControllerProfile& profile = controllerProfile(model);
  const int maximum = lampMaximum(model, CheckBox9->checked());
  if (StrToInt(ComboBox4->text()) > maximum) ComboBox4->setItemIndex(maximum - 1);
  project.memoryBytes = profile.memoryBytes;
  if (profile.pairSelector) ComboBox10->setEnabled(true);
  if (profile.rgbwSwitch) CheckBox9->show();
  if (profile.chipButton) BitBtn16->show();
  // A count below 1 (typed "0" or "-5") becomes 1: no grid, store
  // or preview has room for fewer lamps.
  if (StrToInt(ComboBox4->text()) < 1) ComboBox4->setText("1");
  const int lamps = StrToInt(ComboBox4->text());
  project.applyFrameCapacity(lamps, editor.zone);
  project.pattern.model = model;
  // The grid columns the controller's memory allows.
  showPhrase(*Label92, Phrase(app_text::kFrameCapacity).with("frames", frameColumns(project)));
  // The preview width list follows the lamp count.
  const int previousWidth = ComboBox9->itemIndex();
  ComboBox9->clearItems();
  fillPreviewWidths(lamps);
  ComboBox9->setItemIndex(previousWidth < 0 ? 0 : previousWidth >= lamps ? lamps - 1 : previousWidth);
  // The lamps and their length caption follow a new lamp count or width.
  if (previewLampCount() != lamps || ComboBox9->itemIndex() != previousWidth) ComboBox9Change(this);
  sizeGridForCurrentZone(lamps);
}

void TForm2::fillPreviewWidths(int lamps) {
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(std::max(lamps, 0)));
  for (int i = 1; i <= lamps; ++i) items.push_back(std::to_string(i));
  ComboBox9->setItems(items);
}

void TForm2::sizeGridForCurrentZone(int lamps) {
  TStringGrid& grid = *StringGrid1;
  if (project.isSingleColourZone(editor.zone)) {
    grid.setDefaultColWidth(25);
    grid.setDefaultRowHeight(15);
    grid.setRowCount(project.familyMode == FamilyMode::SingleBank ? 4 : 3 * lamps + 3);
    grid.setColCount(402);
    grid.setColWidth(1, 5);
  } else {
    grid.setDefaultColWidth(15);
    grid.setDefaultRowHeight(15);
    grid.setRowCount(lamps + 3);
    grid.setColCount(frameColumns(project));
    grid.setColWidth(1, 10);
  }
  grid.setRowHeight(0, zoneTracks.count(editor.zone) ? kTrackFrameRowHeight : kPlainFrameRowHeight);
  grid.setColWidth(0, 60);
  grid.setFontSize(8);
  grid.setGridLineWidth(1);
  grid.setPaintSpill(kCellPaintSpill);
  grid.repaint();
}

// Applies the lamp count the box shows; an emptied box changes nothing.
void TForm2::ComboBox4Change(TObject*) {
  if (ComboBox4->text().empty()) return;
  SetupZoneGrid();
}

// The end of the lamp count's edit applies it; left empty, the box shows the
// count in force again. Leaving the box unchanged sets nothing up again.
void TForm2::ComboBox4Exit(TObject* Sender) {
  const std::string inForce = std::to_string(project.pattern.lampCount);
  if (ComboBox4->text().empty()) ComboBox4->setText(inForce);
  if (ComboBox4->text() != inForce) ComboBox4Change(Sender);
}

void TForm2::showZoneSendCaption() {
  showPhrase(*BitBtn7, Phrase(app_text::kZoneSendButton).with("zone", editor.zone + 1));
}

void TForm2::TabControl1Change(TObject*) {
  showZoneBar();
  SetupZoneGrid();
  StringGrid1->repaint();
}

void TForm2::showZoneBar() {
  editor.zone = project.zoneOfTab(TabControl1->tabIndex(), ComboBox10->itemIndex());
  const ZoneSettings& settings = project.zoneSettings(project.settingsIndexOf(editor.zone));
  // The zone send button names the zone it sends.
  showZoneSendCaption();
  // Each control shows what is stored, so the change events store it again unchanged.
  Edit6->setText(std::to_string(settings.loopCount));
  for (const auto& [button, mode] : loopModeButtons())
    if (settings.loopMode == mode) button->setChecked(true);
  ComboBox11->setItemIndex(settings.endAction);
  showDefaultTimes(settings.defaultTimes);
}

void TForm2::ComboBox9Change(TObject*) {
  if (ComboBox9->text().empty()) return;  // nothing typed yet: the lamps stay as they are
  const int lamps = StrToInt(ComboBox4->text());
  const int width = StrToInt(ComboBox9->text());
  if (width <= 0) throw Phrased<Exception>(app_text::kPreviewWidthAtLeastOne);
  const int length = roundHalfEven(static_cast<double>(lamps) / width);
  showPhrase(*Label3, Phrase(app_text::kPreviewLength).with("length", length));
  LayoutPreviewLamps(lamps, width);
}

void TForm2::ComboBox9Exit(TObject*) {
  if (ComboBox9->text().empty()) ComboBox9->setText(std::to_string(project.pattern.previewWidth));
}

}  // namespace hl
