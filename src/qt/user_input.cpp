/*
 * Wires each control's widget so that user actions reach the model. Every widget gets a mouse
 * forwarder. Windowed controls other than text boxes and forms get a focus forwarder. Then, by
 * widget type, clicks, choices, tab and row changes and edits become calls on the control made
 * inside the gateway's act. Most handlers then ask for a resync of the changed aspect, so the
 * widget shows the state the model ended with rather than the one Qt produced. Text boxes also get
 * the key filter and selection reporting.
 */
#include "qt/user_input.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/form.h"
#include "platform/std_controls.h"
#include "qt/combo_box_widget.h"
#include "qt/focus_forwarder.h"
#include "qt/grid_view.h"
#include "qt/model_gateway.h"
#include "qt/mouse_forwarder.h"
#include "qt/tab_control_widget.h"
#include "qt/text.h"
#include "qt/text_input_filter.h"
#include "qt/text_selection.h"

namespace hl::qt {
namespace {

// The grid's pixels start at its viewport; other controls start at their widget.
void forwardMouse(TControl& control, QWidget& widget, ModelGateway& gateway) {
  widget.setAttribute(Qt::WA_NoMousePropagation);  // only the control under the pointer hears it
  if (auto* grid = dynamic_cast<GridView*>(&widget)) {
    (new MouseForwarder(control, *grid->viewport(), gateway))->followScrolls(*grid);
    return;
  }
  auto* forwarder = new MouseForwarder(control, widget, gateway);
  // An editable combo box's line edit and a scroll area's viewport are child widgets that receive
  // the presses themselves, so the forwarder is also told of them.
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) forwarder->watch(*combo->lineEdit());
  else if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) forwarder->watch(*area->viewport());
  else if (auto* tabs = dynamic_cast<TabControlWidget*>(&widget)) forwarder->watch(*tabs->tabBar());
}

void connectClick(QAbstractButton& button, TControl* c, ModelGateway& g, bool resyncChecked) {
  // clicked comes from user activation, not from setChecked, so the model-driven setChecked in
  // widget_sync does not loop back here.
  QObject::connect(&button, &QAbstractButton::clicked, &button, [c, &g, resyncChecked] {
    g.act(c, [c] { c->userClick(); });
    // Check and radio buttons have already toggled themselves in Qt. The resync sets the widget to
    // whatever checked state the model holds after userClick.
    if (resyncChecked) g.resync(c, Change::ItemIndex);
  });
}

// Keys go through the model; the caret and selection are kept in step.
TextInputFilter& connectTyping(TTextBox& control, QWidget& widget, ModelGateway& g) {
  // Parenting the filter to the widget ties its lifetime to the widget.
  auto* filter = new TextInputFilter(control, g, &widget);
  widget.installEventFilter(filter);
  // The filter handles keys, while connectSelection reports caret moves that Qt makes on its own,
  // such as mouse selection.
  connectSelection(control, widget, g);
  return *filter;
}

// Edits that slip past the key filter (the widget's own context menu, its
// undo) reach the model as a changed text, filtered as a paste is.
void editTextAsUser(TTextBox* box, const QString& text, ModelGateway& g) {
  // The whole new text goes to the model as one edit. The Text resync that follows puts the
  // model's text back into the widget, replacing whatever the model did not accept.
  const std::string t = toUtf8(text);
  g.act(box, [box, t] { box->userEditText(t); });
  g.resync(box, Change::Text);
}

