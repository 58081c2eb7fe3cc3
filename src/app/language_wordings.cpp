/*
 * Looks each text id up in the current language's section, falling back to its own text, and turns
 * each backslash-n pair into a line break.
 */
#include "app/language_wordings.h"

#include "platform/ini_file.h"

namespace hl {

std::string unescapeLineBreaks(const std::string& value) {
  std::string text;
  text.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash as the last character is copied as it is.
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += value[i];
    }
  }
  return text;
}

std::string LanguageWordings::wording(const TextId& id) const {
  const std::string key(id.key);
  if (id.key.empty() || !texts_ || !texts_->ValueExists(languageCode_, key)) return std::string(id.own);
  return unescapeLineBreaks(texts_->ReadString(languageCode_, key, ""));
}

}  // namespace hl
