#pragma once
// A box the program paints itself: each paint of the widget asks the
// control to draw on a canvas painted with a QPainter.
#include <QWidget>

#include "platform/std_controls.h"

namespace hl::qt {

class ModelGateway;

class PaintBoxWidget final : public QWidget {
 public:
  PaintBoxWidget(TPaintBox& box, ModelGateway& gateway, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TPaintBox* box_;
  ModelGateway& gateway_;
};

}  // namespace hl::qt
