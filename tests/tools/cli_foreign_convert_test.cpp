// hueloom-cli convert from a foreign frame file or a text channel list: the
// pattern lands in zone K of the written file, and what would lose lit
// cells is refused with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/headless_project.h"
#include "formats/pattern_reader.h"
#include "platform/file_bytes.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Each test here runs the built hueloom-cli with the given arguments as its own process.
ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args); }

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

struct CliForeignConvert : ::testing::Test {
  TempDir folder;
  void SetUp() override {
    // One full frame of bytes, three per pixel in red, green, blue order, so the three bytes added
    // after it start a second frame.
    std::string block(6144, '\0');
    block[0] = '\x10';  // pixel 0: red 0x10
    block[3 * 2 + 1] = '\x20';  // pixel 2: green 0x20
    folder.write("show.dat", block + block.substr(0, 3));
    folder.write("show.cfg", "");
    // The only lit pixel is the last one of the 1024 written, which a 4-lamp file cannot hold.
    folder.write("far.Dat", std::string(3 * 1023, '\0') + "\x01\x01\x01");  // pixel 1023 lit
    // Each line is a frame naming its lit channels from 1: lamp 1 in frame 1, lamp 3 in frame 2.
    folder.write("list.txt", "1\n3\n");
    // 1024 lines make 1024 frames, one more than the refusal case allows.
    folder.write("long.txt", repeated("1\n", 1024));
    // A second line of 80 characters is long enough to be refused.
    folder.write("cut.txt", "1\n" + std::string(80, '2') + "\n");
  }
  std::string file(const std::string& name) const { return folder.file(name); }
  // Zone K (from 1) of an .Aled written for model 0.
  void readBack(Project& project, const std::string& name, int lamps) const {
    prepareHeadlessProject(project, 0, lamps);
    const FileRead read = readFileBytes(file(name));
    // All zones are read back into a project prepared for model 0 with the given number of lamps.
    EXPECT_FALSE(ReadPatternImages(project, read.bytes, {PatternReadUse::AllZones, 0}).problem);
  }
};

TEST_F(CliForeignConvert, FrameFileThroughItsCfgIntoZoneK) {
  // --zone 3 puts the pattern in zone index 2, and zone index 0 must stay empty.
  const ProgramRun run = cli({"convert", file("show.cfg"), file("out.Aled"), "--zone", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  Project p;
  readBack(p, "out.Aled", 3);
  EXPECT_EQ(p.cell(2, 0, 0), 0x10);
  // Green 0x20 of pixel 2 lands in the second byte, 0x2000, because cells keep red in the lowest
  // byte.
  EXPECT_EQ(p.cell(2, 2, 0), 0x2000);
  EXPECT_EQ(p.cell(2, 0, 1), 0x10) << "the three bytes left make frame 2";
  EXPECT_EQ(p.cell(0, 0, 0), 0);
}

TEST_F(CliForeignConvert, TextListWithItsColour) {
  const ProgramRun run = cli({"convert", file("list.txt"), file("out.Aled"), "--colour", "FF8000"});
  ASSERT_EQ(run.status, 0) << run.err;
  Project p;
  readBack(p, "out.Aled", 3);
  // The colour FF8000 is stored with red in the lowest byte, as 0x0080FF.
  EXPECT_EQ(p.cell(0, 0, 0), 0x0080FF);
  EXPECT_EQ(p.cell(0, 2, 0), 0);
  EXPECT_EQ(p.cell(0, 2, 1), 0x0080FF);
  EXPECT_EQ(p.frameTime(0, 1).value, 2);
}

TEST_F(CliForeignConvert, RefusesWhatWouldLoseLitCells) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{file("far.Dat"), file("a.Aled"), "--lamps", "4"}, "zone 1 lights lamp 1024"},
      {{file("list.txt"), file("b.Aled"), "--model", "10"}, "zone 1 holds colours"},
      {{file("long.txt"), file("c.led"), "--model", "13", "--lamps", "1"}, "zone 1 lights frame 1024"},
      {{file("cut.txt"), file("d.Aled")}, "line 2 has 80 or more characters"},
      {{file("missing.cfg"), file("e.Aled")}, "missing.Dat"},
      {{file("list.txt"), file("f.Aled"), "--colour", "red"}, "--colour must be"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"convert"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = cli(args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // c.args[1] is each case's output path, which must not exist after a refusal; the missing .cfg
    // case is expected to name its .Dat instead.
    EXPECT_FALSE(std::filesystem::exists(c.args[1])) << c.args[1];
  }
}

}  // namespace
}  // namespace hl::test
