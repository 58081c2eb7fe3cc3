// hueloom-cli convert from a workbook: the first sheet from A1 into channel
// 1, frame 1 of zone K, through the window's import: levels in single-colour
// zones, what the zone does not hold cut with a note; a bad workbook is
// refused with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/headless_project.h"
#include "formats/pattern_reader.h"
#include "platform/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "support/workbook_files.h"

namespace hl::test {
namespace {

// Runs the program at HUELOOM_CLI_PATH with args and gives back its status and captured out and
// err, so these tests drive the built binary rather than runCommand.
ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args); }

struct CliSpreadsheetConvert : ::testing::Test {
  TempDir folder;
  // The all-zones file written for model.
  void readBack(Project& project, const std::string& path, int lamps, int model = 0) const {
    // The project is shaped for the model and lamp count before the file is read into it; a read
    // problem fails the calling test without stopping it.
    prepareHeadlessProject(project, model, lamps);
    const FileRead read = readFileBytes(path);
    EXPECT_FALSE(ReadPatternImages(project, read.bytes, {PatternReadUse::AllZones, 0}).problem);
  }
};

TEST_F(CliSpreadsheetConvert, FirstSheetIntoZoneK) {
  for (const char* name : {"standard_colours.xls", "standard_colours.xlsx"}) {
    const std::string out = folder.file(std::string(name) + ".Aled");
    const ProgramRun run = cli({"convert", spreadsheetFixture(name), out, "--zone", "2", "--lamps", "2", "--frames", "8"});
    ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    Project p;
    readBack(p, out, 2);
    EXPECT_EQ(p.cell(1, 0, 0), 0x0000FFu) << name << ": A1 red on channel 1, frame 1";
    EXPECT_EQ(p.cell(1, 0, 3), 0x0099FFu) << name << ": D1 orange";
    EXPECT_EQ(p.cell(1, 1, 1), 0xFFFF00u) << name << ": B2 cyan";
    EXPECT_EQ(p.cell(1, 0, 8), 0u) << name << ": only 8 frames read";
    EXPECT_EQ(p.cell(0, 0, 0), 0u) << name;
  }
}

TEST_F(CliSpreadsheetConvert, RefusesBadWorkbooksAndOptions) {
  // A plain-text file named .xlsx must still be refused as not a workbook.
  folder.write("text.xlsx", "not a workbook");
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{folder.file("text.xlsx"), folder.file("a.Aled")}, "not a workbook"},
      {{spreadsheetFixture("standard_colours.xls"), folder.file("b.Aled"), "--frames", "251"}, "--frames must be 1 to 250"},
      {{spreadsheetFixture("standard_colours.xls"), folder.file("c.Aled"), "--channels", "0"}, "--channels must be 1 to 1024"},
  };
  // 251 and 0 sit just outside the ranges 1..250 and 1..1024.
  for (const auto& c : cases) {
    std::vector<std::string> args = {"convert"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = cli(args);
    EXPECT_NE(run.status, 0) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // c.args[1] is the output path in each case; it must not exist afterwards, so a refused
    // conversion leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(c.args[1])) << c.message;
  }
}

// Model 11 keeps brightness levels in zone 1: three levels per lamp.
TEST_F(CliSpreadsheetConvert, SingleColourZoneTakesTheBrightness) {
  const std::string out = folder.file("levels.Aled");
  // --channels 6 is the two lamps at three levels each.
  const ProgramRun run = cli({"convert", spreadsheetFixture("standard_colours.xlsx"), out, "--model", "11", "--lamps",
                              "2", "--channels", "6", "--frames", "8"});
  ASSERT_EQ(run.status, 0) << run.err;
  Project p;
  readBack(p, out, 2, 11);
  ASSERT_TRUE(p.isSingleColourZone(0));
  // Zone index 0 holds one level per cell instead of a colour; an unfilled cell reads 0.
  EXPECT_EQ(p.cell(0, 0, 0), 76u) << "A1 red";
  EXPECT_EQ(p.cell(0, 0, 6), 29u) << "G1 blue";
  EXPECT_EQ(p.cell(0, 1, 1), 179u) << "B2 cyan";
  EXPECT_EQ(p.cell(0, 0, 4), 0u) << "E1 has no fill";
}

TEST_F(CliSpreadsheetConvert, CutsWhatTheZoneDoesNotHoldWithANote) {
  const struct {
    std::vector<std::string> options;
    std::string note;
  } cases[] = {
      {{"--lamps", "1", "--channels", "60", "--frames", "8"},
       "imported 8 frames x 1 channels; cut 59 channels after channel 1"},
      {{"--model", "13", "--lamps", "30", "--frames", "50", "--channels", "30"},
       "imported 43 frames x 30 channels; cut 7 frames after frame 43"},
  };
  // First case: 60 channels asked of one lamp keep 1 and cut 60 - 1 = 59; second: 50 frames asked
  // of model 13 with 30 lamps keep 43 and cut 50 - 43 = 7.
  for (const auto& c : cases) {
    // Both cases write the same cut.Aled, so the read-back below sees the second case's model 13,
    // 30-lamp file.
    const std::string out = folder.file("cut.Aled");
    std::vector<std::string> args = {"convert", spreadsheetFixture("standard_colours.xls"), out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ProgramRun run = cli(args);
    ASSERT_EQ(run.status, 0) << c.note << ": " << run.err;
    EXPECT_EQ(run.out, c.note + "\n");
  }
  Project p;
  readBack(p, folder.file("cut.Aled"), 30, 13);
  // With no --zone the sheet is read back in zone index 0.
  EXPECT_EQ(p.cell(0, 0, 0), 0x0000FFu) << "A1 red";
}

}  // namespace
}  // namespace hl::test
