#include "qt/combo_box_widget.h"

#include <QAbstractItemView>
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
}

void ComboBoxWidget::setListOnly(bool listOnly) {
  listOnly_ = listOnly;
  lineEdit()->setReadOnly(listOnly);
  if (listOnly) lineEdit()->installEventFilter(this);
  else lineEdit()->removeEventFilter(this);
}

bool ComboBoxWidget::eventFilter(QObject* watched, QEvent* event) {
  if (listOnly_ && watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (view()->isVisible()) hidePopup();
    else showPopup();
    return true;
  }
  return QComboBox::eventFilter(watched, event);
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

}  // namespace hl::qt
