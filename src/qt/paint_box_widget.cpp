#include "qt/paint_box_widget.h"

#include <QPainter>

#include "qt/model_gateway.h"
#include "qt/painter_canvas.h"

namespace hl::qt {

PaintBoxWidget::PaintBoxWidget(TPaintBox& box, ModelGateway& gateway, QWidget* parent)
    : QWidget(parent), box_(&box), gateway_(gateway) {
  // The box paints every pixel of itself: nothing under it needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBoxWidget::paintEvent(QPaintEvent*) {
  if (!gateway_.exists(box_)) return;  // the widget outlives its control until deleted
  QPainter painter(this);
  QPainterCanvas canvas(painter, font());
  box_->paint(canvas);
}

}  // namespace hl::qt
