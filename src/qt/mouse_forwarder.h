#pragma once
// Mouse presses, moves and releases over a control go to the model's mouse
// entry points, in the control's own pixels; leaving it and asking for a
// context menu too. Events are forwarded only where the program bound a
// handler, and Qt still sees them afterwards. After the control scrolls under
// a still pointer (wheel, keys, scroll bars, the program), the pointer is
// reported again where it stands.
#include <QAbstractScrollArea>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/controls.h"

namespace hl::qt {

class ModelGateway;

class MouseForwarder final : public QObject {
 public:
  // origin is the widget whose top-left is the control's pixel (0, 0).
  MouseForwarder(TControl& control, QWidget& origin, ModelGateway& gateway);

  // Forwards what happens over watched, a child of origin or origin itself.
  void watch(QWidget& watched);
  // Reports the pointer again, as a move, after any scroll of area's view.
  void followScrolls(QAbstractScrollArea& area);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPoint inControl(QObject* watched, const QPointF& position) const;
  bool showContextMenu(const QPoint& position);
  // Once the scroll in hand is over, the control hears the pointer where it stands.
  void reportPointerAgain();

  TControl* control_;
  QPointer<QWidget> origin_;
  ModelGateway& gateway_;
  std::optional<QPoint> pointer_;  // in control pixels; none while the pointer is outside
  bool reportPending_ = false;
};

// Mouse buttons and modifier keys as the toolkit counts them.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

}  // namespace hl::qt
