// The language buttons through the real window: a mouse click on "中", "繁"
// or "ENG" changes the widgets' texts and tooltips, and every translated text
// fits the room it is drawn in: button and radio texts, labels, the current
// item of every combo box and every group box's title. With HUELOOM_SCREENSHOT_DIR set, a picture of the whole
// window in each language is saved there (lang_<code>.png).
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/app_texts.h"
#include "app/language_texts.h"
#include "model/controller_profiles.h"
#include "main_window_fixture.h"
#include "qt/group_box_widget.h"
#include "support/shipped_language_ini.h"

namespace hl::test {
namespace {

class QtLanguage : public QtMainWindowFixture {
 protected:
  void SetUp() override {
    exeDir.write("Language.ini", shippedLanguageIni());
    QtMainWindowFixture::SetUp();
  }

  // Texts that do not fit: a button's or radio button's text wider than its
  // widget, a label running into a sibling control shown with it or past
  // the edge of its box, a combo box's current text wider than its edit
  // field, a group box's title wider than the box or starting left of the
  // box's parent.
  std::vector<std::string> fitProblems() {
    std::map<const QWidget*, std::string> controlWidgets;  // the widget of each control, with its name
    for (const TComponent* c : form->components())
      if (QWidget* w = widget(c)) controlWidgets[w] = c->name();
    std::vector<std::string> problems;
    for (const TComponent* c : form->components()) {
      QWidget* w = widget(c);
      if (!w || !w->isVisibleTo(&window())) continue;
      if (auto* combo = qobject_cast<QComboBox*>(w)) {
        addComboProblem(c->name(), *combo, problems);
      } else if (auto* box = dynamic_cast<qt::GroupBoxWidget*>(w)) {
        addTitleProblem(c->name(), *box, problems);
      } else if (translatedTexts(*c) == TranslatedTexts::None) {
        continue;
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4;
        if (qobject_cast<QRadioButton*>(button))
          needed += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        if (needed > button->width())
          problems.push_back(c->name() + " is too narrow for " + button->text().toStdString() + " by " +
                             std::to_string(needed - button->width()));
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // The label's text along its designed line: growing taller to fit
        // the font is the layout's business, growing wider into a neighbour
        // is not, nor touching it.
        const auto* control = static_cast<const TControl*>(c);
        const int ink = label->fontMetrics().horizontalAdvance(label->text());
        const QRect line(label->x(), control->top(), std::min(ink, label->width()) + kLabelGap, control->height());
        for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (sibling != label && controlWidgets.count(sibling) && sibling->isVisibleTo(label->parentWidget()) &&
              line.intersects(sibling->geometry()))
            problems.push_back(c->name() + " (" + label->text().toStdString() + ") runs into " +
                               controlWidgets.at(sibling) + " by " +
                               std::to_string(line.intersected(sibling->geometry()).width()));
        if (label->x() + ink > label->parentWidget()->width())
          problems.push_back(c->name() + " (" + label->text().toStdString() + ") is cut off by its box");
      }
    }
    return problems;
  }

  static constexpr int kLabelGap = 2;  // pixels between a label's text and the next control

  // The edit field is the combo box less its arrow; the line keeps a small
  // margin of its own at each side.
  static void addComboProblem(const std::string& name, QComboBox& combo, std::vector<std::string>& problems) {
    const QLineEdit* line = combo.lineEdit();
    if (!line) return;
    constexpr int kLineMargin = 2;
    const int room = line->width() - 2 * kLineMargin;
    const int needed = line->fontMetrics().horizontalAdvance(combo.currentText());
    if (needed > room)
      problems.push_back(name + " (" + combo.currentText().toStdString() + ") needs " + std::to_string(needed - room) +
                         " more pixels");
  }

  static void addTitleProblem(const std::string& name, qt::GroupBoxWidget& box, std::vector<std::string>& problems) {
    if (box.title().isEmpty()) return;
    const QRect title = box.titleRect();
    const int needed = title.left() + box.fontMetrics().horizontalAdvance(box.title());
    if (needed > box.width())
      problems.push_back(name + " (" + box.title().toStdString() + ") is wider than its box by " +
                         std::to_string(needed - box.width()));
    if (box.x() + title.left() < 0)
      problems.push_back(name + " (" + box.title().toStdString() + ") starts outside its parent");
  }

