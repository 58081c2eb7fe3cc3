/*
 * Installs itself as an event filter on the watched object, which is also its parent, and passes
 * each focus-in to the control's userEnter through the gateway.
 */
#include "qt/focus_forwarder.h"

#include <QEvent>

#include "qt/model_gateway.h"

namespace hl::qt {

FocusForwarder::FocusForwarder(TWinControl& control, QObject& watched, ModelGateway& gateway)
    : QObject(&watched), control_(&control), gateway_(gateway) {
  watched.installEventFilter(this);
}

bool FocusForwarder::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    TWinControl* control = control_;
    gateway_.act(control, [control] { control->userEnter(); });
  }
  // Returning false lets the widget handle the focus event as usual.
  return false;
}

}  // namespace hl::qt
