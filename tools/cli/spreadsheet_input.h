#pragma once
// Workbooks (.xls, .xlsx) as an input of convert: the first sheet from A1
// into channel 1, frame 1 of a zone, through the window's import logic.
#include <optional>
#include <string>

#include "model/project.h"

namespace hl::cli {

bool isSpreadsheetInput(const std::string& path);

struct SpreadsheetInputRequest {
  std::string path;
  int zone = 0;
  int frames = 0;    // sheet columns to read
  int channels = 0;  // sheet rows to read
  // The zone holds the rows of these lamps and the frames of their capacity;
  // without them every row asked for is read, and the frames of one lamp.
  std::optional<int> lamps;
};

// Reads the request's block of the first sheet into project, prepared for
// the target model: a single-colour zone takes the brightness as levels,
// and what the zone does not hold is cut. Gives "" and in note what was
// imported and cut, or the problem in words; on a problem the zone is
// untouched.
std::string readSpreadsheetInput(Project& project, const SpreadsheetInputRequest& request, std::string& note);

}  // namespace hl::cli
