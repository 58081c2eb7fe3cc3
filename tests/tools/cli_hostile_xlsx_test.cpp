// hueloom-cli convert from hostile .xlsx workbooks: small files whose sheet
// unpacks to hundreds of megabytes. Each is read or refused within a bounded
// time and memory, whatever the sheet holds outside the import's window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/headless_project.h"
#include "formats/pattern_reader.h"
#include "formats/workbook_xlsx.h"
#include "platform/file_bytes.h"
#include "support/program_run.h"
#include "support/repeated_sheet_workbook.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

constexpr long kPeakKilobytes = 256 * 1024;
constexpr int kGuardSeconds = 120;  // generous: the machine may be busy

const std::string kHead = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"/>";
const std::string kTail = "</row></sheetData></worksheet>";

struct Hostile {
  const char* what;
  RepeatedText sheet;
  const char* refusal;  // nullptr when the workbook is read
};

TEST(CliHostileXlsx, ReadsOrRefusesInBoundedTimeAndMemory) {
  const Hostile cases[] = {
      // Some 66 KB: a sheet just under 64 MiB of 16 million elements, of which
      // an older reader built a tree of over a gigabyte.
      {"tiny elements", {kHead, "<a/>", (16u << 20) - 32, kTail}, nullptr},
      {"cells outside the window", {kHead, "<c r=\"XFD1\" s=\"1\"/>", 4u << 20, kTail}, nullptr},
      {"more elements than a sheet may hold", {kHead, "<a/>", kMaxSheetXmlElements + 1, kTail}, "too large"},
      {"elements that never end", {kHead, "<a>", 16u << 20, kTail}, "too large"},
      {"one endless attribute", {"<worksheet a=\"", "x", 256u << 20, "\"/>"}, "too large"},
      {"a sheet entry over its bound", {kHead, " ", kMaxSheetXmlBytes, kTail}, "too large"},
  };
  for (const Hostile& c : cases) {
    TempDir folder;
    const std::string in = folder.file("hostile.xlsx"), out = folder.file("out.Aled");
    writeRepeatedSheetWorkbook(in, c.sheet);
    const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"convert", in, out}, kGuardSeconds);
    EXPECT_FALSE(run.timedOut) << c.what << ": still running after " << kGuardSeconds << " s";
    if (kChildMemoryMeasurable) {
      EXPECT_LT(run.peakKilobytes, kPeakKilobytes) << c.what;
    }
    if (c.refusal) {
      EXPECT_NE(run.status, 0) << c.what;
      EXPECT_NE(run.err.find(c.refusal), std::string::npos) << c.what << ": " << run.err;
      EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
      continue;
    }
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
    if (run.status != 0) continue;
    Project project;
    prepareHeadlessProject(project, 0, 1);
    EXPECT_FALSE(ReadPatternImages(project, readFileBytes(out).bytes, {PatternReadUse::AllZones, 0}).problem) << c.what;
    EXPECT_EQ(project.cell(0, 0, 0), 0x0000FFu) << c.what << ": A1 red";
  }
}

}  // namespace
}  // namespace hl::test
