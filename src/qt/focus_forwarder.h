#pragma once
// Tells a control that it took the keyboard focus when its widget does, so
// that the model knows where keys go (text boxes report it themselves).
#include <QObject>

#include "platform/controls.h"

namespace hl::qt {

class ModelGateway;

class FocusForwarder final : public QObject {
 public:
  FocusForwarder(TWinControl& control, QObject& watched, ModelGateway& gateway);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TWinControl* control_;
  ModelGateway& gateway_;
};

}  // namespace hl::qt
