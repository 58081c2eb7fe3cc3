#pragma once
// Writes the cells of a zone as an .xlsx workbook: one row per channel, one
// column per frame from A1, each lit cell filled with its exact colour (a
// brightness level v as the grey (v, v, v), whose brightness is v again).
// Black cells stay without fill, which the import reads as black.
#include <optional>
#include <string>

#include "model/project.h"
#include "model/wording.h"

namespace hl {

inline constexpr int kMaxWorkbookFrames = 16384;         // the sheet's columns
inline constexpr std::size_t kMaxWorkbookColours = 60000;  // distinct fills a workbook can carry

struct ZoneWorkbookShape {
  int channels = 0;  // sheet rows
  int frames = 0;    // sheet columns: up to the zone's last used frame
};

// Every channel row the zone shows or encodes, and its frames.
ZoneWorkbookShape zoneWorkbookShape(const Project& project, int zone, int lampCount);

enum class WorkbookWriteProblemKind { TooManyFrames, TooManyColours, WriteFailed };
struct WorkbookWriteProblem {
  WorkbookWriteProblemKind kind;
  std::string detail;
};
Phrase workbookWriteProblemPhrase(const WorkbookWriteProblem& problem);
std::string describeWorkbookWriteProblemEnglish(const WorkbookWriteProblem& problem);

// Writes the whole file or nothing: the workbook is built aside and replaces
// path only once complete.
std::optional<WorkbookWriteProblem> writeZoneWorkbook(const std::string& path, const Project& project, int zone,
                                                      int lampCount);

}  // namespace hl
