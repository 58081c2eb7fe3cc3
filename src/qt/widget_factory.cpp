/*
 * Picks and creates the Qt widget for a model control from the control's dynamic type. Only
 * settings fixed by the control's kind are made here: plain-text labels, no drops into text boxes,
 * unwrapped memos, non-exclusive radios, list-only combo boxes and progress bars without text.
 * Content, colours and state are not set in this file.
 */
#include "qt/widget_factory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/grid.h"
#include "platform/std_controls.h"
#include "qt/combo_box_widget.h"
#include "qt/grid_view.h"
#include "qt/group_box_widget.h"
#include "qt/image_widget.h"
#include "qt/paint_box_widget.h"
#include "qt/panel_widget.h"
#include "qt/shape_widget.h"
#include "qt/tab_control_widget.h"

namespace hl::qt {
namespace {

QWidget* makeLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text makes captions with markup characters show literally.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* makeLineEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  // A drop would change the text without going through the model's key filter.
  edit->setAcceptDrops(false);
  return edit;
}

QWidget* makeMemo(QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setAcceptDrops(false);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  return memo;
}

QWidget* makeRadioButton(QWidget* parent) {
  auto* radio = new QRadioButton(parent);
  // The model unchecks the siblings itself.
  radio->setAutoExclusive(false);
  return radio;
}

QWidget* makeComboBox(const TComboBox& control, QWidget* parent) {
  auto* combo = new ComboBoxWidget(parent);
  // Only the csDropDownList style gives a list-only box. Every other style stays editable.
  combo->setListOnly(control.style() == TComboBoxStyle::csDropDownList);
  return combo;
}

QWidget* makeProgressBar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  return bar;
}

}  // namespace

bool isWindowedControl(const TControl& control) { return dynamic_cast<const TWinControl*>(&control) != nullptr; }

QWidget* createControlWidget(TControl& control, QWidget* parent, ModelGateway& gateway) {
  // The first matching cast wins. A control type that derives from one tested later must therefore
  // be tested before it.
  if (auto* grid = dynamic_cast<TStringGrid*>(&control)) return new GridView(*grid, gateway, parent);
  if (dynamic_cast<TLabel*>(&control)) return makeLabel(parent);
  if (dynamic_cast<TButton*>(&control)) return new QPushButton(parent);
  if (dynamic_cast<TMemo*>(&control)) return makeMemo(parent);
  if (dynamic_cast<TEdit*>(&control)) return makeLineEdit(parent);
  if (auto* combo = dynamic_cast<TComboBox*>(&control)) return makeComboBox(*combo, parent);
  if (dynamic_cast<TCheckBox*>(&control)) return new QCheckBox(parent);
  if (dynamic_cast<TRadioButton*>(&control)) return makeRadioButton(parent);
  if (dynamic_cast<TGroupBox*>(&control)) return new GroupBoxWidget(parent);
  if (dynamic_cast<TPanel*>(&control)) return new PanelWidget(parent);
  if (dynamic_cast<TTabControl*>(&control)) return new TabControlWidget(parent);
  if (dynamic_cast<TShape*>(&control)) return new ShapeWidget(parent);
  if (dynamic_cast<TProgressBar*>(&control)) return makeProgressBar(parent);
  if (dynamic_cast<TImage*>(&control)) return new ImageWidget(parent);
  if (auto* box = dynamic_cast<TPaintBox*>(&control)) return new PaintBoxWidget(*box, gateway, parent);
  if (dynamic_cast<TListBox*>(&control)) return new QListWidget(parent);
  // Any control not matched above gets a plain QWidget.
  return new QWidget(parent);
}

}  // namespace hl::qt
