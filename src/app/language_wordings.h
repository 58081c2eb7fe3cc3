#pragma once
// The wordings of the interface language: each text id's key in the
// language's section of Language.ini, else the program's own text. A "\n"
// in the file stands for a line break, since an INI value is one line.
#include <memory>
#include <string>

#include "model/wording.h"

namespace hl {

class TIniFile;

class LanguageWordings final : public Wordings {
 public:
  // Reads both through the references on every call: a language switch or
  // a reloaded file is seen at once. A null file gives the own texts.
  LanguageWordings(const std::unique_ptr<TIniFile>& texts, const std::string& languageCode)
      : texts_(texts), languageCode_(languageCode) {}

  std::string wording(const TextId& id) const override;

 private:
  const std::unique_ptr<TIniFile>& texts_;
  const std::string& languageCode_;
};

// A language file's value with each "\n" turned into a line break.
std::string unescapeLineBreaks(const std::string& value);

}  // namespace hl
