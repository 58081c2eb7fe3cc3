/*
 * Holds menu items and popup menus as plain data. Each setter stores its value and reports the
 * kind of change through changed. Items form a tree through add, and a shortcut is looked up
 * across that tree and acted on through userClick.
 */
#include "platform/menus.h"

#include <algorithm>

#include "platform/application.h"

namespace hl {
namespace {

TMenuItem* itemWithShortCut(const std::vector<TMenuItem*>& items, TShortCut shortCut) {
  for (TMenuItem* item : items) {
    // A hidden or disabled item hides its whole subtree from the search. An item's own keys are
    // checked before its sub-items, so the first match in menu order wins.
    if (!item->visible() || !item->enabled()) continue;
    const auto& keys = item->shortCuts();
    if (std::find(keys.begin(), keys.end(), shortCut) != keys.end()) return item;
    if (TMenuItem* sub = itemWithShortCut(item->items(), shortCut)) return sub;
  }
  return nullptr;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

void TMenuItem::setCaption(const std::string& c) {
  caption_ = c;
  changed(Change::Text);
}

void TMenuItem::setHint(const std::string& h) {
  hint_ = h;
  changed(Change::Hint);
}

void TMenuItem::setEnabled(bool v) {
  enabled_ = v;
  changed(Change::Enabled);
}

void TMenuItem::setVisible(bool v) {
  visible_ = v;
  changed(Change::Visible);
}

void TMenuItem::setShortCuts(std::vector<TShortCut> keys) {
  shortCuts_ = std::move(keys);
  changed(Change::Text);
}

void TMenuItem::add(TMenuItem* item) {
  item->parentItem_ = this;
  items_.push_back(item);
  changed(Change::Items);
}

void TMenuItem::click() {
  if (OnClick) OnClick(this);
}

void TMenuItem::userClick() {
  if (!enabled_) return;
  application().guard([this] { click(); });
}

TPopupMenu::TPopupMenu(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

void TPopupMenu::add(TMenuItem* item) {
  items_.push_back(item);
  changed(Change::Items);
}

void TPopupMenu::popup(int x, int y) {
  popupPoint_ = {x, y};
  // The count changes on every call, so showing the menu again at the same point still counts as a
  // change.
  ++popupCount_;
  changed(Change::Popup);
}

bool TPopupMenu::isShortCut(TShortCut shortCut) {
  if (shortCut == 0) return false;
  TMenuItem* item = itemWithShortCut(items_, shortCut);
  if (item) item->userClick();
  return item != nullptr;
}

}  // namespace hl
