/*
 * Copies the model's state into widgets one aspect (Change) at a time. mirrorChange blocks the
 * widget's signals, and those of a combo box's line edit, while it updates, so the user-input
 * connections do not report the model's own changes back. Each aspect is dispatched on the
 * widget's type, and the control is cast to the matching model type. When the types do not match,
 * nothing happens. Item lists are rebuilt only when a text differs, and texts are set only when
 * changed. Caret and selection are reapplied after any text. mirrorState applies every content
 * aspect in a fixed order. shownGeometry gives the rectangle to place the widget at, with labels
 * grown to fit their text.
 */
#include "qt/widget_sync.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>

#include "platform/form.h"
#include "platform/grid.h"
#include "platform/std_controls.h"
#include "qt/colours.h"
#include "qt/combo_box_widget.h"
#include "qt/grid_view.h"
#include "qt/image_widget.h"
#include "qt/panel_widget.h"
#include "qt/shape_widget.h"
#include "qt/tab_control_widget.h"
#include "qt/text.h"
#include "qt/text_selection.h"

namespace hl::qt {
namespace {

QStringList toQStringList(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list << toQString(item);
  return list;
}

Qt::Alignment horizontalAlignment(TAlignment a) {
  switch (a) {
    case TAlignment::taCenter: return Qt::AlignHCenter;
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taLeftJustify: break;
  }
  // taLeftJustify and any value not listed map to left alignment.
  return Qt::AlignLeft;
}

void setRole(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  // The disabled group keeps the style's greyed colours.
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  widget.setPalette(palette);
}

// --- Text -------------------------------------------------------------------

void showMemoText(QPlainTextEdit& memo, const QString& text) {
  // Appending is used only when the new text is the old text plus more lines. For example, "a\nb"
  // becoming "a\nb\nc" passes the check, because the character at position 3 is '\n', and "c" is
  // appended. "a\nbc" fails that check, and so does an empty current text; either one replaces the
  // whole text.
  const QString current = memo.toPlainText();
  if (current == text) return;
  // Lines added at the end are appended, so a long log stays cheap.
  if (!current.isEmpty() && text.size() > current.size() && text.startsWith(current) && text.at(current.size()) == '\n')
    memo.appendPlainText(text.mid(current.size() + 1));
  else
    memo.setPlainText(text);
  // The caret goes to the end. In mirrorText, showSelection then replaces it with the model's
  // caret.
  memo.moveCursor(QTextCursor::End);
}

// Setting a text moves Qt's cursor; the model's caret and selection follow.
void showComboState(QComboBox& combo, const TComboBox& model) {
  // A model index with no matching item becomes -1, meaning no current item. For example, index 5
  // with 3 items becomes -1.
  const int index = model.itemIndex() < combo.count() ? model.itemIndex() : -1;
  if (combo.currentIndex() != index) combo.setCurrentIndex(index);
  const QString text = toQString(model.text());
  // setCurrentIndex changes the edit text, so the model's text is applied after it. For example,
  // index 1 "Blue" with model text "Bl" shows "Bl".
  if (combo.currentText() != text) combo.setEditText(text);
  showSelection(model, combo);
}

void showLineEditText(QLineEdit& edit, const TEdit& model) {
  const QString text = toQString(model.text());
  // Comparing first avoids setText moving the cursor and clearing the undo history when nothing
  // changed.
  if (edit.text() != text) edit.setText(text);
  edit.setAlignment(horizontalAlignment(model.alignment()) | Qt::AlignVCenter);
  showSelection(model, edit);
}

void mirrorText(TControl& control, QWidget& widget) {
  const QString caption = toQString(control.caption());
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setText(caption);
    // Only TLabel models carry an alignment. Other label widgets keep Qt's default.
    if (auto* model = dynamic_cast<TLabel*>(&control))
      label->setAlignment(horizontalAlignment(model->alignment()) | Qt::AlignTop);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    button->setText(caption);
  } else if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
    box->setTitle(caption);
  } else if (auto* panel = dynamic_cast<PanelWidget*>(&widget)) {
    panel->setCaption(caption);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    if (auto* model = dynamic_cast<TEdit*>(&control)) showLineEditText(*edit, *model);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
    if (auto* model = dynamic_cast<TMemo*>(&control)) {
      showMemoText(*memo, toQString(model->text()));
      showSelection(*model, *memo);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (auto* model = dynamic_cast<TComboBox*>(&control)) showComboState(*combo, *model);
  } else if (dynamic_cast<TForm*>(&control)) {
    widget.setWindowTitle(caption);
  }
}

// --- Items and selection ------------------------------------------------------

void showComboItems(QComboBox& combo, const TComboBox& model) {
  const QStringList items = toQStringList(model.items());
  // The widget is rebuilt only if the count or any text differs. Widget ["a","c"] against model
  // ["a","b"] is cleared and refilled, while an equal list is left untouched.
  bool same = combo.count() == items.size();
  for (int i = 0; same && i < combo.count(); ++i) same = combo.itemText(i) == items[i];
  if (!same) {
    combo.clear();
    combo.addItems(items);
  }
  // clear() resets the current index and edit text, so the state is reapplied after every rebuild.
  showComboState(combo, model);
}

void showListItems(QListWidget& list, const TListBox& model) {
  const QStringList items = toQStringList(model.items());
  bool same = list.count() == items.size();
  for (int i = 0; same && i < list.count(); ++i) same = list.item(i)->text() == items[i];
  if (!same) {
    list.clear();
    list.addItems(items);
  }
  list.setCurrentRow(model.itemIndex());
}

void showTabs(QTabBar& bar, const TTabControl& model) {
  const QStringList tabs = toQStringList(model.tabs());
  bool same = bar.count() == tabs.size();
  for (int i = 0; same && i < bar.count(); ++i) same = bar.tabText(i) == tabs[i];
  if (!same) {
    while (bar.count() > 0) bar.removeTab(bar.count() - 1);
    for (const QString& tab : tabs) bar.addTab(tab);
  }
  bar.setCurrentIndex(model.tabIndex());
}

void mirrorItems(TControl& control, QWidget& widget) {
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (auto* model = dynamic_cast<TComboBox*>(&control)) showComboItems(*combo, *model);
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    if (auto* model = dynamic_cast<TListBox*>(&control)) showListItems(*list, *model);
  } else if (auto* tabs = dynamic_cast<TabControlWidget*>(&widget)) {
    // mirrorChange blocks only the outer widget. The tab bar emits currentChanged on its own and
    // needs its own blocker.
    const QSignalBlocker block(tabs->tabBar());
    if (auto* model = dynamic_cast<TTabControl*>(&control)) showTabs(*tabs->tabBar(), *model);
  }
}

