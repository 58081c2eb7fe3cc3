// The status line, the information boxes and the error boxes, in the
// interface language.
#include "app/app_texts.h"
#include "app/form2.h"
#include "app/phrased_error.h"
#include "model/model_texts.h"
#include "platform/errors.h"

namespace hl {

// Remembers the phrase beside the exact text shown, so the caption can be written again in another
// language; a later call for the same control replaces the record.
void TForm2::showPhrase(TControl& control, const Phrase& phrase) {
  std::string shown = text(phrase);
  control.setCaption(shown);
  shownPhrases.insert_or_assign(&control, ShownPhrase{phrase, std::move(shown)});
}

Phrase TForm2::shownPhrase(const TControl& control) const {
  const auto shown = shownPhrases.find(&control);
  // The phrase counts only while the caption is still the text set here; a caption changed by
  // other code since is given back as it stands.
  if (shown != shownPhrases.end() && shown->second.text == control.caption()) return shown->second.phrase;
  return verbatim(control.caption());
}

void TForm2::showPhrasesAgain() {
  // Controls whose caption was changed elsewhere keep it; the stored text is updated so the next
  // comparison matches the new caption.
  for (auto& [control, shown] : shownPhrases)
    if (shown.text == control->caption()) {
      shown.text = text(shown.phrase);
      control->setCaption(shown.text);
    }
}

void TForm2::showInfo(const Phrase& phrase) {
  application().dialogs().messageBox(text(phrase), text(model_text::kMessageBoxTitle), MB_OK);
}

std::string TForm2::exceptionText(const std::exception& error) const {
  if (const auto* phrased = dynamic_cast<const HasPhrase*>(&error)) return text(phrased->phrase());
  // A conversion error names the bad text, and the allowed low and high bounds when it carries a
  // range.
  if (const auto* conversion = dynamic_cast<const EConvertError*>(&error)) {
    if (!conversion->range()) return text(Phrase(app_text::kNotAnInteger).with("text", conversion->text()));
    return text(Phrase(app_text::kNotAnIntegerInRange)
                    .with("text", conversion->text())
                    .with("low", conversion->range()->first)
                    .with("high", conversion->range()->second));
  }
  // Any other exception shows its own what() text, untranslated.
  return error.what();
}

}  // namespace hl
