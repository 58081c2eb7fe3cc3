#pragma once
// Acts on Qt's file dialog once it is the modal window: the dialog runs its
// own event loop, so the test looks for it every 20 ms while poll runs.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>

namespace hl::test {

inline void whenTheFileDialogOpens(QTimer& poll, std::function<void(QFileDialog&)> act) {
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&poll, act = std::move(act)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll.stop();
    act(*dialog);
  });
  poll.start();
}

}  // namespace hl::test
