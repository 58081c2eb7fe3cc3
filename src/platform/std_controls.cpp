/*
 * Implements the standard controls on top of TControl, TWinControl and TTextBox. Every state
 * change is reported through changed so the front-end can redraw, while events such as OnChange,
 * OnSelect and OnClick are raised only where the header's rules say. The user entry points ignore
 * a disabled control and run their change inside asUser. Text edits reach the controls through
 * applyEdit, which each text control overrides to decide what is kept and what is raised.
 */
#include "platform/std_controls.h"

#include <algorithm>

namespace hl {
namespace {

// A negative index fails before the cast, so -1 never wraps to a huge size_t; with no items every
// index fails.
bool validIndex(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

TLabel::TLabel(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

void TCustomEdit::setText(const std::string& t) {
  // Equal text returns before any change notice or OnChange.
  if (t == text()) return;
  EditableText edited;
  edited.setText(t);
  applyEdit(edited, false);
}

void TCustomEdit::assignText(const std::string& t) {
  // Bypasses applyEdit, so no OnChange is raised; TMemo::syncText raises it itself.
  editing_.setText(t);
  changed(Change::Text);
}

void TCustomEdit::applyEdit(const EditableText& edited, bool) {
  // Compared before editing_ is replaced; an edit that only moves the caret or selection reports
  // Selection and raises nothing.
  const bool differs = edited.text() != text();
  editing_ = edited;
  changed(differs ? Change::Text : Change::Selection);
  if (differs && OnChange) OnChange(this);
}

void TCustomEdit::userSetText(const std::string& t) {
  if (!enabled()) return;
  asUser([&] { setText(t); });
}

TEdit::TEdit(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name)) { setColor(clWindow); }

bool TEdit::keyAllowed(char key) const {
  const bool digit = key >= '0' && key <= '9';
  // With numbersOnly off every key passes; with it on only digits and VK_BACK do.
  return !numbersOnly_ || digit || key == VK_BACK;
}

TMemo::TMemo(TComponent* owner, std::string name) : TCustomEdit(owner, std::move(name)) { setColor(clWindow); }

void TMemo::syncText() {
  std::string joined;
  // Lines are joined with "\n" and no trailing newline: {"a","b"} gives "a\nb", no lines give "".
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) joined += "\n";
    joined += lines_[i];
  }
  assignText(joined);
  changed(Change::Items);
  // Raised on every call, even when the joined text is unchanged, such as clearing an empty memo.
  if (OnChange) OnChange(this);
}

void TMemo::addLine(const std::string& line) {
  lines_.push_back(line);
  syncText();
}

void TMemo::clearLines() {
  lines_.clear();
  syncText();
}

void TMemo::setLines(const std::vector<std::string>& lines) {
  lines_ = lines;
  syncText();
}

TComboBox::TComboBox(TComponent* owner, std::string name) : TTextBox(owner, std::move(name)) { setColor(clWindow); }

void TComboBox::addItem(const std::string& item) {
  items_.push_back(item);
  changed(Change::Items);
}

void TComboBox::setItems(const std::vector<std::string>& items) {
  items_ = items;
  // Replacing the items drops the selection but leaves the shown text as it was.
  itemIndex_ = -1;
  changed(Change::Items);
}

void TComboBox::clearItems() {
  items_.clear();
  itemIndex_ = -1;
  changed(Change::Items);
}

void TComboBox::setItemIndex(int index) {
  // An index out of range, e.g. 5 with three items, becomes -1; the text is replaced only for a
  // valid index, so -1 keeps it.
  itemIndex_ = validIndex(index, items_.size()) ? index : -1;
  if (itemIndex_ >= 0) editing_.setText(items_[itemIndex_]);
  changed(Change::ItemIndex);
  changed(Change::Text);
}

void TComboBox::selectItemOfText() {
  // Exact, case-sensitive match; with duplicate items the first one is selected.
  auto it = std::find(items_.begin(), items_.end(), text());
  itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TComboBox::setText(const std::string& t) {
  if (t != text()) editing_.setText(t);
  selectItemOfText();
  changed(Change::ItemIndex);
  changed(Change::Text);
}

void TComboBox::applyEdit(const EditableText& edited, bool byUser) {
  // Only user edits are refused on a list-only box; a program's edit with byUser false goes
  // through.
  if (byUser && listOnly() && edited.text() != text()) {
    // Typing, deleting or pasting leaves a list-only box's text as it was;
    // a widget that changed on its own shows it again.
    changed(Change::Text);
    return;
  }
  editing_ = edited;
  selectItemOfText();
  changed(Change::ItemIndex);
  changed(Change::Text);
  if (byUser && OnChange) OnChange(this);
}

void TComboBox::setDroppedDown(bool open) {
  // Opening a box that is not showing does nothing; asking for the current state sends no notice.
  open = open && showing();
  if (open == droppedDown_) return;
  droppedDown_ = open;
  changed(Change::DroppedDown);
}

void TComboBox::visibleChanged() {
  if (!visible()) setDroppedDown(false);
}

void TComboBox::userSelect(int index) {
  if (!enabled() || !validIndex(index, items_.size())) return;
  asUser([&] {
    // Picking an item closes the list.
    setDroppedDown(false);
    setItemIndex(index);
    if (OnSelect) OnSelect(this);
    if (OnChange) OnChange(this);
  });
}

void TComboBox::userSetText(const std::string& t) {
  if (!enabled()) return;
  // On a list-only box the pasted text must equal one item exactly, otherwise the paste is dropped
  // with no event.
  if (listOnly() && std::find(items_.begin(), items_.end(), t) == items_.end()) return;
  asUser([&] {
    setText(t);
    if (OnChange) OnChange(this);
  });
}

TButton::TButton(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

TCheckBox::TCheckBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

void TCheckBox::setChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  changed(Change::ItemIndex);
  // OnClick follows every change of state, whether the program or the user made it.
  click();
}

void TCheckBox::userClick() {
  if (!enabled()) return;
  asUser([this] { setChecked(!checked_); });
}

TRadioButton::TRadioButton(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

void TRadioButton::setChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  changed(Change::ItemIndex);
  // Unchecking returns here, before the siblings and OnClick.
  if (!v) return;
  if (parent())
    for (TControl* sibling : parent()->controls())
      if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this) radio->setChecked(false);
  click();
}

void TRadioButton::userClick() {
  if (!enabled()) return;
  asUser([this] { setChecked(true); });
}

TGroupBox::TGroupBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

TPanel::TPanel(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

TTabControl::TTabControl(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

void TTabControl::addTab(const std::string& caption) {
  tabs_.push_back(caption);
  // The first tab added becomes selected; later tabs leave the index alone.
  if (tabIndex_ < 0) tabIndex_ = 0;
  changed(Change::Items);
}

void TTabControl::clearTabs() {
  tabs_.clear();
  tabIndex_ = -1;
  changed(Change::Items);
}

void TTabControl::setTabs(const std::vector<std::string>& tabs) {
  tabs_ = tabs;
  tabIndex_ = tabs_.empty() ? -1 : 0;
  changed(Change::Items);
}

void TTabControl::setTabIndex(int index) {
  // An invalid index is ignored and the current tab stays, unlike the combo box's fall back to -1.
  if (!validIndex(index, tabs_.size())) return;
  tabIndex_ = index;
  changed(Change::ItemIndex);
}

void TTabControl::userSelectTab(int index) {
  // Clicking the tab already selected raises no OnChange.
  if (!enabled() || !validIndex(index, tabs_.size()) || index == tabIndex_) return;
  asUser([&] {
    setTabIndex(index);
    if (OnChange) OnChange(this);
  });
}

TShape::TShape(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

void TShape::setShape(TShapeType s) {
  // Always notifies, while the colour setters skip an unchanged value.
  shape_ = s;
  changed(Change::Repaint);
}

void TShape::setBrushColor(TColor c) {
  if (c == brushColor_) return;
  brushColor_ = c;
  changed(Change::Colour);
}

void TShape::setPenColor(TColor c) {
  if (c == penColor_) return;
  penColor_ = c;
  changed(Change::Colour);
}

TProgressBar::TProgressBar(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {}

void TProgressBar::setRange(int min, int max) {
  min_ = min;
  // A max below min is raised to min: setRange(10, 5) gives 10 to 10, and setPosition then clamps
  // the position to 10.
  max_ = std::max(min, max);
  setPosition(position_);
  changed(Change::ItemIndex);
}

void TProgressBar::setPosition(int p) {
  const int clamped = std::clamp(p, min_, max_);
  // An unchanged position after clamping sends no notice.
  if (clamped == position_) return;
  position_ = clamped;
  changed(Change::ItemIndex);
}

TPaintBox::TPaintBox(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

void TPaintBox::paint(TCanvas& canvas) {
  if (OnPaint) OnPaint(this, canvas);
}

TImage::TImage(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

void TImage::ensureSize() {
  // Negative sizes count as 0. Any change of size refills the whole buffer with white, so resizing
  // wipes what was drawn.
  const std::size_t need = static_cast<std::size_t>(std::max(0, width())) * static_cast<std::size_t>(std::max(0, height()));
  if (pixels_.size() != need) pixels_.assign(need, clWhite);
}

TColor TImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return clWhite;
  // Row-major: in a picture 4 wide, (1, 2) is index 9. A buffer not yet sized to the picture reads
  // as white.
  const std::size_t i = static_cast<std::size_t>(y) * width() + x;
  return i < pixels_.size() ? pixels_[i] : clWhite;
}

void TImage::setPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  // Sized first, so drawing into a freshly resized picture does not index past the buffer.
  ensureSize();
  pixels_[static_cast<std::size_t>(y) * width() + x] = c;
  changed(Change::Repaint);
}

void TImage::clearPixels(TColor c) {
  ensureSize();
  std::fill(pixels_.begin(), pixels_.end(), c);
  changed(Change::Repaint);
}

TListBox::TListBox(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) { setColor(clWindow); }

void TListBox::setItems(const std::vector<std::string>& items) {
  items_ = items;
  itemIndex_ = -1;
  changed(Change::Items);
}

void TListBox::setItemIndex(int index) {
  // Like the combo box, an out-of-range index becomes -1.
  itemIndex_ = validIndex(index, items_.size()) ? index : -1;
  changed(Change::ItemIndex);
}

void TListBox::userSelect(int index) {
  if (!enabled() || !validIndex(index, items_.size())) return;
  // The item is selected before OnClick, so the handler sees the new itemIndex.
  asUser([&] {
    setItemIndex(index);
    click();
  });
}

}  // namespace hl
