/*
 * Shows a dialog that lists effects, a stacked page of each effect's fields, shared blend, step
 * timing and seed settings, and a preview strip. Every widget edit runs readChoice, which copies
 * all widgets into the working choice_. It then runs refresh, which asks request_.prepare for a
 * problem text, enables OK only when that text is empty, and restarts play. play draws
 * request_.render's picture for the elapsed time and uses the single-shot frameTimer_ to call
 * itself again. request_.choice is written only when accept succeeds.
 */
#include "qt/effect_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "model/colour_text.h"
#include "qt/dialog_parts.h"
#include "qt/text.h"

namespace hl::qt {
namespace {

// Wide enough that a number past a field's range is typed in full and
// refused in words by the request, not cut short by the box.
constexpr double kLargestTyped = 9999999;
// Upper bound of the step time box in milliseconds: one hour.
constexpr int kLongestStepMs = 3600000;
// The strip is drawn again at least this often while it plays, and never
// more often than this.
constexpr int kShortestFrameWaitMs = 15;

// Unpacks red from bits 0-7, green from 8-15 and blue from 16-23, as TColor stores them.
QColor colourOf(std::int32_t cell) { return QColor(cell & 0xFF, (cell >> 8) & 0xFF, (cell >> 16) & 0xFF); }

QDoubleSpinBox* numberBox(QWidget* parent, const std::string& name, const EffectFieldInfo& field) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(toQString(name));
  box->setDecimals(field.decimals);
  box->setRange(-kLargestTyped, kLargestTyped);
  // A field spanning 2 or less steps by 0.05, others by 1: min 0 and max 1 step by 0.05, min 0 and
  // max 255 by 1.
  box->setSingleStep(field.max - field.min <= 2 ? 0.05 : 1);
  return box;
}

std::string numberText(const QWidget* widget) {
  // The widget must be a QDoubleSpinBox.
  return toUtf8(QString::number(static_cast<const QDoubleSpinBox*>(widget)->value()));
}


}  // namespace

EffectStripView::EffectStripView(QWidget* parent) : QWidget(parent) {
  setObjectName("strip");
  setMinimumSize(360, 80);
}

void EffectStripView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(16, 16, 16));
  // An empty picture leaves only the dark background.
  if (picture_.width <= 0 || picture_.height <= 0) return;
  // Whole pixels a lamp where they fit, so that every lamp shows.
  const double scale = std::min(double(width()) / picture_.width, double(height()) / picture_.height);
  const double left = (width() - scale * picture_.width) / 2, top = (height() - scale * picture_.height) / 2;
  for (int y = 0; y < picture_.height; ++y)
    for (int x = 0; x < picture_.width; ++x) {
      // pixels is read row by row, width cells per row.
      const std::int32_t cell = picture_.pixels[static_cast<std::size_t>(y * picture_.width + x)];
      if (cell == EffectStripPicture::kNoLamp) continue;
      // Below one pixel per lamp, each lamp still covers one pixel and overlaps its neighbours.
      painter.fillRect(QRectF(left + x * scale, top + y * scale, std::max(scale, 1.0), std::max(scale, 1.0)),
                       colourOf(cell));
    }
}

