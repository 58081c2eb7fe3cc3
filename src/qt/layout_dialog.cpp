/*
 * Builds the dialog's widgets and keeps them in step with a working copy of the fields. The
 * constructor builds one page per layout kind in a stacked widget, fills every widget from fields_
 * through showFields, and then connects each edit to readFields followed by refresh. refresh
 * passes fields_ and the wiring view's pixel size to the request's draw callback. It then shows
 * the returned problem or lamp count, enables OK only when there is no problem, and hands the
 * picture to WiringView to paint. Only accept copies fields_ back into the request.
 */
#include "qt/layout_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/dialog_parts.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

// Wide enough that a number past a field's range is typed in full and
// refused in words by the request, not cut short by the box.
constexpr int kLargestTyped = 99999;
// Spots are never drawn smaller than this: a computed radius of 0.4 is drawn as 1.5, so every spot
// still shows as a dot.
constexpr double kSmallestDrawnRadius = 1.5;

QStringList toQStrings(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << toQString(text);
  return list;
}

// Every integer box shares the upper bound kLargestTyped; low is its lower bound, and every caller
// here passes 0.
QSpinBox* spinBox(QWidget* parent, const char* name, int low) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  box->setRange(low, kLargestTyped);
  return box;
}

// Items keep the vector's order, so the index read back from currentIndex is an index into that
// same list.
QComboBox* comboBox(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(toQStrings(items));
  return box;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const std::string& caption) {
  auto* box = new QCheckBox(toQString(caption), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

WiringView::WiringView(QWidget* parent) : QWidget(parent) {
  setObjectName("wiring");
  setMinimumSize(360, 240);
}

// Takes the picture by value and moves it in, then schedules a repaint rather than painting at
// once.
void WiringView::setPicture(WiringPicture picture) {
  picture_ = std::move(picture);
  update();
}

// The base handling runs first, then the callback; the dialog sets it to refresh, so the spots are
// placed again for the new width and height.
void WiringView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResize_) onResize_();
}

// The dark background is always painted. With no spots nothing else is drawn; otherwise the line
// goes down first, so the circles drawn afterwards cover it.
void WiringView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor(24, 24, 24));
  const std::vector<WiringSpot>& spots = picture_.spots;
  if (spots.empty()) return;
  QPolygonF chain;
  for (const WiringSpot& spot : spots) chain << QPointF(spot.x, spot.y);
  painter.setPen(QPen(QColor(90, 150, 230), 1.5));
  painter.drawPolyline(chain);

  // The label font scales with the radius, with a floor of 1. With a radius of 10, the font is 9
  // pixels and the first spot's radius is 14. With a radius of 1, the radius becomes 1.5 and the
  // font int(1.35) = 1 pixel.
  const double radius = std::max(picture_.spotRadius, kSmallestDrawnRadius);
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(radius * 0.9)));
  painter.setFont(font);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const bool first = i == 0;
    const QPointF centre(spots[i].x, spots[i].y);
    // The chain's start: larger, green and ringed, so it is found at a glance.
    const double r = first ? radius * 1.4 : radius;
    painter.setPen(first ? QPen(Qt::white, 2) : Qt::NoPen);
    painter.setBrush(first ? QColor(40, 200, 80) : QColor(225, 225, 225));
    painter.drawEllipse(centre, r, r);
    // Each label is centred in a box 4r wide and 2r tall, so it may run wider than its circle.
    if (!picture_.labelled) continue;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(centre.x() - 2 * r, centre.y() - r, 4 * r, 2 * r), Qt::AlignCenter,
                     toQString(spots[i].label));
  }
}

// fields_ starts as a copy of request.fields; edits change only the copy until accept.
LayoutDialog::LayoutDialog(LayoutDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), fields_(request.fields) {
  const LayoutDialogTexts& texts = request_.texts;
  setObjectName("layoutDialog");
  setWindowTitle(toQString(texts.title));
  auto* top = new QFormLayout;
  kind_ = comboBox(this, "kind", texts.kinds);
  lamps_ = new QLabel(this);
  lamps_->setObjectName("lamps");
  top->addRow(toQString(texts.kind), kind_);
  top->addRow(toQString(texts.lamps), lamps_);

  pages_ = new QStackedWidget(this);
  pages_->addWidget(linePage());
  pages_->addWidget(matrixPage());
  pages_->addWidget(ringPage());
  pages_->addWidget(customPage());

  view_ = new WiringView(this);
  problem_ = problemLabel(this);
  auto* buttons = okCancelButtons(this, texts.ok, texts.cancel);
  ok_ = buttons->button(QDialogButtonBox::Ok);

  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(pages_);
  // Stretch factor 1 gives the wiring view all spare height, so the picture grows with the dialog.
  column->addWidget(view_, 1);
  column->addWidget(problem_);
  column->addWidget(buttons);

  // The page builders above have created every widget, so they can be filled now. The connects
  // come afterwards, and showing_ would mute their signals anyway.
  showFields();
  const auto edited = [this] {
    readFields();
    refresh();
  };
  connect(kind_, &QComboBox::currentIndexChanged, this, edited);
  // Any edit reads back every widget, not just the one that changed, and then redraws.
  for (QSpinBox* box : {lineWidth_, matrixWidth_, matrixHeight_, strings_})
    connect(box, &QSpinBox::valueChanged, this, edited);
  connect(startAngle_, &QDoubleSpinBox::valueChanged, this, edited);
  for (QComboBox* box : {corner_, wiring_}) connect(box, &QComboBox::currentIndexChanged, this, edited);
  for (QCheckBox* box : {serpentine_, clockwise_}) connect(box, &QCheckBox::toggled, this, edited);
  // The picture depends on the view's size, so a resize draws it again; the refresh below uses the
  // size the view has at this point.
  view_->setOnResize([this] { refresh(); });
  refresh();
}

