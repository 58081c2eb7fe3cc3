#pragma once
// Notes the region of every paint event of the widget it watches: how the
// Qt tests see that a change painted only part of a view.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace hl::test {

class PaintRegions : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

}  // namespace hl::test
