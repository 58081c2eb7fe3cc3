#pragma once
// What a picture import tells the user: why nothing was imported, or what
// was imported and what did not fit. In the window's words for its status
// line, in English for the command-line tool.
#include <string>

#include "editor/picture_import.h"
#include "model/wording.h"

namespace hl {

// Why a picture file could not be read; "" when it was.
Phrase pictureReadPhrase(const PictureRead& read, const std::string& path);
std::string describePictureReadEnglish(const PictureRead& read, const std::string& path);

Phrase pictureImportPhrase(const PictureImportOutcome& outcome);
std::string describePictureImport(const PictureImportOutcome& outcome);  // the own wording
std::string describePictureImportEnglish(const PictureImportOutcome& outcome);

}  // namespace hl