EffectDialog::EffectDialog(EffectDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), choice_(request.choice) {
  const EffectDialogTexts& texts = request_.texts;
  setObjectName("effectDialog");
  setWindowTitle(toQString(texts.title));

  effects_ = new QListWidget(this);
  effects_->setObjectName("effects");
  pages_ = new QStackedWidget(this);
  // List row e and page e belong to effect e, and effectPage appends fields_[e], so all three
  // indexes stay aligned.
  for (std::size_t e = 0; e < request_.effects.size(); ++e) {
    effects_->addItem(toQString(request_.effects[e].caption));
    pages_->addWidget(effectPage(static_cast<int>(e)));
  }
  effects_->setMaximumWidth(160);

  auto* common = new QFormLayout;
  blend_ = new QComboBox(this);
  blend_->setObjectName("blend");
  for (const std::string& blend : texts.blends) blend_->addItem(toQString(blend));
  common->addRow(toQString(texts.blend), blend_);
  stepTimes_ = new QCheckBox(toQString(texts.stepTimes), this);
  stepTimes_->setObjectName("stepTimes");
  stepMs_ = new QSpinBox(this);
  stepMs_->setObjectName("stepMs");
  stepMs_->setRange(1, kLongestStepMs);
  auto* timing = new QHBoxLayout;
  timing->addWidget(stepTimes_);
  timing->addWidget(stepMs_);
  timing->addStretch();
  common->addRow(toQString(texts.timing), timing);
  seed_ = new QSpinBox(this);
  seed_->setObjectName("seed");
  seed_->setRange(0, INT_MAX);
  common->addRow(toQString(texts.seed), seed_);

  strip_ = new EffectStripView(this);
  problem_ = problemLabel(this);
  auto* buttons = okCancelButtons(this, texts.ok, texts.cancel);
  // ok_ is kept so that refresh can enable it only while the choice is prepared.
  ok_ = buttons->button(QDialogButtonBox::Ok);

  auto* upper = new QHBoxLayout;
  upper->addWidget(effects_);
  auto* right = new QVBoxLayout;
  right->addWidget(pages_, 1);
  right->addLayout(common);
  upper->addLayout(right, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(upper, 1);
  column->addWidget(strip_);
  column->addWidget(problem_);
  column->addWidget(buttons);

  // The widgets are filled before any signal is connected, so filling them runs no edit handler.
  showChoice();
  const auto edited = [this] {
    readChoice();
    refresh();
  };
  connect(effects_, &QListWidget::currentRowChanged, this, edited);
  connect(blend_, &QComboBox::currentIndexChanged, this, edited);
  connect(stepTimes_, &QCheckBox::toggled, this, edited);
  connect(stepMs_, &QSpinBox::valueChanged, this, edited);
  connect(seed_, &QSpinBox::valueChanged, this, edited);
  // The widgets of every page are connected, not only those of the current page.
  for (auto& page : fields_)
    for (FieldWidgets& widgets : page) {
      if (auto* box = qobject_cast<QDoubleSpinBox*>(widgets.value)) connect(box, &QDoubleSpinBox::valueChanged, this, edited);
      if (auto* line = qobject_cast<QLineEdit*>(widgets.value)) connect(line, &QLineEdit::textEdited, this, edited);
      if (auto* box = qobject_cast<QComboBox*>(widgets.value)) connect(box, &QComboBox::currentIndexChanged, this, edited);
      if (auto* box = qobject_cast<QCheckBox*>(widgets.value)) connect(box, &QCheckBox::toggled, this, edited);
      if (widgets.ramp) connect(widgets.ramp, &QCheckBox::toggled, this, edited);
      if (auto* box = qobject_cast<QDoubleSpinBox*>(widgets.to)) connect(box, &QDoubleSpinBox::valueChanged, this, edited);
    }
  // Single shot: play starts the next wait itself, at the length render asks for.
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, &EffectDialog::play);
  playClock_.start();
  // The starting choice is checked and previewed at once.
  refresh();
}

QWidget* EffectDialog::effectPage(int effect) {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  const EffectInfo& info = request_.effects[static_cast<std::size_t>(effect)];
  std::vector<FieldWidgets> widgets;
  for (const EffectFieldInfo& field : info.fields) {
    // Named effect.key, so that a test or an accessibility tool finds them.
    const std::string name = info.name + "." + field.key;
    FieldWidgets made;
    QWidget* shown = nullptr;
    // value is the widget read and written for the field. shown goes into the form, and for a
    // single colour it is a holder with the line and its pick button.
    made.value = fieldWidget(page, field, name, shown);
    // A rampable field gets a ramp check box and a second number box for the value it ramps to, on
    // one row.
    if (!field.rampable) {
      form->addRow(toQString(field.caption), shown);
    } else {
      auto* row = new QHBoxLayout;
      made.ramp = new QCheckBox(toQString(request_.texts.rampTo), page);
      made.ramp->setObjectName(toQString(name + ".ramp"));
      made.to = numberBox(page, name + ".to", field);
      row->addWidget(made.value, 1);
      row->addWidget(made.ramp);
      row->addWidget(made.to, 1);
      form->addRow(toQString(field.caption), row);
    }
    widgets.push_back(made);
  }
  fields_.push_back(std::move(widgets));
  return page;
}

