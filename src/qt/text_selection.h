#pragma once
// The caret and the selection of a text box, between its widget (a line
// edit, an editable combo box or a memo; positions in UTF-16 units) and
// its control (byte offsets into the UTF-8 text).
#include <QWidget>

#include "platform/text_box.h"

namespace hl::qt {

class ModelGateway;

// Model to widget: the widget's cursor and selection become the control's.
void showSelection(const TTextBox& control, QWidget& widget);
// Widget to model: where the user puts the cursor or selects with the
// mouse (or anything else Qt moves on its own) reaches the control.
void connectSelection(TTextBox& control, QWidget& widget, ModelGateway& gateway);

}  // namespace hl::qt
