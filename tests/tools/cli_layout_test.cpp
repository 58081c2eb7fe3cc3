// hueloom-cli layout: the printed grid of a layout file through the built
// program, the files it writes, and the arguments and files it refuses.
#include <gtest/gtest.h>

#include <string>

#include "support/cli_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// The output line is kind, lamp count, width and height, then the rows from top to bottom.
// Starting bottom-left with serpentine rows gives 1 2 3 4 along the bottom, 5 to 8 back from right
// to left above it, and 9 to 12 along the top.
TEST(CliLayout, TheProgramPrintsALayoutFileAsKindCountSizeAndRows) {
  TempDir dir;
  dir.write("panel.layout.json",
            R"({"layout": {"kind": "matrix", "width": 4, "height": 3, "start": "bottom-left", "serpentine": true}})");
  // Lamp 12 sits in a grid whose lamp count is 6, so the file is refused; the message gives rows
  // and columns counted from 1.
  dir.write("holes.layout.json", R"({"layout": {"kind": "custom", "lamps": 6, "grid": [[1, 0, 12], [0, 3, 0]]}})");
  const struct {
    const char* file;
    int status;
    const char* out;
    const char* errStart;
  } cases[] = {
      {"panel.layout.json", 0, "matrix 12 4 3\n9 10 11 12\n8 7 6 5\n1 2 3 4\n", ""},
      {"holes.layout.json", 1, "", "hueloom-cli layout: "},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"layout", dir.file(c.file)}, 30);
    EXPECT_EQ(run.status, c.status) << c.file;
    EXPECT_EQ(run.out, c.out) << c.file;
    // rfind with position 0 tests that err starts with errStart; the empty prefix of the passing
    // case matches any err, including an empty one.
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
  }
  const ProgramRun refused = runProgram(HUELOOM_CLI_PATH, {"layout", dir.file("holes.layout.json")}, 30);
  EXPECT_NE(refused.err.find("lamp 12 is past the lamp count 6 (row 1, column 3)\n"), std::string::npos) << refused.err;
}

// In the first case lamp 1 is top right and the lamps run down the columns in alternate
// directions: 1, 2 down the right column, 3, 4 up the middle, then 5, 6 down the left column. With
// two strings, each half of the 4 by 4 panel starts at its own bottom left: rows 1-4 and 5-8 are
// the lower half, rows 9-12 and 13-16 the upper half.
TEST(CliLayout, WritesAMatrixOrAnImportedGridAndPrintsIt) {
  TempDir dir;
  dir.write("grid.csv", "1,,2\n,3,\n");
  dir.write("map.json", R"({"map": [1, -1, 0], "width": 3, "height": 1})");
  const struct {
    cli::Arguments args;
    const char* printed;
  } cases[] = {
      {{"--matrix", "3", "2", "--start", "tr", "--columns", "--serpentine", "-o", dir.file("m.layout.json")},
       "matrix 6 3 2\n5 4 1\n6 3 2\n"},
      {{"--matrix", "4", "4", "--strings", "2", "--start", "bl", "-o", dir.file("s.layout.json")},
       "matrix 16 4 4\n5 6 7 8\n1 2 3 4\n13 14 15 16\n9 10 11 12\n"},
      {{"--import", dir.file("grid.csv"), "--lamps", "4", "-o", dir.file("c.layout.json")},
       "custom 4 3 2\n1 . 2\n. 3 .\n"},
      {{"-o", dir.file("l.layout.json"), "--import", dir.file("map.json")}, "custom 2 3 1\n2 . 1\n"},
  };
  for (const auto& c : cases) {
    cli::Arguments args{"layout"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun written = runCli(args);
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, c.printed);
    // The file written prints the same.
    const auto out = std::find(c.args.begin(), c.args.end(), "-o") + 1;
    const CliRun reread = runCli({"layout", *out});
    EXPECT_EQ(reread.out, c.printed) << reread.err;
  }
}

// Each refusal prints exactly one line with the prefix and nothing on standard output. In
// twice.csv lamp 2 is found at row 1, column 2 and at row 2, column 1, and the second place is the
// one reported.
TEST(CliLayout, RefusedArgumentsAndFilesExitOneWithOneLine) {
  TempDir dir;
  dir.write("twice.csv", "1,2\n2,3\n");
  dir.write("bad.layout.json", "{\"layout\": {\"kind\": \"matrix\"}}");
  const std::string out = dir.file("out.layout.json");
  const struct {
    cli::Arguments args;
    std::string err;
  } cases[] = {
      {{}, "expected FILE.layout.json (try --help)"},
      {{dir.file("bad.layout.json")}, dir.file("bad.layout.json") + ": a matrix layout needs \"width\""},
      {{"--matrix", "4", "3", "--strings", "2", "-o", out}, "the matrix's 3 rows do not split into 2 equal strings"},
      {{"--matrix", "4", "-o", out}, "--matrix takes W and H (try --help)"},
      {{"--matrix", "4", "x", "-o", out}, "--matrix W H must be 1 to 256, not 'x'"},
      {{"--matrix", "4", "3"}, "-o OUT.layout.json is needed to write a layout"},
      {{"--matrix", "4", "3", "--start", "middle", "-o", out}, "--start must be tl, tr, bl or br, not 'middle'"},
      {{"--serpentine", dir.file("bad.layout.json")}, "--start, --columns, --serpentine and --strings need --matrix"},
      {{"--import", dir.file("twice.csv"), "-o", out},
       dir.file("twice.csv") + ": lamp 2 appears twice (row 2, column 1)"},
      {{"--import", dir.file("twice.csv"), "--matrix", "2", "2", "-o", out},
       "--matrix and --import exclude each other"},
      {{"--lamps", "4", dir.file("bad.layout.json")}, "--lamps needs --import"},
      {{"--frobnicate", "1"}, "unknown option --frobnicate"},
      {{"--matrix", "4", "3", "-o"}, "-o needs a value"},
  };
  for (const auto& c : cases) {
    cli::Arguments args{"layout"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 1) << c.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "hueloom-cli layout: " + c.err + "\n");
  }
  // All cases share out, so this single check after the loop covers every refused layout.
  EXPECT_FALSE(std::filesystem::exists(out)) << "nothing is written for a refused layout";
}

TEST(CliLayout, HelpNamesEachForm) {
  const CliRun help = runCli({"layout", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: hueloom-cli layout FILE.layout.json\n", 0), 0u);
  EXPECT_NE(help.out.find("--import FILE"), std::string::npos);
  // The top-level help lists the layout command.
  EXPECT_NE(runCli({"--help"}).out.find("  layout "), std::string::npos);
}

}  // namespace
}  // namespace hl::test
