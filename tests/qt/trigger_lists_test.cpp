// The trigger lists in the real window: the user chooses an item with the
// mouse or the arrow keys; typed, deleted and pasted text changes nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "main_window_fixture.h"

namespace hl::test {
namespace {

class QtTriggerLists : public QtMainWindowFixture {
 protected:
  void SetUp() override {
    QtMainWindowFixture::SetUp();
    form->GroupBox10->show();  // the trigger settings box
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  static void keyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    QCoreApplication::processEvents();
  }
};

TEST_F(QtTriggerLists, TypingIntoATriggerListLeavesItsItem) {
  for (TComboBox* list : {form->ComboTrigger1, form->ComboTriggerOpen2, form->ComboTriggerClose3, form->ComboBoot}) {
    auto* box = widget<QComboBox>(list);
    ASSERT_NE(box, nullptr);
    // A click on the box opens its list; Down and Enter choose the second item.
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->view()->isVisible()) << list->name();
    keyAtFocus(Qt::Key_Home);
    keyAtFocus(Qt::Key_Down);
    keyAtFocus(Qt::Key_Return);
    ASSERT_EQ(list->itemIndex(), 1) << list->name();
    const std::string chosen = list->items()[1];

    box->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus()) << list->name();
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "12ab");
    keyAtFocus(Qt::Key_Backspace);
    keyAtFocus(Qt::Key_Delete);
    keyAtFocus(Qt::Key_A, Qt::ControlModifier);
    keyAtFocus(Qt::Key_X, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("启动9区"));
    keyAtFocus(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(list->text(), chosen) << list->name();
    EXPECT_EQ(list->itemIndex(), 1) << list->name();
    EXPECT_EQ(box->currentText().toStdString(), chosen) << list->name() << ": the box shows the item";
    EXPECT_EQ(box->lineEdit()->text().toStdString(), chosen) << list->name();
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