  void saveScreenshot(const std::string& code) {
    const char* folder = std::getenv("HUELOOM_SCREENSHOT_DIR");
    if (!folder || !*folder) return;
    QDir().mkpath(folder);
    const QString file = QString(folder) + "/lang_" + QString::fromStdString(code).toLower() + ".png";
    EXPECT_TRUE(window().grab().save(file)) << file.toStdString();
  }
};

TEST_F(QtLanguage, TheButtonsSwitchTheWidgetsTextsAndEveryTextFits) {
  struct Case {
    TButton* button;
    std::string code, title, clearAll, colourHint, onceRadio;
  };
  const Case cases[] = {
      {form->Button5, "English", "Hueloom v2.6 – LED pixel controller editor", "Clear all", "Choose the painting color",
       "Once"},
      {form->Button21, "ChineseBIG5", "Hueloom v2.6 全彩控制器軟體", "清除全部", "選擇畫筆顏色", "單次循環"},
      {form->Button4, "ChineseGB", "Hueloom v2.6 全彩控制器软件", "清除全部", "选择画笔颜色", "单次循环"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    QTest::mouseClick(widget(c.button), Qt::LeftButton);
    EXPECT_EQ(form->languageCode, c.code);
    EXPECT_EQ(window().windowTitle().toStdString(), c.title);
    EXPECT_EQ(widget<QPushButton>(form->BitBtn3)->text().toStdString(), c.clearAll);
    EXPECT_EQ(widget(form->Button3)->toolTip().toStdString(), c.colourHint);
    EXPECT_EQ(widget<QRadioButton>(form->RadioButton1)->text().toStdString(), c.onceRadio);
    EXPECT_EQ(widget<QComboBox>(form->ComboBox11)->itemText(0).toStdString(), builtInLists(c.code).endActions[0]);
    EXPECT_EQ(fitProblems(), std::vector<std::string>{});
    saveScreenshot(c.code);
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

// The trigger and zone-mode boxes, opened with their buttons on a model
// that shows them: every item of every list, and every caption, fits in
// each language.
TEST_F(QtLanguage, TheTriggerAndZoneModeBoxesFitInEveryLanguage) {
  struct Box {
    bool ControllerProfile::*shownBy;
    TButton* button;
    TGroupBox* box;
  };
  const Box boxes[] = {{&ControllerProfile::triggerButton, form->BitBtn12, form->GroupBox10},
                       {&ControllerProfile::zoneModeButton, form->BitBtnfeiqu, form->GroupBox12}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.box->name());
    const auto& profiles = controllerProfiles();
    const auto model = std::find_if(profiles.begin(), profiles.end(), [&](const auto& p) { return p.*b.shownBy; });
    ASSERT_NE(model, profiles.end());
    form->ComboBox6->userSelect(static_cast<int>(model - profiles.begin()));
    QTest::mouseClick(widget(b.button), Qt::LeftButton);
    ASSERT_TRUE(widget(b.box)->isVisible());
    for (TButton* language : {form->Button5, form->Button21, form->Button4}) {
      QTest::mouseClick(widget(language), Qt::LeftButton);
      SCOPED_TRACE(form->languageCode);
      std::vector<std::string> problems = fitProblems();
      for (TComponent* c : form->components()) {
        auto* list = dynamic_cast<TComboBox*>(c);
        if (!list || list->parent() != b.box) continue;
        const int chosen = list->itemIndex();
        for (int i = 0; i < list->itemCount(); ++i) {
          list->setItemIndex(i);
          addComboProblem(list->name(), *widget<QComboBox>(list), problems);
        }
        list->setItemIndex(chosen);
      }
      EXPECT_EQ(problems, std::vector<std::string>{});
    }
  }
}

// The preview button through real clicks: its captions speak the language
// chosen, also when the language changes while the preview plays.
TEST_F(QtLanguage, ThePreviewButtonSpeaksTheLanguageChosen) {
  setGridCell(form->project, 0, kFirstChannelRow, kFirstFrameColumn, 0x0000FF);  // channel 1, frame 1
  auto* preview = widget<QPushButton>(form->BitBtn1);
  const auto click = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
  const auto shown = [&] { return preview->text().toStdString(); };
  click(widget(form->Button5));
  EXPECT_EQ(shown(), "Preview");
  click(preview);
  EXPECT_EQ(shown(), "Stop");
  click(widget(form->Button21));
  EXPECT_EQ(shown(), "停止");
  click(widget(form->Button5));
  EXPECT_EQ(shown(), "Stop");
  click(preview);
  EXPECT_EQ(shown(), "Preview");
  EXPECT_FALSE(form->Timer3->enabled());
  EXPECT_EQ(errorBoxes(), 0u);
}

// A failure through real clicks speaks the language chosen: the status line
// and the message box (text and title) after "ENG" and "繁" in those
// languages, and after "中" the same text as the program has always shown.
TEST_F(QtLanguage, AFailedSendSpeaksTheLanguageChosen) {
  const std::string port = "/dev/ttyHueloomGone0";
  struct Case {
    TButton* button;
    std::string welcome, message, title;
  };
  const Case cases[] = {
      {form->Button5, "Welcome to the programmable controller",
       "The serial port " + port + " is not there. Is the cable plugged in?", "Information"},
      {form->Button21, "歡迎使用可程式控制器", "串口" + port + "不存在。請檢查資料線是否插好。", "信息提示"},
      {form->Button4, "欢迎使用可编程控制器", "串口" + port + "不存在。请检查数据线是否插好。", "信息提示"},
  };
  auto* portBox = widget<QComboBox>(form->ComboBox5);
  auto* status = widget<QLabel>(form->Label13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " " + c.welcome);
    form->showStatus(app_text::kWelcome);
    QTest::mouseClick(widget(c.button), Qt::LeftButton);
    EXPECT_EQ(status->text().toStdString(), c.welcome);
    EXPECT_EQ(widget<QLabel>(form->Label25)->text().toStdString(), form->text(verbatim(form->Label25->caption())));
    QTest::mouseClick(portBox->lineEdit(), Qt::LeftButton);
    QTest::keyClick(portBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(portBox, QString::fromStdString(port));
    dialogs.clearShown();
    QTest::mouseClick(widget(form->BitBtn7), Qt::LeftButton);
    const auto boxes = dialogs.shownOf(ScriptedDialogHost::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, c.title);
    EXPECT_EQ(status->text().toStdString(), c.message);
  }
  EXPECT_EQ(errorBoxes(), 0u);
}

// A text longer than its box is shown from its start once the user has
// left the box, as a box at rest shows it; back in the box, the keys act
// where the caret was.
TEST_F(QtLanguage, AComboBoxAtRestShowsTheStartOfItsText) {
  auto* combo = widget<QComboBox>(form->ComboBox5);
  QLineEdit* line = combo->lineEdit();
  const QString typed = "/dev/serial/by-id/usb-adapter-with-a-long-name-port0";
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(combo, typed);
  ASSERT_EQ(combo->currentText(), typed);
  ASSERT_GT(line->fontMetrics().horizontalAdvance(typed), line->width()) << "the text overflows";
  const QPoint lineStart(3, line->height() / 2);
  line->repaint();
  EXPECT_GT(line->cursorPositionAt(lineStart), 0) << "typing shows the end, where the caret is";

  QTest::mouseClick(widget(form->Edit6), Qt::LeftButton);  // the user leaves the box
  QCoreApplication::processEvents();
  ASSERT_FALSE(combo->hasFocus());
  line->repaint();
  EXPECT_EQ(line->cursorPositionAt(lineStart), 0) << "the first letter is at the left";

  QTest::mouseClick(line, Qt::LeftButton, {}, lineStart);
  QTest::keyClick(combo, Qt::Key_End);
  QTest::keyClicks(combo, "x");
  EXPECT_EQ(form->ComboBox5->text(), (typed + "x").toStdString());
  EXPECT_EQ(errorBoxes(), 0u);
}

}  // namespace
}  // namespace hl::test
