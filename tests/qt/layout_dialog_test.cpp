// "布局…" through the real window and the real layout dialog: fields chosen
// with the keyboard and the mouse redraw the wiring order at once, OK places
// the preview's lamps by the layout, fields that make no layout keep OK
// disabled, and the dialog speaks the interface language. With
// HUELOOM_SCREENSHOT_DIR set, a picture of the dialog with a serpentine
// matrix is saved there (layout_dialog.png).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "qt/layout_dialog.h"
#include "real_dialogs_window_fixture.h"
#include "support/shipped_language_ini.h"

namespace hl::test {
namespace {

class QtLayoutDialog : public QtRealDialogsWindow {
 protected:
  void beforeCreating() override { exeDir.write("Language.ini", shippedLanguageIni()); }
  void beforeShowing() override { form->ComboBox4->userSelect(5); }  // 6 lamps

  // Clicks "布局…" and acts on the dialog once it is up; returns when it has
  // closed (closed by Cancel should act leave it open).
  void withDialog(const std::function<void(qt::LayoutDialog&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      qt::LayoutDialog* dialog = nullptr;
      const bool up = QTest::qWaitFor([&] {
        return (dialog = dynamic_cast<qt::LayoutDialog*>(QApplication::activeModalWidget())) != nullptr;
      });
      if (!up) return;
      act(*dialog);
      acted = true;
      if (dialog->isVisible()) dialog->reject();
    });
    QTest::mouseClick(widget(form->BitBtnLayout), Qt::LeftButton);
    EXPECT_TRUE(acted) << "the layout dialog did not open";
  }

  template <class W>
  static W* child(qt::LayoutDialog& dialog, const char* name) {
    W* found = dialog.findChild<W*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Where a user clicks a check box: its box, at the left (the widget may
  // be much wider than its caption).
  static QPoint indicatorOf(const QCheckBox& box) { return {box.height() / 2, box.height() / 2}; }
  static void type(QSpinBox* box, const char* text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }
  static QPushButton* button(qt::LayoutDialog& dialog, QDialogButtonBox::StandardButton which) {
    return child<QDialogButtonBox>(dialog, "buttons")->button(which);
  }
  static const WiringPicture& picture(qt::LayoutDialog& dialog) {
    return child<qt::WiringView>(dialog, "wiring")->picture();
  }
  static std::vector<std::string> labels(const WiringPicture& picture) {
    std::vector<std::string> out;
    for (const WiringSpot& spot : picture.spots) out.push_back(spot.label);
    return out;
  }
  static void saveScreenshot(QWidget& dialog) {
    const char* folder = std::getenv("HUELOOM_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    QDir().mkpath(folder);
    const QString file = QString(folder) + "/layout_dialog.png";
    EXPECT_TRUE(dialog.grab().save(file)) << file.toStdString();
  }
  // The spot of a preview lamp, in lamp pitches from the top-left.
  TPoint lampAt(int lamp) const {
    const std::optional<LampSpot> spot = form->previewField.geometry.spot(lamp);
    return spot ? TPoint{spot->x, spot->y} : TPoint{-1, -1};
  }
};

TEST_F(QtLayoutDialog, TypedMatrixFieldsRedrawTheWiringAndOkPlacesTheLamps) {
  withDialog([&](qt::LayoutDialog& dialog) {
    const WiringPicture line = picture(dialog);
    ASSERT_EQ(labels(line), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(child<QLabel>(dialog, "lamps")->text(), "6");
    QTest::keyClick(child<QComboBox>(dialog, "kind"), Qt::Key_Down);  // 矩阵
    type(child<QSpinBox>(dialog, "matrixWidth"), "3");
    type(child<QSpinBox>(dialog, "matrixHeight"), "2");
    auto* corner = child<QComboBox>(dialog, "corner");
    for (int i = 0; i < 3; ++i) QTest::keyClick(corner, Qt::Key_Down);  // 右下
    const WiringPicture plain = picture(dialog);
    auto* serpentineBox = child<QCheckBox>(dialog, "serpentine");
    QTest::mouseClick(serpentineBox, Qt::LeftButton, {}, indicatorOf(*serpentineBox));
    const WiringPicture serpentine = picture(dialog);
    ASSERT_EQ(serpentine.spots.size(), 6u);
    const auto& s = serpentine.spots;
    EXPECT_GT(s[0].x, s[2].x) << "lamp 1 on the right";
    EXPECT_GT(s[0].y, s[3].y) << "of the bottom row";
    EXPECT_EQ(s[3].x, s[2].x) << "the serpentine turns up at the left";
    EXPECT_NE(plain.spots, serpentine.spots);
    EXPECT_TRUE(child<QLabel>(dialog, "problem")->text().isEmpty());
    saveScreenshot(dialog);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
  });
  ASSERT_TRUE(form->lampLayout);
  EXPECT_EQ(form->lampLayout->plan(), LayoutPlan(MatrixPlan{3, 2, Corner::BottomRight, Wiring::Rows, true, 1}));
  EXPECT_EQ(lampAt(0), (TPoint{2, 1}));
  EXPECT_EQ(lampAt(3), (TPoint{0, 0}));
}

TEST_F(QtLayoutDialog, FieldsThatMakeNoLayoutAreSaidAndKeepOkDisabled) {
  withDialog([&](qt::LayoutDialog& dialog) {
    QTest::keyClick(child<QComboBox>(dialog, "kind"), Qt::Key_Down);  // 矩阵
    type(child<QSpinBox>(dialog, "matrixHeight"), "5");
    type(child<QSpinBox>(dialog, "strings"), "2");
    EXPECT_TRUE(picture(dialog).spots.empty());
    EXPECT_TRUE(child<QLabel>(dialog, "problem")->text().contains("2 equal strings"));
    QPushButton* ok = button(dialog, QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "neither the button nor Enter accepts";
    type(child<QSpinBox>(dialog, "strings"), "1");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(picture(dialog).spots.empty());
    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  EXPECT_FALSE(form->lampLayout) << "cancelled";
}

TEST_F(QtLayoutDialog, SpeaksTheInterfaceLanguage) {
  QTest::mouseClick(widget(form->Button5), Qt::LeftButton);  // ENG
  withDialog([&](qt::LayoutDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Layout");
    auto* kind = child<QComboBox>(dialog, "kind");
    EXPECT_EQ(kind->itemText(1), "matrix");
    EXPECT_EQ(child<QComboBox>(dialog, "corner")->itemText(3), "Bottom right");
    EXPECT_EQ(button(dialog, QDialogButtonBox::Cancel)->text(), "Cancel");
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(form->lampLayout);
}

}  // namespace
}  // namespace hl::test
