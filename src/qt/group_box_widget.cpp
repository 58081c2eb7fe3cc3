#include "qt/group_box_widget.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace hl::qt {
namespace {

constexpr int kTitleInset = 8;  // from the box's left edge to its title

}  // namespace

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QGroupBox(parent) {}

QRect GroupBoxWidget::titleRect() const {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
  if (title.left() < kTitleInset) title.translate(kTitleInset - title.left(), 0);
  return title;
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // The style draws the frame where a title takes room; the title is ours.
  option.subControls &= ~QStyle::SC_GroupBoxLabel;
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
  if (option.text.isEmpty()) return;
  painter.drawItemText(titleRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                       option.text, QPalette::WindowText);
}

}  // namespace hl::qt
