// The zone settings of the zone bar and the default time boxes, stored in
// the settings record of the zone shown. A number box stores its number when
// its edit ends (Enter, leaving the box or a pick from its list), so the
// numbers passed on the way change nothing and an edit is one undo step.
#include <string>

#include "app/form2.h"
#include "app/grid_edit.h"

namespace hl {
namespace {

// A time or count goes to the pattern image's two-byte fields: text that is
// not a number, or a number those fields cannot hold, raises the conversion
// error and the stored value stays.
int fieldValueOf(const std::string& text) { return StrToIntInRange(text, 0, kMaxTwoByteValue); }

// A number box emptied while typing stores nothing, so the stored value
// stays until a number is typed.
int typedNumberOr(const TTextBox& box, int stored) { return box.text().empty() ? stored : fieldValueOf(box.text()); }

}  // namespace

ZoneSettings& TForm2::shownZoneSettings() { return project.zoneSettings(project.settingsIndexOf(editor.zone)); }

std::array<std::pair<TRadioButton*, std::int32_t>, 3> TForm2::loopModeButtons() const {
  return {{{RadioButton1, LoopMode::Once}, {RadioButton2, LoopMode::Counted}, {RadioButton3, LoopMode::Infinite}}};
}

void TForm2::storeLoopMode(const TRadioButton& button) {
  if (!button.checked()) return;
  for (const auto& [radio, mode] : loopModeButtons()) {
    if (radio != &button) continue;
    ZoneSettings& s = shownZoneSettings();
    s.loopMode = mode;
    s.loopCount = typedNumberOr(*Edit6, s.loopCount);
  }
}

void TForm2::RadioButton1Click(TObject*) {
  const EditStep step{history};
  storeLoopMode(*RadioButton1);
}

void TForm2::RadioButton2Click(TObject*) {
  const EditStep step{history};
  storeLoopMode(*RadioButton2);
}

void TForm2::RadioButton3Click(TObject*) {
  const EditStep step{history};
  storeLoopMode(*RadioButton3);
}

void TForm2::Edit6Change(TObject*) {
  const EditStep step{history};
  ZoneSettings& s = shownZoneSettings();
  s.loopCount = typedNumberOr(*Edit6, s.loopCount);
}

// Left empty, a number box shows the stored value again.
void TForm2::Edit6Exit(TObject* Sender) {
  if (Edit6->text().empty()) Edit6->setText(std::to_string(shownZoneSettings().loopCount));
  Edit6Change(Sender);
}

void TForm2::Edit6KeyPress(TObject*, char& Key) {
  const bool digit = Key >= '0' && Key <= '9';
  if (!digit && Key != VK_BACK) Key = 0;
}

// Enter ends a number box's edit as leaving the box does; other keys pass
// the digit filter.
void TForm2::NumberBoxKeyPress(TObject* Sender, char& Key) {
  if (Key != VK_RETURN) return Edit6KeyPress(Sender, Key);
  Key = 0;
  auto* box = dynamic_cast<TWinControl*>(Sender);
  if (box && box->OnExit) box->OnExit(Sender);
}

void TForm2::ComboBox11Change(TObject*) {
  const EditStep step{history};
  shownZoneSettings().endAction = ComboBox11->itemIndex();
}

void TForm2::storeDefaultTime(int k) {
  const DefaultTimeBoxes boxes = defaultTimeBoxes()[std::size_t(k)];
  DefaultTime& time = shownZoneSettings().defaultTimes[k];
  time.value = typedNumberOr(*boxes.value, time.value);
  time.unit = boxes.unit->itemIndex();
}

void TForm2::showDefaultTimes(const DefaultTime (&times)[kDefaultTimeCount]) {
  const auto boxes = defaultTimeBoxes();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    boxes[k].value->setText(std::to_string(times[k].value));
    boxes[k].unit->setItemIndex(times[k].unit);
  }
}

