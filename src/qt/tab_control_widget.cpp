#include "qt/tab_control_widget.h"

#include <QChildEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>

namespace hl::qt {

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent) {
  tabBar_ = new QTabBar(this);
  tabBar_->setDrawBase(true);
  tabBar_->setExpanding(false);
  tabBar_->setUsesScrollButtons(true);
  tabBar_->setElideMode(Qt::ElideNone);  // whole captions; the arrows reach the rest
}

int TabControlWidget::stripHeight() const { return std::min(tabBar_->sizeHint().height(), height()); }

// Up to the left edge of the first shown child control that reaches into the strip.
int TabControlWidget::stripWidth() const {
  int right = width();
  const int bottom = stripHeight();
  for (QObject* object : children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child == tabBar_ || child->isHidden()) continue;
    if (child->y() < bottom && child->y() + child->height() > 0) right = std::min(right, child->x());
  }
  return std::max(0, right);
}

void TabControlWidget::layoutStrip() { tabBar_->setGeometry(0, 0, stripWidth(), stripHeight()); }

void TabControlWidget::resizeEvent(QResizeEvent*) { layoutStrip(); }

void TabControlWidget::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (!tabBar_) return;  // the strip itself, while it is made
  // A removed child may be half destroyed already: it is only left out.
  if (event->added())
    if (auto* child = qobject_cast<QWidget*>(event->child()); child && child != tabBar_) child->installEventFilter(this);
  layoutStrip();
}

bool TabControlWidget::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      layoutStrip();
      break;
    default:
      break;
  }
  return false;
}

void TabControlWidget::paintEvent(QPaintEvent*) {
  const int top = stripHeight();
  if (height() <= top) return;
  QStyleOptionTabWidgetFrame pane;
  pane.initFrom(this);
  pane.rect = QRect(0, top - 1, width(), height() - top + 1);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, this);
}

}  // namespace hl::qt
