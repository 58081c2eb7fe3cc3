// What the spreadsheet export checks before writing: the zone written must
// hold a pattern itself, and the name the workbook gets.
#include "formats/spreadsheet_export.h"

#include <gtest/gtest.h>

#include "formats/headless_project.h"

namespace hl::test {
namespace {

TEST(SpreadsheetExportChecks, OnlyTheZoneWrittenCounts) {
  Project project;
  prepareHeadlessProject(project, 0, 8);
  project.setCell(1, 0, 2, 0x0000FF);  // zone 2 (as numbered for the user), frame 3
  project.setCell(2, 3, 0, 0x0000FF);  // zone 3, frame 1 alone
  EXPECT_FALSE(zoneHasPattern(project, 0, 8)) << "another zone's pattern is not this one's";
  EXPECT_TRUE(zoneHasPattern(project, 1, 8));
  EXPECT_FALSE(zoneHasPattern(project, 2, 8)) << "frame 1 alone is no pattern";
}

TEST(SpreadsheetExportChecks, ASpreadsheetExtensionIsReplaced) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/d/a.xls", "/d/a.xlsx"},      {"/d/a.XLS", "/d/a.xlsx"},         {"/d/a.xlsx", "/d/a.xlsx"},
      {"/d/a.XLSX", "/d/a.XLSX"},     {"/d/a", "/d/a.xlsx"},             {"/d/a.v2", "/d/a.v2.xlsx"},
      {"/d/a.xls.xls", "/d/a.xls.xlsx"}, {"/d.xls/a", "/d.xls/a.xlsx"}, {"/d/.xls", "/d/.xls.xlsx"},
  };
  for (const auto& c : cases) EXPECT_EQ(workbookExportPath(c.chosen), c.written) << c.chosen;
}

}  // namespace
}  // namespace hl::test