void TForm2::time1Change(TObject*) {
  const EditStep step{history};
  for (int k = 0; k < kDefaultTimeCount; ++k) storeDefaultTime(k);
}

void TForm2::time1Exit(TObject* Sender) {
  const EditStep step{history};
  if (time1->text().empty()) time1->setText(std::to_string(shownZoneSettings().defaultTimes[0].value));
  time1Change(Sender);
}

// Default times 2 to 5 left empty become 10.
void TForm2::endDefaultTimeEdit(int k) {
  const EditStep step{history};
  TComboBox& box = *defaultTimeBoxes()[std::size_t(k)].value;
  if (box.text().empty()) box.setText("10");
  storeDefaultTime(k);
}

void TForm2::time2Exit(TObject*) { endDefaultTimeEdit(1); }
void TForm2::time3Exit(TObject*) { endDefaultTimeEdit(2); }
void TForm2::time4Exit(TObject*) { endDefaultTimeEdit(3); }
void TForm2::time5Exit(TObject*) { endDefaultTimeEdit(4); }

void TForm2::CheckBox9Click(TObject*) {
  const int limit = lampMaximum(ComboBox6->itemIndex(), CheckBox9->checked());
  if (StrToInt(ComboBox4->text()) > limit) ComboBox4->setItemIndex(limit - 1);
  SetupZoneGrid();
}

void TForm2::CheckBox4Click(TObject*) { GroupBox1->setVisible(CheckBox4->checked()); }

// The in-grid editors close with the keyboard back on the grid.
void TForm2::closeTimeEditor(TComboBox& editor) {
  editor.hide();
  StringGrid1->setFocus();
}

void TForm2::TimeCombChange(TObject*) {
  const GridEdit edit{*this};
  // Only a unit of the list is stored: a text typed on the way to "min" is none yet.
  if (TimeComb->itemIndex() < 0) return;
  const int frame = frameIndexOfColumn(clickedCell.x);
  if (Project::isStoreFrame(frame)) project.setFrameTimeUnit(editor.zone, frame, TimeComb->itemIndex());
  closeTimeEditor(*TimeComb);
}

// The typed or picked number goes into the frame the editor was opened
// for. A number the frame cannot hold raises the conversion error and the
// editor stays open; an emptied editor stores nothing.
void TForm2::commitTimeValueEditor() {
  if (!TimeComb2->visible()) return;
  const GridEdit edit{*this};
  const int frame = frameIndexOfColumn(clickedCell.x);
  if (!TimeComb2->text().empty() && Project::isStoreFrame(frame)) {
    const int value = fieldValueOf(TimeComb2->text());
    if (value != project.frameTime(editor.zone, frame).value) project.setFrameTimeValue(editor.zone, frame, value);
  }
  closeTimeEditor(*TimeComb2);
}

// A pick from the list stores at once.
void TForm2::TimeComb2Select(TObject*) { commitTimeValueEditor(); }

// Leaving the value editor stores what it shows.
void TForm2::TimeComb2Exit(TObject*) { commitTimeValueEditor(); }

// Enter stores the typed value; Escape closes an editor storing nothing.
// Typing shuts the value list, so that the keys build the number in the box
// and Enter reaches the box, not the list.
void TForm2::TimeCombKeyPress(TObject* Sender, char& Key) {
  if (Key == VK_RETURN && Sender == TimeComb2) {
    Key = 0;
    commitTimeValueEditor();
  } else if (Key == VK_RETURN || Key == VK_ESCAPE) {
    Key = 0;
    for (TComboBox* editor : {TimeComb, TimeComb2})
      if (editor->visible()) closeTimeEditor(*editor);
  } else if (Sender == TimeComb2) {
    TimeComb2->setDroppedDown(false);
  }
}

void TForm2::ComboBox10Change(TObject*) {
  TabControl1Change(this);
  StringGrid1->repaint();
}

}  // namespace hl
