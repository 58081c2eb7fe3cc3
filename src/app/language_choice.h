#pragma once
// Where the chosen interface language is kept: section "Set", key "val" of
// Language.ini beside the program. Where the program's folder cannot be
// written (an installed program), the choice goes to Language.ini in the
// user's configuration folder instead, which is read first. An installation's
// shared Language.ini is never written, even where it could be.
#include <optional>
#include <string>

#include "app/main_form.h"

namespace hl {

struct LanguageChoiceFiles {
  std::string programFile;  // beside the executable; it also holds the texts
  std::string userFile;     // "" when the user has no configuration folder
  bool programFileShared = false;  // read, never written
};

LanguageChoiceFiles languageChoiceFiles(const FormEnvironment& environment);

// The stored language code, from the user's file first; none when neither
// file holds a code.
std::optional<std::string> storedLanguageCode(const LanguageChoiceFiles& files);

// Writes the code into the file it will be read from, changing only that one
// line: the user's file when it already holds a choice, else the program's
// unless it is shared, else (shared, or its folder not writable) the user's,
// created if need be.
// Raises EIniFileException when the code cannot be written anywhere.
void storeLanguageCode(const LanguageChoiceFiles& files, const std::string& code);

}  // namespace hl
