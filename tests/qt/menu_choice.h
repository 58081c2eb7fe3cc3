#pragma once
// Chooses an item of the popup menu that a click is about to open, as a
// user does: the item whose caption starts so is made active and Return
// pressed. Call it just before the click that opens the menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace hl::test {

inline void chooseFromTheMenuAboutToOpen(const QString& caption) {
  QTimer::singleShot(30, [caption] {
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    for (QAction* action : open->actions())
      if (action->text().startsWith(caption)) open->setActiveAction(action);
    ASSERT_NE(open->activeAction(), nullptr);
    QTest::keyClick(open, Qt::Key_Return);
  });
}

}  // namespace hl::test
