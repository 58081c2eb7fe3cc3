#pragma once
// Workbooks (.xls, .xlsx) as an input of convert: the first sheet from A1
// into channel 1, frame 1 of a zone, through the window's import logic.
#include <string>

#include "model/project.h"

namespace hl::cli {

bool isSpreadsheetInput(const std::string& path);

// Reads frames columns and channels rows of path's first sheet into zone.
// Gives "" or the problem in words; on a problem the zone is untouched.
std::string readSpreadsheetInput(Project& project, const std::string& path, int zone, int frames, int channels);

}  // namespace hl::cli
