#pragma once
// Shortcut keys of one window go to its form before any widget sees them:
// keys held with Ctrl or Alt, and Delete. A key the form acts on goes no
// further; any other reaches the widget with the focus as usual.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/form.h"

namespace hl::qt {

class ModelGateway;

class ShortcutFilter final : public QObject {
 public:
  // Watches the whole application for keys meant for window.
  ShortcutFilter(TForm& form, QWidget& window, ModelGateway& gateway);
  ~ShortcutFilter() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm* form_;
  QPointer<QWidget> window_;
  ModelGateway& gateway_;
};

}  // namespace hl::qt