QWidget* EffectDialog::fieldWidget(QWidget* page, const EffectFieldInfo& field, const std::string& name,
                                   QWidget*& shown) {
  shown = nullptr;
  switch (field.kind) {
    case EffectFieldInfo::Choice: {
      auto* box = new QComboBox(page);
      box->setObjectName(toQString(name));
      for (const std::string& caption : field.choiceCaptions) box->addItem(toQString(caption));
      return shown = box;
    }
    case EffectFieldInfo::Switch: {
      auto* box = new QCheckBox(page);
      box->setObjectName(toQString(name));
      return shown = box;
    }
    case EffectFieldInfo::Colour:
    case EffectFieldInfo::Colours: {
      auto* line = new QLineEdit(page);
      line->setObjectName(toQString(name));
      // A list of colours gets a bare line.
      if (field.kind == EffectFieldInfo::Colours) return shown = line;
      // A single colour can also be picked.
      auto* holder = new QWidget(page);
      auto* row = new QHBoxLayout(holder);
      row->setContentsMargins(0, 0, 0, 0);
      auto* pick = new QToolButton(holder);
      pick->setObjectName(toQString(name + ".pick"));
      pick->setText("…");
      row->addWidget(line, 1);
      row->addWidget(pick);
      line->setParent(holder);
      connect(pick, &QToolButton::clicked, this, [this, line] {
        // The line's text, trimmed and without '#', is read as hex; if it does not parse, the
        // picker opens on white.
        const auto cell = colourOfHexText(toUtf8(line->text().trimmed().remove('#')));
        const QColor chosen = QColorDialog::getColor(cell ? colourOf(*cell) : QColor(Qt::white), this);
        if (!chosen.isValid()) return;
        // The colour is written back as six upper-case hex digits without '#': "#ff8000" becomes
        // "FF8000".
        line->setText(chosen.name(QColor::HexRgb).mid(1).toUpper());
        // setText raises no textEdited, so the edit is read and refreshed here.
        readChoice();
        refresh();
      });
      shown = holder;
      return line;
    }
    default:
      // Every other kind is a number box.
      return shown = numberBox(page, name, field);
  }
}

// --- The choice and the widgets --------------------------------------------

void EffectDialog::showChoice() {
  // showing_ makes readChoice return while the widgets are set, so signals raised here cannot copy
  // half-filled widgets into choice_.
  showing_ = true;
  effects_->setCurrentRow(choice_.effect);
  pages_->setCurrentIndex(choice_.effect);
  // Both loops stop at the shorter of the widget and value lists.
  for (std::size_t e = 0; e < fields_.size() && e < choice_.values.size(); ++e) {
    const EffectInfo& info = request_.effects[e];
    for (std::size_t f = 0; f < fields_[e].size() && f < choice_.values[e].size(); ++f) {
      const EffectFieldInfo& field = info.fields[f];
      const EffectFieldValue& value = choice_.values[e][f];
      const FieldWidgets& widgets = fields_[e][f];
      if (auto* box = qobject_cast<QDoubleSpinBox*>(widgets.value)) box->setValue(toQString(value.text).toDouble());
      if (auto* line = qobject_cast<QLineEdit*>(widgets.value)) line->setText(toQString(value.text));
      if (auto* box = qobject_cast<QComboBox*>(widgets.value)) {
        const auto found = std::find(field.choiceNames.begin(), field.choiceNames.end(), value.text);
        // A value that names no choice shows the first choice.
        box->setCurrentIndex(found == field.choiceNames.end() ? 0 : int(found - field.choiceNames.begin()));
      }
      // A switch is on only for the text "1".
      if (auto* box = qobject_cast<QCheckBox*>(widgets.value)) box->setChecked(value.text == "1");
      if (widgets.ramp) widgets.ramp->setChecked(value.ramped);
      if (auto* box = qobject_cast<QDoubleSpinBox*>(widgets.to)) {
        box->setValue(toQString(value.toText).toDouble());
        // The ramp-end box is enabled only while ramping.
        box->setEnabled(value.ramped);
      }
    }
  }
  blend_->setCurrentIndex(choice_.blend);
  stepTimes_->setChecked(choice_.stepTimes);
  stepMs_->setValue(choice_.stepMs);
  stepMs_->setEnabled(choice_.stepTimes);
  seed_->setValue(choice_.seed);
  showing_ = false;
}

