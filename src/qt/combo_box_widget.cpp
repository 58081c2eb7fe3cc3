#include "qt/combo_box_widget.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace hl::qt {
namespace {

constexpr int kListSlack = 6;  // room between the longest text and the frame

}  // namespace

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The model decides the text; Qt neither completes nor adds typed items.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(20);
  installEventFilter(this);
  lineEdit()->installEventFilter(this);
}

void ComboBoxWidget::setListOnly(bool listOnly) {
  listOnly_ = listOnly;
  lineEdit()->setReadOnly(listOnly);  // the line's events reach eventFilter in either style
}

int ComboBoxWidget::listWidth() const {
  QAbstractItemView* list = view();
  int width = list->sizeHintForColumn(0) + 2 * list->frameWidth() + kListSlack;
  if (count() > maxVisibleItems()) width += list->verticalScrollBar()->sizeHint().width();
  return width;
}

void ComboBoxWidget::showPopup() {
  view()->setMinimumWidth(std::max(width(), listWidth()));
  // Opening the list deselects the text; what the model selected stays.
  QLineEdit* line = lineEdit();
  const int start = line->selectionStart(), length = static_cast<int>(line->selectedText().size());
  const bool caretAtStart = line->cursorPosition() == start;
  const QSignalBlocker quiet(line);
  QComboBox::showPopup();
  if (length > 0) {
    if (caretAtStart) line->setSelection(start + length, -length);
    else line->setSelection(start, length);
  }
  if (!quiet_ && onListOpened) onListOpened();
}

void ComboBoxWidget::openListQuietly() {
  if (view()->isVisible()) return;
  quiet_ = true;
  showPopup();
  quiet_ = false;
}

void ComboBoxWidget::hidePopup() {
  const bool wasOpen = view()->isVisible();
  QComboBox::hidePopup();
  if (wasOpen && !quiet_ && onListClosed) onListClosed();
}

void ComboBoxWidget::closeListQuietly() {
  quiet_ = true;
  hidePopup();
  quiet_ = false;
}

void ComboBoxWidget::showStartAtRest() {
  QLineEdit* line = lineEdit();
  if (hasFocus() || line->hasFocus() || view()->isVisible()) {  // in use: the list open counts
    held_.reset();
    return;
  }
  const int caret = line->cursorPosition();
  int anchor = caret;
  if (line->hasSelectedText()) anchor = caret == line->selectionStart() ? line->selectionEnd() : line->selectionStart();
  held_ = HeldSelection{anchor, caret};
  const QSignalBlocker quiet(line);
  line->setCursorPosition(0);  // the line scrolls to show its caret
}

void ComboBoxWidget::restoreHeldSelection() {
  if (!held_) return;
  const HeldSelection held = *held_;
  held_.reset();
  QLineEdit* line = lineEdit();
  const QSignalBlocker quiet(line);
  if (held.anchor == held.caret) line->setCursorPosition(held.caret);
  else line->setSelection(held.anchor, held.caret - held.anchor);
}

bool ComboBoxWidget::eventFilter(QObject* watched, QEvent* event) {
  // A list-only box opens or closes its list at a click anywhere on it.
  if (listOnly_ && watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (view()->isVisible()) hidePopup();
    else showPopup();
    return true;
  }
  if (event->type() == QEvent::FocusIn) {
    restoreHeldSelection();
  } else if (event->type() == QEvent::FocusOut) {
    // The open list takes the focus for a moment; the box is not at rest.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      QMetaObject::invokeMethod(this, [this] { showStartAtRest(); }, Qt::QueuedConnection);
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace hl::qt