void mirrorItemIndex(TControl& control, QWidget& widget) {
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (auto* model = dynamic_cast<TComboBox*>(&control)) showComboState(*combo, *model);
  } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
    if (auto* model = dynamic_cast<TCheckBox*>(&control)) check->setChecked(model->checked());
  } else if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
    if (auto* model = dynamic_cast<TRadioButton*>(&control)) radio->setChecked(model->checked());
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    if (auto* model = dynamic_cast<TListBox*>(&control)) list->setCurrentRow(model->itemIndex());
  } else if (auto* tabs = dynamic_cast<TabControlWidget*>(&widget)) {
    const QSignalBlocker block(tabs->tabBar());
    if (auto* model = dynamic_cast<TTabControl*>(&control)) tabs->tabBar()->setCurrentIndex(model->tabIndex());
  } else if (auto* bar = qobject_cast<QProgressBar*>(&widget)) {
    if (auto* model = dynamic_cast<TProgressBar*>(&control)) {
      // The range is set first so that the new position is checked against the new range, not the
      // old one.
      bar->setRange(model->min(), model->max());
      bar->setValue(model->position());
    }
  }
}

// --- Colours and fonts ----------------------------------------------------------

bool paintsOwnBackground(const TControl& control) {
  return dynamic_cast<const TForm*>(&control) || dynamic_cast<const TGroupBox*>(&control) ||
         dynamic_cast<const TPanel*>(&control);
}

// Entry fields paint their background with the Base role rather than Window.
bool isEntryField(const TControl& control) {
  return dynamic_cast<const TCustomEdit*>(&control) || dynamic_cast<const TComboBox*>(&control) ||
         dynamic_cast<const TListBox*>(&control);
}

void mirrorFont(TControl& control, QWidget& widget) {
  // Sizes scale from the application font. A fontSize twice kDesignedPointSize turns a 9 pt
  // application font into 18 pt.
  if (control.fontSize() == kDesignedPointSize) {
    widget.setFont(QFont());  // follows the parent
  } else {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * control.fontSize() / kDesignedPointSize);
    widget.setFont(font);
  }
  const QColor text = toQColor(control.fontColor());
  // Setting all three roles makes labels, entry text and button text use the same colour.
  setRole(widget, QPalette::WindowText, text);
  setRole(widget, QPalette::Text, text);
  setRole(widget, QPalette::ButtonText, text);
}