void connectComboBox(TComboBox* c, ComboBoxWidget& combo, ModelGateway& g) {
  // activated fires only for the user's choice, so the setCurrentIndex in showComboState does not
  // come back here.
  QObject::connect(&combo, &QComboBox::activated, &combo, [c, &g](int index) {
    g.act(c, [c, index] { c->userSelect(index); });
    g.resync(c, Change::ItemIndex);
  });
  // textEdited is not emitted by setText or setEditText, so only user edits arrive.
  QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, &combo,
                   [c, &g](const QString& text) { editTextAsUser(c, text, g); });
  combo.onListOpened = [c, &g] { g.act(c, [c] { c->userDropDown(); }); };
  combo.onListClosed = [c, &g] { g.act(c, [c] { c->userCloseUp(); }); };
  // The same filter also watches the popup list of the combo box.
  connectTyping(*c, combo, g).watchList(*combo.view());
}

void connectLineEdit(TCustomEdit* c, QLineEdit& edit, ModelGateway& g) {
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [c, &g](const QString& text) { editTextAsUser(c, text, g); });
  connectTyping(*c, edit, g);
}

void connectMemo(TCustomEdit* c, QPlainTextEdit& memo, ModelGateway& g) {
  // textChanged also fires on setPlainText, but mirrorChange blocks the memo's signals while it
  // sets the text, so only edits Qt makes on its own reach this handler.
  QObject::connect(&memo, &QPlainTextEdit::textChanged, &memo,
                   [c, &g, m = &memo] { editTextAsUser(c, m->toPlainText(), g); });
  connectTyping(*c, memo, g);
}

void connectTabs(TTabControl* c, TabControlWidget& tabs, ModelGateway& g) {
  // currentChanged also fires on programmatic changes. The mirror functions block the tab bar's
  // signals while they set it.
  QObject::connect(tabs.tabBar(), &QTabBar::currentChanged, &tabs, [c, &g](int index) {
    g.act(c, [c, index] { c->userSelectTab(index); });
    g.resync(c, Change::ItemIndex);
  });
}

void connectList(TListBox* c, QListWidget& list, ModelGateway& g) {
  // mirrorChange blocks this list's signals, so setCurrentRow and clear during mirroring do not
  // report rows back.
  QObject::connect(&list, &QListWidget::currentRowChanged, &list, [c, &g](int row) {
    g.act(c, [c, row] { c->userSelect(row); });
    g.resync(c, Change::ItemIndex);
  });
}

}  // namespace

void connectUserInput(TControl& control, QWidget& widget, ModelGateway& g) {
  forwardMouse(control, widget, g);
  // Text boxes report the focus with their typing; other controls here.
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  if (windowed && !dynamic_cast<TTextBox*>(&control) && !dynamic_cast<TForm*>(&control)) {
    new FocusForwarder(*windowed, widget, g);
    // The tab bar is a separate child widget that can hold focus itself, so it gets its own
    // forwarder.
    if (auto* tabs = dynamic_cast<TabControlWidget*>(&widget)) new FocusForwarder(*windowed, *tabs->tabBar(), g);
  }
  // The static_casts rely on the widget having been made for the matching control, as
  // createControlWidget does. For example, a ComboBoxWidget comes from a TComboBox and a
  // QPlainTextEdit from a TMemo.
  if (auto* push = qobject_cast<QPushButton*>(&widget)) connectClick(*push, &control, g, false);
  else if (auto* check = qobject_cast<QCheckBox*>(&widget)) connectClick(*check, &control, g, true);
  else if (auto* radio = qobject_cast<QRadioButton*>(&widget)) connectClick(*radio, &control, g, true);
  else if (auto* combo = dynamic_cast<ComboBoxWidget*>(&widget)) connectComboBox(static_cast<TComboBox*>(&control), *combo, g);
  else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) connectLineEdit(static_cast<TCustomEdit*>(&control), *edit, g);
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) connectMemo(static_cast<TCustomEdit*>(&control), *memo, g);
  else if (auto* tabs = dynamic_cast<TabControlWidget*>(&widget)) connectTabs(static_cast<TTabControl*>(&control), *tabs, g);
  else if (auto* list = qobject_cast<QListWidget*>(&widget)) connectList(static_cast<TListBox*>(&control), *list, g);
}

}  // namespace hl::qt
