// Start-up and shutdown of the main window, and its window-level handlers.
#include <initializer_list>

#include "app/working_layout.h"
#include "app/app_texts.h"
#include "app/form2.h"
#include "app/list_fill.h"
#include "app/settings_glue.h"
#include "link/settings_panels.h"
#include "platform/paths.h"

namespace hl {

void TForm2::FormCreate(TObject*) {
  // The language: the stored choice, else the locale's. It is applied
  // before any list is filled or any setting read, and nothing is written.
  languageIni = std::make_unique<TIniFile>(joinPath(environment.executableDir, "Language.ini"));
  languageCode = startupLanguageCode();
  ApplyLanguage(languageCode);
  showStatus(app_text::kWelcome);
  showPhrase(*Label80, app_text::kZoneTitleIdle);
  ComboBox6->setItemIndex(0);
  // The default time boxes offer 1 to 1000.
  for (const DefaultTimeBoxes& boxes : defaultTimeBoxes()) fillNumberItems(*boxes.value, 1, 1000);
  // The send buttons start enabled; the profile decides about all-zones send.
  BitBtn5->setEnabled(true);
  BitBtn7->setEnabled(true);
  // The custom copy's delete and fill options start off.
  deleteAfterCopy = false;
  fillAfterCopy = false;
  // The serial ports present now, and from now on.
  startPortWatch();
  FillPortList();
  // The zone-mode panel's number lists.
  for (TComboBox* box : {ComboBox12, ComboBox13, ComboBox14, ComboBox15, ComboBox16, ComboBox30, ComboBox32, ComboBox34}) {
    box->clearItems();
    fillNumberItems(*box, 1, kSingleColourZoneItems);
  }
  for (TComboBox* box : {ComboBox17, ComboBox18, ComboBox19, ComboBox20}) {
    box->clearItems();
    fillNumberItems(*box, 1, kFullColourZoneItems);
  }
  // Every zone starts empty, as after "clear all".
  ClearAllZones();
  // Lamp count and preview width lists.
  ComboBox4->clearItems();
  ComboBox9->clearItems();
  GroupBox12->hide();
  fillNumberItems(*ComboBox4, 1, 1024);
  fillNumberItems(*ComboBox9, 1, 1024);
  // Wireless address lists.
  for (TComboBox* box : {add1, add2, add3, add4, add5}) fillNumberItems(*box, 0, 255);
  // Every zone's default times at their initial values, for zones the
  // working pattern does not set.
  project.initDefaultTimes();
  // Settings and working pattern, first reading: the stored model and lamp
  // count decide the grid and the preview below.
  LoadSettings();
  // The working pattern's layout, before the preview places its lamps.
  readWorkingLayout(*this);
  // Preview lamps, 36 a row until the stored preview width is applied.
  LayoutPreviewLamps(StrToInt(ComboBox4->text()), 36);
  // Zone 1 of the first zone pair is shown: grid, zone panel and preview
  // follow the lamp count, that zone and the preview width.
  editor.zone = 0;
  ComboBox10->setItemIndex(0);
  ComboBox4Change(this);
  TabControl1Change(this);
  ComboBox9Change(this);
  // The link starts in pattern-upload mode.
  linkMode = ConnectPurpose::Upload;
  // The stored model's profile and its grid.
  ApplyProfile();
  SetupZoneGrid();
  // The trigger lists follow the first trigger's choice.
  ComboTrigger1Change(this);
  // Settings, second reading: the file's values win over what the zone
  // panel and the profile showed since the first.
  LoadSettings();
  // The rule again, on the lists as the second reading left them.
  ComboTrigger1Change(this);
  // The colour dialog starts from white.
  ColorDialog1->setColor(levelColours[0]);
  lastChosenColour = levelColours[0];
  modelInForce = ComboBox6->itemIndex();
  // What start-up read is where editing starts, not an edit.
  history.clear();
}

void TForm2::FormClose(TObject*, TCloseAction&) { saveSettingsFile(*this); }

void TForm2::FormCanResize(TObject*, int&, int&, bool&) {
  // The width before the resize: the panel lags one resize behind the edge.
  GroupBox4->setLeft(width() - GroupBox4->width() - 28);
}

void TForm2::FormMouseMove(TObject*, TShiftState, int, int) {
  for (TControl* c : std::initializer_list<TControl*>{cxLabel1, cxLabel2, cxLabel3, cxGroupBox1, TimeComb, TimeComb2})
    c->hide();
}

void TForm2::ClearAllZones() {
  project.resetProject();
  StringGrid1->repaint();
  TabControl1Change(this);
}

void TForm2::BitBtn3Click(TObject*) {
  const EditStep step{history};
  ClearAllZones();
  Label13->setCaption("");  // a message about what was imported no longer holds
}

void TForm2::LoadSettings() { loadSettingsFile(*this); }

}  // namespace hl
