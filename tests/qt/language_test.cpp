// The language buttons through the real window: a mouse click on "中", "繁"
// or "ENG" changes the widgets' texts and tooltips, and every translated text
// fits its widget. With HUELOOM_SCREENSHOT_DIR set, a picture of the whole
// window in each language is saved there (lang_<code>.png).
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cstdlib>
#include <map>

#include "app/language_texts.h"
#include "main_window_fixture.h"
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
  // the edge of its box.
  std::vector<std::string> fitProblems() {
    std::map<const QWidget*, std::string> controlWidgets;  // the widget of each control, with its name
    for (const TComponent* c : form->components())
      if (QWidget* w = widget(c)) controlWidgets[w] = c->name();
    std::vector<std::string> problems;
    for (const TComponent* c : form->components()) {
      if (translatedTexts(*c) == TranslatedTexts::None) continue;
      QWidget* w = widget(c);
      if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        int needed = button->fontMetrics().horizontalAdvance(button->text()) + 4;
        if (qobject_cast<QRadioButton*>(button))
          needed += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        if (needed > button->width())
          problems.push_back(c->name() + " is too narrow for " + button->text().toStdString() + " by " +
                             std::to_string(needed - button->width()));
      } else if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisibleTo(label->parentWidget())) {
        // The label's text along its designed line: growing taller to fit
        // the font is the layout's business, growing wider into a neighbour is not.
        const auto* control = static_cast<const TControl*>(c);
        // Two pixels of the text's advance are spacing, not ink.
        const QRect line(label->x(), control->top(), label->width() - 2, control->height());
        for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (sibling != label && controlWidgets.count(sibling) && sibling->isVisibleTo(label->parentWidget()) &&
              line.intersects(sibling->geometry()))
            problems.push_back(c->name() + " (" + label->text().toStdString() + ") runs into " +
                               controlWidgets.at(sibling) + " by " +
                               std::to_string(line.intersected(sibling->geometry()).width()));
        if (line.right() >= label->parentWidget()->width())
          problems.push_back(c->name() + " (" + label->text().toStdString() + ") is cut off by its box");
      }
    }
    return problems;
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

// The preview button through real clicks: its captions speak the language
// chosen, also when the language changes while the preview plays.
TEST_F(QtLanguage, ThePreviewButtonSpeaksTheLanguageChosen) {
  form->project.setCell(0, kFirstChannelRow, kFirstFrameColumn, 0x0000FF);  // channel 1, frame 1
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

}  // namespace
}  // namespace hl::test