void EffectDialog::readChoice() {
  if (showing_) return;
  // No current row (-1) counts as effect 0. The page is brought forward here, which is how picking
  // in the list changes the page.
  choice_.effect = std::max(effects_->currentRow(), 0);
  pages_->setCurrentIndex(choice_.effect);
  for (std::size_t e = 0; e < fields_.size() && e < choice_.values.size(); ++e) {
    const EffectInfo& info = request_.effects[e];
    for (std::size_t f = 0; f < fields_[e].size() && f < choice_.values[e].size(); ++f) {
      const EffectFieldInfo& field = info.fields[f];
      EffectFieldValue& value = choice_.values[e][f];
      const FieldWidgets& widgets = fields_[e][f];
      if (qobject_cast<QDoubleSpinBox*>(widgets.value)) value.text = numberText(widgets.value);
      if (auto* line = qobject_cast<QLineEdit*>(widgets.value)) value.text = toUtf8(line->text().trimmed());
      if (auto* box = qobject_cast<QComboBox*>(widgets.value))
        value.text = field.choiceNames.at(static_cast<std::size_t>(std::max(box->currentIndex(), 0)));
      if (auto* box = qobject_cast<QCheckBox*>(widgets.value)) value.text = std::string(box->isChecked() ? "1" : "0");
      if (widgets.ramp) value.ramped = widgets.ramp->isChecked();
      if (widgets.to) {
        value.toText = numberText(widgets.to);
        // The end box follows its ramp check box as soon as it toggles.
        widgets.to->setEnabled(value.ramped);
      }
    }
  }
  choice_.blend = std::max(blend_->currentIndex(), 0);
  choice_.stepTimes = stepTimes_->isChecked();
  choice_.stepMs = stepMs_->value();
  stepMs_->setEnabled(choice_.stepTimes);
  choice_.seed = seed_->value();
}

// The choice is checked and prepared; the strip plays it from the block's
// start at once (an effect with state, fire, then never has to catch up
// with a point deep into a long block).
void EffectDialog::refresh() {
  // Without a prepare function, every choice counts as prepared.
  const std::string problem = request_.prepare ? request_.prepare(choice_) : std::string();
  prepared_ = problem.empty();
  problem_->setText(toQString(problem));
  ok_->setEnabled(prepared_);
  // Every edit plays the choice again from time 0.
  playClock_.restart();
  play();
}

void EffectDialog::play() {
  // Stopping first leaves at most one frame waiting when refresh calls play.
  frameTimer_.stop();
  if (!prepared_ || !request_.render) return;
  const double untilNext = request_.render(static_cast<double>(playClock_.elapsed()), strip_->picture());
  strip_->update();
  // render returns the wait until the next frame in milliseconds. It is rounded up and held to at
  // least kShortestFrameWaitMs: 3.2 waits 15, 40.1 waits 41.
  frameTimer_.start(std::max(kShortestFrameWaitMs, static_cast<int>(std::ceil(untilNext))));
}

void EffectDialog::accept() {
  readChoice();
  // The choice is checked again before it is stored; a refused choice, or no prepare function,
  // keeps the dialog open.
  if (!request_.prepare || !request_.prepare(choice_).empty()) return;
  request_.choice = choice_;
  QDialog::accept();
}

}  // namespace hl::qt
