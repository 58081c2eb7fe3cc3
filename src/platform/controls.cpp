/*
 * Implements the behaviour of controls: parent and child links, bounds with anchor-driven resizing
 * of children, visibility, focus, and the entry points for user input. Each setter stores a value
 * only when it differs and then tells the listener what changed. The focused control is kept in
 * the top-level form's activeControl_, found by walking up the parents. It is cleared when the
 * control hides, exits or is destroyed. Each user* method runs its event handler through the
 * application's guard, and most of them ignore a disabled control.
 */
#include "platform/controls.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"

namespace hl {
namespace {

// The window a control sits in, through its parents; null when it has none.
TForm* formOf(TControl* control) {
  while (control->parent()) control = control->parent();
  // The result is also null when the topmost parent is not a form.
  return dynamic_cast<TForm*>(control);
}

}  // namespace

TControl::TControl(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

TControl::~TControl() {
  // Removes this control from the parent's child list, so the parent keeps no dangling pointer.
  if (parent_) parent_->detach(this);
}

void TControl::setParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->detach(this);
  parent_ = parent;
  if (parent_) parent_->attach(this);
  changed(Change::Bounds);
}

void TControl::setBounds(int left, int top, int width, int height) {
  // The deltas are taken before the new size is stored, so children can move by the same amount; a
  // width going from 100 to 120 gives dw 20.
  const int dw = width - width_, dh = height - height_;
  if (left == left_ && top == top_ && dw == 0 && dh == 0) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  boundsChanged();
  changed(Change::Bounds);
  // Only a change of size reaches the children; a pure move leaves their bounds untouched.
  if ((dw || dh) && dynamic_cast<TWinControl*>(this))
    for (TControl* child : static_cast<TWinControl*>(this)->controls()) child->parentResized(dw, dh);
}

void TControl::parentResized(int dw, int dh) {
  int l = left_, t = top_, w = width_, h = height_;
  // A control anchored both left and right stretches by dw, and one anchored right only moves by
  // dw. A control at left 300 anchored right moves to 320 when its parent widens by 20. The
  // setBounds below passes any size change on to this control's own children.
  if (anchors_ & akRight) {
    if (anchors_ & akLeft) w += dw;
    else l += dw;
  }
  if (anchors_ & akBottom) {
    if (anchors_ & akTop) h += dh;
    else t += dh;
  }
  setBounds(l, t, w, h);
}

TPoint TControl::clientOrigin() const {
  // Bounds are relative to the parent, so the origin sums up the chain. A form at (100, 50)
  // holding a panel at (10, 20) gives the panel (110, 70).
  if (!parent_) return {left_, top_};
  const TPoint o = parent_->clientOrigin();
  return {o.x + left_, o.y + top_};
}

void TControl::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // A hidden control loses the focus; the window keeps it, no other control.
  if (TForm* form = formOf(this); !v && form && form->activeControl_ == this) form->activeControl_ = nullptr;
  visibleChanged();
  changed(Change::Visible);
}

bool TControl::showing() const {
  // A control shows only if it and every parent above it are visible.
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::setEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  changed(Change::Enabled);
}

void TControl::setCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  changed(Change::Text);
}

void TControl::setColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  changed(Change::Colour);
}

void TControl::setFontColor(TColor c) {
  if (c == fontColor_) return;
  fontColor_ = c;
  changed(Change::Colour);
}

void TControl::setFontSize(int points) {
  if (points == fontSize_) return;
  fontSize_ = points;
  changed(Change::Colour);
}

void TControl::setHint(const std::string& h) {
  if (h == hint_) return;
  hint_ = h;
  changed(Change::Hint);
}

void TControl::click() {
  if (OnClick) OnClick(this);
}

// An exception from fn ends in the application's error box instead of reaching the caller.
void TControl::asUser(const std::function<void()>& fn) { application().guard(fn); }

void TControl::userClick() {
  // A disabled control ignores the user's clicks; click() called from code still runs OnClick.
  if (!enabled_) return;
  asUser([this] { click(); });
}

void TControl::userMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!enabled_) return;
  asUser([&] {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  });
}

void TControl::userMouseMove(TShiftState shift, int x, int y) {
  if (!enabled_) return;
  asUser([&] {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
  });
}

void TControl::userMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!enabled_) return;
  asUser([&] {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
  });
}

void TControl::userMouseWheel(TShiftState shift, int delta, int x, int y) {
  if (!enabled_) return;
  asUser([&] {
    if (OnMouseWheel) OnMouseWheel(this, shift, delta, x, y);
  });
}

// Unlike the other mouse entries, this one runs even when the control is disabled.
void TControl::userMouseLeave() {
  asUser([&] {
    if (OnMouseLeave) OnMouseLeave(this);
  });
}

TWinControl::~TWinControl() {
  // Clears the focus if this control held it. The loop unhooks the children, so their destructors
  // never call detach on this destroyed parent.
  if (TForm* form = formOf(this); form && form->activeControl_ == this) form->activeControl_ = nullptr;
  for (TControl* child : children_) child->parent_ = nullptr;
}

void TWinControl::setFocus() {
  TForm* form = formOf(this);
  // The form itself cannot take the focus, and neither can a hidden or disabled control.
  if (!form || form == this || !showing() || !enabled()) return;
  form->activeControl_ = this;
  changed(Change::Focus);
}

bool TWinControl::focused() const {
  const TForm* form = formOf(const_cast<TWinControl*>(this));
  return form && form->activeControl_ == this;
}

void TWinControl::userEnter() {
  TForm* form = formOf(this);
  // A control that already has the focus gets no second OnEnter.
  if (!form || form == this || form->activeControl_ == this) return;
  form->activeControl_ = this;
  asUser([this] {
    if (OnEnter) OnEnter(this);
  });
}

void TWinControl::attach(TControl* child) { children_.push_back(child); }

void TWinControl::detach(TControl* child) { std::erase(children_, child); }

void TWinControl::userExit() {
  // The focus is cleared before OnExit runs, so the handler sees this control as no longer
  // focused.
  if (TForm* form = formOf(this); form && form->activeControl_ == this) form->activeControl_ = nullptr;
  asUser([this] {
    if (OnExit) OnExit(this);
  });
}

void TWinControl::userKeyPress(char key) {
  if (!enabled()) return;
  asUser([&] {
    char k = key;
    if (OnKeyPress) OnKeyPress(this, k);
    // OnKeyPress may change the key, or set it to 0 so that acceptKey never sees it.
    if (k != 0) acceptKey(k);
  });
}

void TWinControl::userType(const std::string& text) {
  // Each character goes through userKeyPress in turn, with its enabled check and OnKeyPress
  // handler.
  for (char c : text) userKeyPress(c);
}

void TWinControl::acceptKey(char) {}

}  // namespace hl
