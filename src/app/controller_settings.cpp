// The trigger and zone-mode panels, the wireless address buttons and the
// pixel chip panel: thin handlers over the link and settings_panels.
#include "app/controller_settings.h"

#include "app/app_texts.h"
#include "app/form2.h"

namespace hl {
namespace {

// Reads each list's selected index in the order given, so the values keep the position each list
// has in the vector.
std::vector<int> indexesOf(const std::vector<TComboBox*>& lists) {
  std::vector<int> values;
  for (const TComboBox* list : lists) values.push_back(list->itemIndex());
  return values;
}

}  // namespace

// Ten lists: ComboBoot, then the trigger, open and close lists of inputs 1 to 3. A list's place
// here is its place in the sent settings, so reordering changes what the link sends.
std::vector<TComboBox*> triggerListsInFrameOrder(TForm2& f) {
  return {f.ComboBoot,     f.ComboTrigger1, f.ComboTriggerOpen1, f.ComboTriggerClose1, f.ComboTrigger2,
          f.ComboTriggerOpen2, f.ComboTriggerClose2, f.ComboTrigger3, f.ComboTriggerOpen3, f.ComboTriggerClose3};
}

// The groups hold 8, 4, 8 and 4 lists, 24 in all. The control numbers skip, as in ComboBox16 then
// 30, 32, 34, so only the order written here fixes each list's place.
std::vector<std::pair<std::string, std::vector<TComboBox*>>> zoneModeListGroups(TForm2& f) {
  return {{"oddset",
           {f.ComboBox12, f.ComboBox13, f.ComboBox14, f.ComboBox15, f.ComboBox16, f.ComboBox30, f.ComboBox32,
            f.ComboBox34}},
          {"Cddset", {f.ComboBox17, f.ComboBox18, f.ComboBox19, f.ComboBox20}},
          {"pgset",
           {f.ComboBox21, f.ComboBox23, f.ComboBox24, f.ComboBox25, f.ComboBox26, f.ComboBox31, f.ComboBox33,
            f.ComboBox35}},
          {"Cpgset", {f.ComboBox22, f.ComboBox27, f.ComboBox28, f.ComboBox29}}};
}

// Flattens the groups in their order, so the order is defined once, in zoneModeListGroups; the
// first "Cddset" list lands at position 8.
std::vector<TComboBox*> zoneModeListsInFrameOrder(TForm2& f) {
  std::vector<TComboBox*> lists;
  for (const auto& group : zoneModeListGroups(f)) lists.insert(lists.end(), group.second.begin(), group.second.end());
  return lists;
}

// Each input's trigger list is paired with its close list. When afterTriggerLocked holds for the
// trigger's index, the close list goes to item 0 and is disabled; otherwise it is enabled again
// and keeps its index.
void applyTriggerEnablingRule(TForm2& f) {
  const std::pair<TComboBox*, TComboBox*> inputs[] = {{f.ComboTrigger1, f.ComboTriggerClose1},
                                                      {f.ComboTrigger2, f.ComboTriggerClose2},
                                                      {f.ComboTrigger3, f.ComboTriggerClose3}};
  for (const auto& [condition, afterTrigger] : inputs) {
    const bool locked = afterTriggerLocked(condition->itemIndex());
    if (locked) afterTrigger->setItemIndex(0);
    afterTrigger->setEnabled(!locked);
  }
}

void TForm2::BitBtn12Click(TObject*) { GroupBox10->show(); }
void TForm2::Button20Click(TObject*) { GroupBox10->hide(); }
void TForm2::BitBtnfeiquClick(TObject*) { GroupBox12->show(); }
void TForm2::Button24Click(TObject*) { GroupBox12->hide(); }

// Any one input's change reruns the rule for all three, which is harmless because each pair
// depends only on its own trigger list.
void TForm2::ComboTrigger1Change(TObject*) { applyTriggerEnablingRule(*this); }
void TForm2::ComboTrigger2Change(TObject*) { applyTriggerEnablingRule(*this); }
void TForm2::ComboTrigger3Change(TObject*) { applyTriggerEnablingRule(*this); }

void TForm2::Button19Click(TObject*) {
  // While the link has an exchange running, the click is ignored and nothing is queued.
  if (link.link.exchangeRunning()) return;
  // What goes out is what the lists show once the rule has run.
  applyTriggerEnablingRule(*this);
  // Sends the ten indexes in triggerListsInFrameOrder's order.
  link.sendSettings(SettingsPanel::Trigger, indexesOf(triggerListsInFrameOrder(*this)));
}

void TForm2::Button23Click(TObject*) {
  if (link.link.exchangeRunning()) return;
  // The zone-mode lists have no enabling rule, so their 24 indexes go as shown.
  link.sendSettings(SettingsPanel::ZoneMode, indexesOf(zoneModeListsInFrameOrder(*this)));
}

// Reading the address is left wholly to the link, with no running-exchange check here.
void TForm2::Button1Click(TObject*) { link.readAddress(); }

void TForm2::Button2Click(TObject*) {
  if (link.link.exchangeRunning()) return;
  // addressOfFields parses the five fields; on failure, bad is used as the refused field's index,
  // picking both its name and its text for the message.
  const std::array<std::string, 5> fields{add1->text(), add2->text(), add3->text(), add4->text(), add5->text()};
  std::size_t bad = 0;
  const auto address = addressOfFields(fields, bad);
  if (!address) {
    // Checked before the port opens: a wrong byte must never be burned.
    showStatus(Phrase(app_text::kBadAddressField).with("field", kAddressFieldNames[bad]).with("text", fields[bad]));
    cxProgressBar1->setPosition(0);
    showInfo(link_text::kPortError);
    return;
  }
  link.burnAddress(*address);
}

void TForm2::BitBtn16Click(TObject*) { GroupBox13->show(); }
void TForm2::Button25Click(TObject*) { GroupBox13->hide(); }
// The chip index is stored in the pattern at once, and Label79 shows that chip's description.
void TForm2::ListBox1Click(TObject*) {
  project.pattern.pixelChip = ListBox1->itemIndex();
  showPhrase(*Label79, chipDescription(ListBox1->itemIndex()));
}

// Only the pattern's colour order changes here; nothing is sent.
void TForm2::ComboBox8Change(TObject*) { project.pattern.colourOrder = colourOrderAt(ComboBox8->itemIndex()); }

}  // namespace hl
