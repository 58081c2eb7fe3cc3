#pragma once
// A group box whose title starts a little in from its left edge, as the
// toolkit's boxes place it: a box set slightly left of its parent's edge,
// its frame hidden there, still shows its title from the first letter.
#include <QGroupBox>

namespace hl::qt {

class GroupBoxWidget final : public QGroupBox {
 public:
  explicit GroupBoxWidget(QWidget* parent);

  // Where the title is drawn, in the box's pixels.
  QRect titleRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace hl::qt