void mirrorColours(TControl& control, QWidget& widget) {
  // Shapes take only their own brush and pen colours, with no font or palette.
  if (auto* shape = dynamic_cast<TShape*>(&control)) {
    if (auto* view = dynamic_cast<ShapeWidget*>(&widget))
      view->setLook(shape->shape(), toQColor(shape->brushColor()), toQColor(shape->penColor()));
    return;
  }
  mirrorFont(control, widget);
  if (paintsOwnBackground(control)) {
    setRole(widget, QPalette::Window, toQColor(control.color()));
    // Without autoFillBackground, the Window colour would not be painted behind the widget.
    widget.setAutoFillBackground(true);
  } else if (isEntryField(control)) {
    setRole(widget, QPalette::Base, toQColor(control.color()));
  } else if (auto* grid = dynamic_cast<GridView*>(&widget)) {
    // Grid cells are drawn from the model's colours, so they are repainted instead of changing the
    // palette.
    grid->repaintCells();
  }
}

void mirrorRepaint(TControl& control, QWidget& widget) {
  // A shape's look is applied through setLook, so a repaint of a shape reapplies its colours.
  if (auto* grid = dynamic_cast<GridView*>(&widget)) grid->repaintInvalidated();
  else if (auto* image = dynamic_cast<ImageWidget*>(&widget)) image->showPixelsOf(static_cast<TImage&>(control));
  else if (dynamic_cast<ShapeWidget*>(&widget)) mirrorColours(control, widget);
  else widget.update();
}

}  // namespace

QRect shownGeometry(const TControl& control, const QWidget& widget) {
  QRect bounds(control.left(), control.top(), control.width(), control.height());
  const auto* label = qobject_cast<const QLabel*>(&widget);
  const auto* model = dynamic_cast<const TLabel*>(&control);
  // A label with text grows to its size hint. The width grows only when the label is
  // left-justified, because widening keeps the left edge fixed. For example, bounds 40×13 with a
  // 65×17 hint become 65×17 when left-justified and 40×17 when centred.
  if (!label || !model || label->text().isEmpty()) return bounds;
  const QSize text = label->sizeHint();
  bounds.setHeight(std::max(bounds.height(), text.height()));
  if (model->alignment() == TAlignment::taLeftJustify) bounds.setWidth(std::max(bounds.width(), text.width()));
  return bounds;
}

bool itemsAreBatched(const TControl& control) {
  return dynamic_cast<const TComboBox*>(&control) || dynamic_cast<const TListBox*>(&control);
}

void mirrorChange(TControl& control, QWidget& widget, Change what) {
  // The blocker covers every signal emitted by the widget for the whole switch. An empty pointer
  // for a non-combo widget blocks nothing.
  const QSignalBlocker block(&widget);
  auto* combo = qobject_cast<QComboBox*>(&widget);
  const QSignalBlocker blockComboText(combo ? combo->lineEdit() : nullptr);  // its cursor signals too
  switch (what) {
    case Change::Text: mirrorText(control, widget); break;
    case Change::Selection:
      // Only text boxes have a caret and selection to show.
      if (auto* box = dynamic_cast<TTextBox*>(&control)) showSelection(*box, widget);
      break;
    case Change::Items: mirrorItems(control, widget); break;
    case Change::ItemIndex: mirrorItemIndex(control, widget); break;
    case Change::Enabled: widget.setEnabled(control.enabled()); break;
    case Change::Colour: mirrorColours(control, widget); break;
    case Change::Hint: widget.setToolTip(toQString(control.hint())); break;
    case Change::Repaint: mirrorRepaint(control, widget); break;
    case Change::GridLayout:
      if (auto* grid = dynamic_cast<GridView*>(&widget)) grid->syncScrollBars();
      break;
    case Change::Bounds:
    case Change::Visible:
    case Change::Popup:
    case Change::Focus:
    case Change::DroppedDown:
    case Change::Destroyed:
      break;  // placed by the front-end, or not a widget's concern
  }
  if (auto* box = dynamic_cast<ComboBoxWidget*>(&widget)) box->showStartAtRest();
}

void mirrorState(TControl& control, QWidget& widget) {
  // Colours come first. Items come before ItemIndex and Text, so that the index and edit text are
  // applied to the new items. Repaint comes last.
  for (Change what : {Change::Colour, Change::Items, Change::ItemIndex, Change::Text, Change::Enabled, Change::Hint,
                      Change::GridLayout, Change::Repaint})
    mirrorChange(control, widget, what);
}

}  // namespace hl::qt
