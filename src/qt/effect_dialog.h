#pragma once
// The effect dialog as a real Qt dialog: the effect list, the controls made
// from the chosen effect's fields, the blend, the timing and the seed, and
// a strip that plays the clip at its true hold times as the choice changes.
// What a choice means and what the strip shows is decided by the request's
// callbacks; this only shows them and forwards the edits.
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/effect_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace hl::qt {

// Draws a strip picture scaled to fit, each lamp a square block of pixels.
class EffectStripView final : public QWidget {
 public:
  explicit EffectStripView(QWidget* parent);
  EffectStripPicture& picture() { return picture_; }
  const EffectStripPicture& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  EffectStripPicture picture_;
};

class EffectDialog final : public QDialog {
 public:
  EffectDialog(EffectDialogRequest& request, QWidget* parent);
  const EffectChoice& choice() const { return choice_; }
  void accept() override;

 private:
  // The widgets of one field; to and ramp only for a number that can ramp.
  struct FieldWidgets {
    QWidget* value = nullptr;
    QCheckBox* ramp = nullptr;
    QWidget* to = nullptr;
  };
  QWidget* effectPage(int effect);
  // The widget holding the field's value; shown is the one laid out.
  QWidget* fieldWidget(QWidget* page, const EffectFieldInfo& field, const std::string& name, QWidget*& shown);
  void showChoice();
  void readChoice();
  void refresh();
  void play();

  EffectDialogRequest& request_;
  EffectChoice choice_;
  bool showing_ = false;  // the widgets are being set from choice_: no edit to read back
  QListWidget* effects_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::vector<std::vector<FieldWidgets>> fields_;  // by effect, by field
  QComboBox* blend_ = nullptr;
  QCheckBox* stepTimes_ = nullptr;
  QSpinBox* stepMs_ = nullptr;
  QSpinBox* seed_ = nullptr;
  EffectStripView* strip_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* ok_ = nullptr;
  QTimer frameTimer_;
  QElapsedTimer playClock_;
  bool prepared_ = false;
};

}  // namespace hl::qt
