/*
 * Forwards Qt mouse events from a widget and its watched children to a toolkit control through the
 * model gateway. The event filter maps each position into origin's pixels and records it as the
 * last pointer position. When the matching handler is bound, it passes a call to the control's
 * user entry point to the gateway. The control is checked through the gateway before any use. A
 * scroll bar change queues one more move report at the recorded position. A context menu request
 * uses the nearest popup menu found up the parent chain.
 */
#include "qt/mouse_forwarder.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <optional>

#include "platform/menus.h"
#include "qt/model_gateway.h"

namespace hl::qt {
namespace {

// Only left, right and middle map; any other button gives nullopt, so its press and release are
// not forwarded, though its position is still recorded.
std::optional<TMouseButton> toolkitButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::mbLeft;
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return std::nullopt;
  }
}

// A control without a menu of its own shows its parent's, as the toolkit does.
TPopupMenu* popupMenuFor(TControl* control) {
  // The first control up the chain that has a menu wins; with none, the result is nullptr.
  for (TControl* c = control; c; c = c->parent())
    if (c->popupMenu()) return c->popupMenu();
  return nullptr;
}

}  // namespace

// Flags are OR-ed together: Ctrl held during a left drag gives ssCtrl | ssLeft.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// origin is the QObject parent, so the forwarder is deleted together with that widget.
MouseForwarder::MouseForwarder(TControl& control, QWidget& origin, ModelGateway& gateway)
    : QObject(&origin), control_(&control), origin_(&origin), gateway_(gateway) {
  watch(origin);
}

void MouseForwarder::watch(QWidget& watched) {
  watched.setMouseTracking(true);  // moves without a button pressed reach the model too
  watched.installEventFilter(this);
}

// A scroll that moves both bars emits two valueChanged signals; reportPending_ folds them into one
// report.
void MouseForwarder::followScrolls(QAbstractScrollArea& area) {
  for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, [this] { reportPointerAgain(); });
}

void MouseForwarder::reportPointerAgain() {
  // Nothing is queued while the pointer is outside or while a report is already waiting.
  if (!pointer_ || reportPending_) return;
  // Queued: both bars of one scroll settle first, and the view has its new cells.
  reportPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        reportPending_ = false;
        TControl* c = control_;
        // Checked again when the queued call runs, because the pointer may have left, the control
        // may be gone or its handler unbound since the call was queued. No event is at hand, so
        // modifiers and buttons come from the application's current state.
        if (!pointer_ || !gateway_.exists(c) || !c->OnMouseMove) return;
        const QPoint p = *pointer_;
        const TShiftState shift = shiftStateOf(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
        gateway_.act(c, [c, shift, p] { c->userMouseMove(shift, p.x(), p.y()); });
      },
      Qt::QueuedConnection);
}

// The position is rounded to whole pixels and, for a child, mapped into origin's coordinates. If
// origin has been deleted, the QPointer is null and the position is returned unmapped.
QPoint MouseForwarder::inControl(QObject* watched, const QPointF& position) const {
  const QPoint p = position.toPoint();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !origin_ || widget == origin_) return p;
  return widget->mapTo(origin_, p);
}

// Returns true only when a menu exists, which tells Qt the event is handled. The menu is looked up
// again inside the action, since the model may change before it runs.
bool MouseForwarder::showContextMenu(const QPoint& position) {
  TPopupMenu* menu = popupMenuFor(control_);
  if (!menu) return false;
  const TPoint screen = control_->clientToScreen({position.x(), position.y()});
  TControl* control = control_;
  gateway_.act(control, [control, screen] {
    if (TPopupMenu* m = popupMenuFor(control)) m->popup(screen.x, screen.y);
  });
  return true;
}

bool MouseForwarder::eventFilter(QObject* watched, QEvent* event) {
  TControl* c = control_;
  if (!gateway_.exists(c)) return false;  // the widget outlives its control until deleted
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // A double click is the second press of a pair; the toolkit sees a press.
      auto* e = static_cast<QMouseEvent*>(event);
      const auto button = toolkitButton(e->button());
      const QPoint p = inControl(watched, e->position());
      // Recorded even when no handler is bound or the button is unknown, so a later scroll report
      // uses where the pointer stands.
      pointer_ = p;
      if (!c->OnMouseDown || !button) return false;
      const TShiftState shift = shiftStateOf(e->modifiers(), e->buttons());
      gateway_.act(c, [c, b = *button, shift, p] { c->userMouseDown(b, shift, p.x(), p.y()); });
      return false;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint p = inControl(watched, e->position());
      pointer_ = p;
      if (!c->OnMouseMove) return false;
      const TShiftState shift = shiftStateOf(e->modifiers(), e->buttons());
      gateway_.act(c, [c, shift, p] { c->userMouseMove(shift, p.x(), p.y()); });
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      const auto button = toolkitButton(e->button());
      const QPoint p = inControl(watched, e->position());
      pointer_ = p;
      if (!c->OnMouseUp || !button) return false;
      const TShiftState shift = shiftStateOf(e->modifiers(), e->buttons());
      // On release, e->buttons() no longer includes the released button.
      gateway_.act(c, [c, b = *button, shift, p] { c->userMouseUp(b, shift, p.x(), p.y()); });
      return false;
    }
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      const QPoint p = inControl(watched, e->position());
      pointer_ = p;
      // A control that hears the wheel takes it; elsewhere the wheel scrolls
      // what lies under a still pointer, and the scroll then reports the
      // pointer where the wheel turned.
      if (!c->OnMouseWheel) return false;
      const TShiftState shift = shiftStateOf(e->modifiers(), e->buttons());
      // Only the vertical wheel turn is forwarded. Returning true keeps the scroll area from also
      // scrolling.
      const int delta = e->angleDelta().y();
      gateway_.act(c, [c, shift, delta, p] { c->userMouseWheel(shift, delta, p.x(), p.y()); });
      return true;
    }
    case QEvent::Leave:
      // Only leaving origin clears the pointer; a Leave seen on a watched child is ignored.
      if (watched != origin_) return false;
      pointer_.reset();
      if (c->OnMouseLeave) gateway_.act(c, [c] { c->userMouseLeave(); });
      return false;
    case QEvent::ContextMenu: {
      auto* e = static_cast<QContextMenuEvent*>(event);
      // When a menu is found, true stops Qt's own context menu handling; otherwise Qt goes on with
      // the event.
      return showContextMenu(inControl(watched, e->pos()));
    }
    default:
      return false;
  }
}

}  // namespace hl::qt
