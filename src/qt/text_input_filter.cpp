#include "qt/text_input_filter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>

#include "platform/std_controls.h"
#include "qt/model_gateway.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

// Keys the model acts on as key-down keys; 0 for others. A memo's caret
// keys move over its lines, which Qt knows; with Ctrl or Alt they are Qt's
// word jumps.
int modelKeyDown(const QObject* watched, const QKeyEvent& event) {
  if (event.key() == Qt::Key_Delete) return VK_DELETE;
  if (qobject_cast<const QPlainTextEdit*>(watched)) return 0;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  switch (event.key()) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    default: return 0;
  }
}

// Keys that only move inside the widget or open its list; Qt handles them.
bool isQtNavigation(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_F4:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
      return true;
    default:
      return event.matches(QKeySequence::Copy);
  }
}

// Keys that move in an open list or choose from it.
bool isListKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Return: case Qt::Key_Enter:
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_F4:
      return true;
    default:
      return false;
  }
}

// The character a key stands for in a key-press filter, 0 for none.
char controlCharacter(int key) {
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return 27;
    default: return 0;
  }
}

// Function keys may come with a control character as their text.
QString printableText(const QString& text) {
  QString printable;
  for (const QChar ch : text)
    if (ch.isPrint()) printable += ch;
  return printable;
}

// Where a focus change comes from something other than the user leaving:
// a popup, another window, or the program moving the focus.
bool isLeaving(Qt::FocusReason reason) {
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::OtherFocusReason;
}

}  // namespace

TextInputFilter::TextInputFilter(TTextBox& control, ModelGateway& gateway, QObject* parent)
    : QObject(parent), control_(&control), gateway_(gateway) {}

void TextInputFilter::watchList(QAbstractItemView& list) {
  list_ = &list;
  list.installEventFilter(this);
}

bool TextInputFilter::eventFilter(QObject* watched, QEvent* event) {
  if (list_ && watched == list_) return onListEvent(*event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return onKeyPress(watched, *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
      if (!committed.isEmpty()) typeText(committed);
      return true;
    }
    case QEvent::FocusIn:
      enter();
      return false;
    case QEvent::FocusOut:
      if (isLeaving(static_cast<QFocusEvent*>(event)->reason())) leave();
      return false;
    default:
      return false;
  }
}

bool TextInputFilter::onListEvent(QEvent& event) {
  const auto* combo = dynamic_cast<const TComboBox*>(control_);
  const bool open = gateway_.exists(control_) && combo && combo->droppedDown();
  if (event.type() == QEvent::ShortcutOverride) {
    // The list closes itself on Escape before the key arrives; the box
    // hears the key first, as it would with its list shut.
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (open && key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) typeText(QString(QChar(27)));
    return false;
  }
  if (event.type() != QEvent::KeyPress) return false;
  auto& key = static_cast<QKeyEvent&>(event);
  // A list the model closed may linger a moment on screen: its keys are the
  // box's while the box shows, and nobody's once the box is gone.
  if (!open) return !gateway_.exists(control_) || !control_->visible() || onKeyPress(list_, key);
  return !isListKey(key) && onKeyPress(list_, key);
}

bool TextInputFilter::onKeyPress(QObject* watched, QKeyEvent& event) {
  if (event.matches(QKeySequence::Paste)) {
    paste(QApplication::clipboard()->text());
  } else if (event.matches(QKeySequence::Cut)) {
    cut();
  } else if (event.matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (const int key = modelKeyDown(watched, event)) {
    keyDown(key, event.modifiers());
  } else if (isQtNavigation(event)) {
    return false;
  } else if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    // Qt's editing shortcuts (undo, delete word, ...) are not the model's keys.
  } else if (const char character = controlCharacter(event.key())) {
    typeText(QString(QChar(character)));
  } else if (const QString typed = printableText(event.text()); !typed.isEmpty()) {
    typeText(typed);
  }
  return true;  // the model has decided; Qt does not edit on its own
}

void TextInputFilter::typeText(const QString& text) {
  TTextBox* control = control_;
  const std::string typed = toUtf8(text);
  gateway_.act(control, [control, typed] { control->userType(typed); });  // byte by byte through the key filter
  showModelText();
}

void TextInputFilter::paste(const QString& text) {
  TTextBox* control = control_;
  const std::string pasted = toUtf8(text);
  gateway_.act(control, [control, pasted] { control->userPaste(pasted); });
  showModelText();
}

// Cutting is copying the selection, then deleting it.
void TextInputFilter::cut() {
  if (!gateway_.exists(control_) || control_->selLength() == 0) return;
  QApplication::clipboard()->setText(toQString(control_->selText()));
  keyDown(VK_DELETE, Qt::NoModifier);
}

void TextInputFilter::keyDown(int key, Qt::KeyboardModifiers modifiers) {
  TTextBox* control = control_;
  const TShiftState shift = (modifiers & Qt::ShiftModifier) ? ssShift : 0;
  gateway_.act(control, [control, key, shift] { control->userKeyDown(key, shift); });
  showModelText();
}

void TextInputFilter::selectAll() {
  TTextBox* control = control_;
  gateway_.act(control, [control] { control->selectAll(); });
}

void TextInputFilter::enter() {
  TTextBox* control = control_;
  gateway_.act(control, [control] { control->userEnter(); });
}

void TextInputFilter::leave() {
  TTextBox* control = control_;
  gateway_.act(control, [control] { control->userExit(); });
}

void TextInputFilter::showModelText() { gateway_.resync(control_, Change::Text); }

}  // namespace hl::qt
