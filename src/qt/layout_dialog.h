#pragma once
// The layout dialog as a real Qt dialog: the kind and its fields, the
// wiring order drawn live, the problem of fields that make no layout (OK is
// disabled then). What the fields mean and where the lamps go is decided by
// the request's callbacks; this only shows them and forwards the edits.
#include <QDialog>
#include <QWidget>
#include <functional>

#include "platform/layout_dialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace hl::qt {

// Draws a wiring picture: the chain's line through the spots in order, the
// first spot marked, each spot's number when there is room.
class WiringView final : public QWidget {
 public:
  explicit WiringView(QWidget* parent);
  void setPicture(WiringPicture picture);
  const WiringPicture& picture() const { return picture_; }
  // Runs when the view's size changes: the picture is fitted to it.
  void setOnResize(std::function<void()> onResize) { onResize_ = std::move(onResize); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  WiringPicture picture_;
  std::function<void()> onResize_;
};

class LayoutDialog final : public QDialog {
 public:
  LayoutDialog(LayoutDialogRequest& request, QWidget* parent);
  // The fields as shown; request.fields takes them on OK only.
  const LayoutFields& fields() const { return fields_; }
  void accept() override;

 private:
  QWidget* linePage();
  QWidget* matrixPage();
  QWidget* ringPage();
  QWidget* customPage();
  void showFields();
  void readFields();
  void refresh();
  void importFile();

  LayoutDialogRequest& request_;
  LayoutFields fields_;
  bool showing_ = false;  // the widgets are being set from fields_: no edit to read back
  QComboBox* kind_ = nullptr;
  QLabel* lamps_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QSpinBox* lineWidth_ = nullptr;
  QSpinBox* matrixWidth_ = nullptr;
  QSpinBox* matrixHeight_ = nullptr;
  QComboBox* corner_ = nullptr;
  QComboBox* wiring_ = nullptr;
  QCheckBox* serpentine_ = nullptr;
  QSpinBox* strings_ = nullptr;
  QDoubleSpinBox* startAngle_ = nullptr;
  QCheckBox* clockwise_ = nullptr;
  QLabel* gridSize_ = nullptr;
  WiringView* view_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace hl::qt
