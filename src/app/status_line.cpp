// The status line and the information boxes, in the interface language.
#include "app/form2.h"
#include "model/model_texts.h"

namespace hl {

void TForm2::showStatus(const Phrase& phrase) {
  std::string shown = text(phrase);
  Label13->setCaption(shown);
  statusShown = ShownPhrase{phrase, std::move(shown)};
}

Phrase TForm2::shownStatus() const {
  if (statusShown && statusShown->text == Label13->caption()) return statusShown->phrase;
  return verbatim(Label13->caption());
}

void TForm2::showStatusAgain() {
  if (statusShown && statusShown->text == Label13->caption()) showStatus(statusShown->phrase);
}

void TForm2::showInfo(const Phrase& phrase) {
  application().dialogs().messageBox(text(phrase), text(model_text::kMessageBoxTitle), MB_OK);
}

}  // namespace hl
