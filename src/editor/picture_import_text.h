#pragma once
// What a picture import tells the user: why nothing was imported, or what
// was imported and what did not fit. Chinese for the window's status line,
// English for the command-line tool.
#include <string>

#include "editor/picture_import.h"

namespace hl {

// Why a picture file could not be read; "" when it was.
std::string describePictureRead(const PictureRead& read, const std::string& path);
std::string describePictureReadEnglish(const PictureRead& read, const std::string& path);

std::string describePictureImport(const PictureImportOutcome& outcome);
std::string describePictureImportEnglish(const PictureImportOutcome& outcome);

}  // namespace hl
