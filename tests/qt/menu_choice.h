#pragma once
// Chooses an item of the popup menu that a click is about to open, as a
// user does: the item whose caption starts so is made active and Return
// pressed; for an item of a sub-menu, the sub-menu's item is made active and
// opened with the Right key first. Call it just before the click that opens
// the menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace hl::test {

inline void chooseFromTheMenuAboutToOpen(const QStringList& captions) {
  QTimer::singleShot(30, [captions] {
    for (qsizetype i = 0; i < captions.size(); ++i) {
      auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(open, nullptr) << captions[i].toStdString();
      for (QAction* action : open->actions())
        if (action->text().startsWith(captions[i])) open->setActiveAction(action);
      if (!open->activeAction()) {
        // Closed, so that the click that opened it returns and the test goes on.
        QTest::keyClick(open, Qt::Key_Escape);
        FAIL() << "no item " << captions[i].toStdString() << " in the menu";
      }
      QTest::keyClick(open, i + 1 < captions.size() ? Qt::Key_Right : Qt::Key_Return);
    }
  });
}

inline void chooseFromTheMenuAboutToOpen(const QString& caption) { chooseFromTheMenuAboutToOpen(QStringList{caption}); }

}  // namespace hl::test
