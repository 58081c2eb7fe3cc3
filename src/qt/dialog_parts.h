#pragma once
// Pieces the program's own dialogs share: the line that says why a choice
// is refused, and the OK and Cancel buttons with the interface's captions.
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "qt/text.h"

namespace hl::qt {

// Red, wrapped, named "problem"; empty while nothing is refused.
inline QLabel* problemLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName("problem");
  label->setWordWrap(true);
  label->setStyleSheet("color: #c00000");
  return label;
}

// OK and Cancel, named "buttons", wired to the dialog's accept and reject.
inline QDialogButtonBox* okCancelButtons(QDialog* dialog, const std::string& ok, const std::string& cancel) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->setObjectName("buttons");
  buttons->button(QDialogButtonBox::Ok)->setText(toQString(ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(toQString(cancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace hl::qt
