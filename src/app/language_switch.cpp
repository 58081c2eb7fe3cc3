// The language buttons and applying a language to the window.
#include <array>
#include <utility>

#include "app/app_texts.h"
#include "app/form2.h"
#include "app/language_choice.h"
#include "app/language_texts.h"

namespace hl {

void TForm2::Button4Click(TObject*) { switchLanguage(kChineseGB); }
void TForm2::Button21Click(TObject*) { switchLanguage(kChineseBig5); }
void TForm2::Button5Click(TObject*) { switchLanguage(kEnglish); }

void TForm2::switchLanguage(const std::string& code) {
  languageCode = code;
  ApplyLanguage(code);
  storeLanguageCode(languageChoiceFiles(environment), code);
}

std::string TForm2::startupLanguageCode() const {
  const auto stored = storedLanguageCode(languageChoiceFiles(environment));
  return stored ? *stored : languageCodeForLocale(environment.locale);
}

void TForm2::ApplyLanguage(const std::string& code) {
  // 1. and 2. Caption and component texts; a missing file, section or key
  // gives the window's own text. A playing preview keeps its stop caption.
  if (languageIni) applyInterfaceTexts(*this, *languageIni, code, ownTexts);
  showPreviewButtonCaption();
  // 3. to 5. The built-in lists, keeping what was selected in them.
  refillBuiltInLists(code);
  ComboTrigger1Change(this);
  ComboBox11->setItemIndex(shownZoneSettings().endAction);
  // The texts the program wrote while it ran, in the new language.
  showRunTimeTextsAgain();
  if (useToolkitLocale) useToolkitLocale(toolkitLocaleOf(code));
}

void TForm2::followToolkitLanguage(std::function<void(const std::string& locale)> use) {
  useToolkitLocale = std::move(use);
  if (useToolkitLocale) useToolkitLocale(toolkitLocaleOf(languageCode));
}

void TForm2::showRunTimeTextsAgain() {
  application().setTitle(text(app_text::kProgramTitle));  // the title of the program's error boxes
  const int model = ComboBox6->itemIndex();
  std::vector<std::string> models;
  for (int m = 0; m < kModelCount; ++m) models.push_back(text(modelItemText(m)));
  ComboBox6->setItems(models);
  ComboBox6->setItemIndex(model);
  // The zone tabs of the model whose profile is in force, on the same tab.
  if (!TabControl1->tabs().empty()) {
    const int tab = TabControl1->tabIndex();
    showZoneTabs(controllerProfile(modelInForce.value_or(model)));
    TabControl1->setTabIndex(tab);
  }
  showPhrasesAgain();
  // The placeholder and the absent mark follow the language; a path the user typed stays.
  showPortTextsAgain();
}

void TForm2::refillBuiltInLists(const std::string& code) {
  const BuiltInLists& lists = builtInLists(code);
  const std::pair<TComboBox*, const std::vector<std::string>*> refills[] = {
      {ComboBox11, &lists.endActions},
      {ComboTrigger1, &lists.triggerConditions},
      {ComboTrigger2, &lists.triggerConditions},
      {ComboTrigger3, &lists.triggerConditions},
      {ComboBoot, &lists.powerOnActions},
      {ComboTriggerClose1, &lists.afterTrigger},
      {ComboTriggerClose2, &lists.afterTrigger},
      {ComboTriggerClose3, &lists.afterTrigger},
      {ComboTriggerOpen1, &lists.triggerFunctions},
      {ComboTriggerOpen2, &lists.triggerFunctions},
      {ComboTriggerOpen3, &lists.triggerFunctions},
  };
  for (const auto& [box, items] : refills) {
    const int selected = box->itemIndex();
    box->setItems(*items);
    box->setItemIndex(selected);
    if (box->itemIndex() < 0) box->setText("");  // no text of the previous language stays
  }
}

}  // namespace hl
