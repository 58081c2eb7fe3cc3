#pragma once
// What the spreadsheet export checks before writing the zone shown as a
// workbook: that the zone has a pattern, and the name the file gets.
#include <string>

#include "model/project.h"

namespace hl {

// True when zone has a non-black cell in its second frame or later, the
// same test HasAnyPattern makes of every zone.
bool zoneHasPattern(const Project& project, int zone, int lampCount);

// The chosen name with the ".xlsx" the workbook is written as: a name ending
// in .xlsx (any case) is kept, an .xls replaced, and any other name gets it
// appended, so "a.xls" becomes "a.xlsx" and "a.v2" becomes "a.v2.xlsx".
std::string workbookExportPath(const std::string& chosen);

}  // namespace hl