QWidget* LayoutDialog::linePage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  lineWidth_ = spinBox(page, "lineWidth", 0);
  form->addRow(toQString(request_.texts.lineWidth), lineWidth_);
  return page;
}

QWidget* LayoutDialog::matrixPage() {
  const LayoutDialogTexts& texts = request_.texts;
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  matrixWidth_ = spinBox(page, "matrixWidth", 0);
  matrixHeight_ = spinBox(page, "matrixHeight", 0);
  corner_ = comboBox(page, "corner", texts.corners);
  wiring_ = comboBox(page, "wiring", texts.wirings);
  serpentine_ = checkBox(page, "serpentine", texts.serpentine);
  strings_ = spinBox(page, "strings", 0);
  form->addRow(toQString(texts.width), matrixWidth_);
  form->addRow(toQString(texts.height), matrixHeight_);
  form->addRow(toQString(texts.corner), corner_);
  form->addRow(toQString(texts.wiring), wiring_);
  form->addRow(QString(), serpentine_);
  form->addRow(toQString(texts.strings), strings_);
  return page;
}

QWidget* LayoutDialog::ringPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  startAngle_ = new QDoubleSpinBox(page);
  startAngle_->setObjectName("startAngle");
  startAngle_->setRange(-kLargestTyped, kLargestTyped);
  startAngle_->setDecimals(1);
  clockwise_ = checkBox(page, "clockwise", request_.texts.clockwise);
  form->addRow(toQString(request_.texts.startAngle), startAngle_);
  form->addRow(QString(), clockwise_);
  return page;
}

QWidget* LayoutDialog::customPage() {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  gridSize_ = new QLabel(page);
  gridSize_->setObjectName("gridSize");
  auto* importButton = new QPushButton(toQString(request_.texts.importFile), page);
  importButton->setObjectName("import");
  // Without auto-default, the button never becomes the dialog's default when it takes focus, so
  // Enter keeps going to OK.
  importButton->setAutoDefault(false);
  connect(importButton, &QPushButton::clicked, this, [this] { importFile(); });
  form->addRow(toQString(request_.texts.grid), gridSize_);
  form->addRow(QString(), importButton);
  return page;
}

// showing_ mutes the edit handlers while the widgets are set. For example, setting kind_ first
// emits currentIndexChanged; without the guard, readFields would copy lineWidth_'s old value into
// fields_ before setValue below puts the new one in.
void LayoutDialog::showFields() {
  showing_ = true;
  kind_->setCurrentIndex(fields_.kind);
  pages_->setCurrentIndex(fields_.kind);
  lineWidth_->setValue(fields_.lineWidth);
  matrixWidth_->setValue(fields_.matrixWidth);
  matrixHeight_->setValue(fields_.matrixHeight);
  corner_->setCurrentIndex(fields_.corner);
  // Wiring index 1 means along columns and 0 the other order; readFields maps it back the same
  // way.
  wiring_->setCurrentIndex(fields_.alongColumns ? 1 : 0);
  serpentine_->setChecked(fields_.serpentine);
  strings_->setValue(fields_.strings);
  startAngle_->setValue(fields_.startDegrees);
  clockwise_->setChecked(fields_.clockwise);
  // Shown as, for example, "16 x 8". It is never read back, so the grid size changes only through
  // an import.
  gridSize_->setText(QString("%1 x %2").arg(fields_.gridWidth).arg(fields_.gridHeight));
  showing_ = false;
}

void LayoutDialog::readFields() {
  if (showing_) return;
  fields_.kind = kind_->currentIndex();
  // The shown page follows the chosen kind, by the same index mapping as showFields.
  pages_->setCurrentIndex(fields_.kind);
  fields_.lineWidth = lineWidth_->value();
  fields_.matrixWidth = matrixWidth_->value();
  fields_.matrixHeight = matrixHeight_->value();
  fields_.corner = corner_->currentIndex();
  fields_.alongColumns = wiring_->currentIndex() == 1;
  fields_.serpentine = serpentine_->isChecked();
  fields_.strings = strings_->value();
  fields_.startDegrees = startAngle_->value();
  fields_.clockwise = clockwise_->isChecked();
}

void LayoutDialog::refresh() {
  if (showing_) return;
  // The picture is laid out for the view's current size; an empty problem means the fields make a
  // layout.
  WiringPicture picture = request_.draw(fields_, view_->width(), view_->height());
  problem_->setText(toQString(picture.problem));
  // The lamp count is blanked while the fields make no layout.
  lamps_->setText(picture.problem.empty() ? QString::number(picture.lampCount) : QString());
  ok_->setEnabled(picture.problem.empty());
  view_->setPicture(std::move(picture));
}

// Works on a copy, so an import the callback refuses (returns false) leaves fields_ as it was. On
// success, showFields's own signals are muted, so refresh is called here.
void LayoutDialog::importFile() {
  LayoutFields imported = fields_;
  if (!request_.importFile(imported)) return;
  fields_ = std::move(imported);
  showFields();
  refresh();
}

void LayoutDialog::accept() {
  if (!view_->picture().problem.empty()) return;  // as the disabled OK button: fields that make no layout
  // This is the only place where the request's fields change.
  request_.fields = fields_;
  QDialog::accept();
}

}  // namespace hl::qt
