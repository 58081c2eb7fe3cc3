// Applying the selected controller model's profile to the window.
#include <initializer_list>
#include <string>

#include "app/app_texts.h"
#include "app/form2.h"
#include "app/settings_glue.h"
#include "platform/paths.h"

namespace hl {

int TForm2::ApplyProfile() {
  // The work of the family left goes to its file first; when it cannot, the
  // switch is refused rather than the work replaced.
  if (!keepWorkingPatternOfModelInForce()) {
    ComboBox6->setItemIndex(*modelInForce);
    return StrToInt(ComboBox4->text());
  }
  const int model = ComboBox6->itemIndex();
  const ControllerProfile& profile = controllerProfile(model);
  // Everything model-specific starts hidden.
  for (TControl* c : std::initializer_list<TControl*>{GroupBox12, BitBtnfeiqu, GroupBox10, BitBtn12, Label25, ComboBox10, GroupBox13})
    c->hide();
  ComboBox4->setEnabled(true);
  BitBtn5->setEnabled(false);
  applyLampLimit(profile);
  GroupBox5->setEnabled(true);
  if (profile.triggerButton) BitBtn12->show();
  if (profile.zoneModeButton) BitBtnfeiqu->show();
  showZoneTabs(profile);
  project.familyMode = profile.familyMode;
  project.blockSize = profile.blockSize;
  if (profile.lastUploadZone != kKeepLastUploadZone) project.lastUploadZone = profile.lastUploadZone;
  BitBtn5->setEnabled(profile.allZonesSend);
  // The model's first zone is shown.
  TabControl1->setTabIndex(0);
  editor.zone = 0;
  // After start-up the zones are the new family's alone: its working
  // pattern, or nothing when it has none yet.
  if (modelInForce) {
    for (int zone = 0; zone < kZoneSlots; ++zone) project.clearZone(zone);
    modelInForce = model;
  }
  RestoreWorkingPattern();
  // The project was replaced, not edited: nothing before this can be undone.
  history.clear();
  return StrToInt(ComboBox4->text());
}

bool TForm2::keepWorkingPatternOfModelInForce() {
  if (!modelInForce) return true;
  const std::string failure = writeFamilyWorkingPattern(*this, *modelInForce);
  if (failure.empty()) return true;
  showInfo(Phrase(app_text::kWorkingPatternNotSaved).with("reason", failure));
  return false;
}

void TForm2::applyLampLimit(const ControllerProfile& profile) {
  const int model = ComboBox6->itemIndex();
  if (profile.fixedLampCount) {
    ComboBox4->setText(std::to_string(profile.lampMaximum));
    ComboBox4->setEnabled(false);
    return;
  }
  const int maximum = lampMaximum(model, CheckBox9->checked());
  if (StrToInt(ComboBox4->text()) > maximum) ComboBox4->setText(std::to_string(maximum));
  ComboBox4->setEnabled(true);
}

void TForm2::showZoneTabs(const ControllerProfile& profile) {
  std::vector<std::string> tabs;
  for (int tab = 0; tab < profile.tabCount(); ++tab) tabs.push_back(text(zoneTabCaption(profile, tab)));
  TabControl1->setTabs(tabs);
}

void TForm2::RestoreWorkingPattern() { restoreFamilyWorkingPattern(*this); }

// After start-up the zone bar shows the tab the profile left selected, so
// the panel and the send button's caption follow it (showing a zone sets
// the grid up too). Start-up shows zone 1 itself, after reading the boxes.
void TForm2::ComboBox6Change(TObject*) {
  ApplyProfile();
  if (modelInForce) TabControl1Change(this);
  else SetupZoneGrid();
}

}  // namespace hl
