// hueloom-cli effects and effect: the list made from the declarations, a
// clip baked into a pattern file through the built program, the same cells
// from the same seed in two processes, speed as time however the frames are
// cut, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/pattern_input.h"
#include "effects/effect.h"
#include "support/cli_run.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Every test here runs the built hueloom-cli as its own process, which is what lets the seed test
// compare two separate runs.
ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args, 60); }

// A file that cannot be opened gives an empty string rather than an error.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets a fresh TempDir holding its own in.Aled made by convert.
class CliEffect : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 64-lamp pattern whose zone 1 has its first two frames lit.
    const CliRun made = runCli({"convert", std::string(HL_PATTERNS_DIR) + "/two_lamps_two_frames.led",
                                dir.file("in.Aled"), "--lamps", "64"});
    // A failed ASSERT in SetUp ends the test before its body runs.
    ASSERT_EQ(made.status, 0) << made.err;
  }
  std::string in() const { return dir.file("in.Aled"); }
  // The project of a pattern file, read as the commands read it.
  std::unique_ptr<cli::PatternInput> read(const std::string& path) {
    auto input = std::make_unique<cli::PatternInput>();
    // EXPECT rather than ASSERT: a failed read is reported, and the input is still returned to the
    // caller.
    EXPECT_EQ(cli::readPatternInput(path, 0, std::nullopt, std::nullopt, *input), "");
    return input;
  }
  TempDir dir;
};

// Each line of the effects output must name one catalogue entry, in catalogue order, followed by
// its parameters in declaration order.
TEST_F(CliEffect, ListsEveryEffectOnceWithEachParameterDefaultAndRange) {
  const ProgramRun run = cli({"effects"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  // Matches key=default[range] with a lowercase key and no space inside; for
  // "period=200[20..60000]" group 1 is period, group 2 is 200 and group 3 is 20..60000.
  const std::regex param(R"(([a-z]+)=([^\[ ]+)\[([^\] ]+)\])");
  std::size_t effect = 0;
  for (; std::getline(lines, line); ++effect) {
    // More output lines than catalogue entries fail here before the catalogue is indexed out of
    // range.
    ASSERT_LT(effect, fx::effectCatalogue().size()) << line;
    const fx::EffectDecl& decl = fx::effectCatalogue()[effect];
    EXPECT_EQ(line.substr(0, line.find(' ')), decl.name);
    std::size_t count = 0;
    for (std::sregex_iterator it(line.begin(), line.end(), param), end; it != end; ++it, ++count) {
      ASSERT_LT(count, decl.params.size()) << line;
      EXPECT_EQ((*it)[1].str(), decl.params[count].key);
      EXPECT_EQ((*it)[2].str(), decl.params[count].defaultText);
    }
    EXPECT_EQ(count, decl.params.size()) << line;
  }
  // The line count must equal the 13 effects expected in the catalogue.
  EXPECT_EQ(effect, 13u);
  // The choices of a list are named as the command line takes them.
  EXPECT_NE(run.out.find(" direction=forward[forward|back|bounce|in|out] "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nstrobe period=200[20..60000] "), std::string::npos) << run.out;
}

// The ranges count from 1 and include both ends, so lamps 3-10 are indices 2 to 9 and frames 2-9
// are indices 1 to 8; the loops reach one past each edge to check the cells that must stay as they
// were.
TEST_F(CliEffect, BakesTheBlockItIsGivenAndLeavesEveryOtherCell) {
  const auto before = read(in());
  const ProgramRun run = cli({"effect", in(), dir.file("out.Aled"), "--effect", "strobe", "--lamp-range", "3-10",
                              "--frame-range", "2-9", "--step", "50", "--set", "period=200", "--set", "colour=FF8000"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto after = read(dir.file("out.Aled"));
  for (int lamp = 0; lamp < 12; ++lamp)
    for (int frame = 0; frame < 11; ++frame) {
      const bool inside = lamp >= 2 && lamp <= 9 && frame >= 1 && frame <= 8;
      if (!inside) {
        EXPECT_EQ(after->project.cell(0, lamp, frame), before->project.cell(0, lamp, frame)) << lamp << "," << frame;
        continue;
      }
      // Frames of 50 ms from frame 2 on: on in the first 100 ms of each 200.
      const bool on = ((frame - 1) * 50) % 200 < 100;
      // The colour FF8000 given as RRGGBB is stored as 0x0080FF, with red in the lowest byte of
      // the cell.
      EXPECT_EQ(after->project.cell(0, lamp, frame), on ? 0x0080FF : 0) << lamp << "," << frame;
    }
  // --step sets the hold time of every frame in the block, while frame 1, outside it, keeps its
  // own.
  EXPECT_EQ(after->project.frameTime(0, 1), (FrameTime{50, TimeUnit::Milliseconds}));
  EXPECT_EQ(after->project.frameTime(0, 0), before->project.frameTime(0, 0));
}

TEST_F(CliEffect, TheSameSeedBakesTheSameCellsInTwoProcessesAndAnotherSeedDiffers) {
  // These four effects take a seed; meteor is run with random=1 as well.
  for (const char* effect : {"twinkle", "sparkle", "meteor", "fire"}) {
    SCOPED_TRACE(effect);
    std::vector<std::string> outs;
    for (const char* seed : {"7", "7", "8"}) {
      // outs.size() is read before the push, so the three files are numbered 0, 1 and 2.
      outs.push_back(dir.file(std::string(effect) + "." + std::to_string(outs.size()) + ".Aled"));
      std::vector<std::string> args = {"effect", in(), outs.back(), "--effect", effect, "--frame-range", "1-60",
                                       "--step", "40", "--seed", seed};
      if (std::string(effect) == "meteor") args.insert(args.end(), {"--set", "random=1"});
      const ProgramRun run = cli(args);
      ASSERT_EQ(run.status, 0) << run.err;
    }
    // Two runs with seed 7 must give byte-identical files, while seed 8 must give a different one.
    EXPECT_EQ(fileBytes(outs[0]), fileBytes(outs[1]));
    EXPECT_NE(fileBytes(outs[0]), fileBytes(outs[2]));
  }
}

// 40 frames of 50 ms and 20 of 100 ms start together every 100 ms.
TEST_F(CliEffect, SpeedIsTimeNotFramesHoweverTheBlockIsCut) {
  for (const fx::EffectDecl& effect : fx::effectCatalogue()) {
    SCOPED_TRACE(effect.name);
    const std::string fine = dir.file("fine.Aled"), coarse = dir.file("coarse.Aled");
    // Only the frame cut differs between the two runs: the effect, the lamps and the seed are the
    // same.
    const std::vector<std::string> common = {"--effect", std::string(effect.name), "--lamp-range", "1-64", "--seed", "3"};
    std::vector<std::string> fineArgs = {"effect", in(), fine, "--frame-range", "1-40", "--step", "50"};
    std::vector<std::string> coarseArgs = {"effect", in(), coarse, "--frame-range", "1-20", "--step", "100"};
    fineArgs.insert(fineArgs.end(), common.begin(), common.end());
    coarseArgs.insert(coarseArgs.end(), common.begin(), common.end());
    ASSERT_EQ(cli(fineArgs).status, 0);
    ASSERT_EQ(cli(coarseArgs).status, 0);
    const auto a = read(fine), b = read(coarse);
    for (int frame = 0; frame < 20; ++frame)
      for (int lamp = 0; lamp < 64; ++lamp)
        ASSERT_EQ(a->project.cell(0, lamp, 2 * frame), b->project.cell(0, lamp, frame)) << "lamp " << lamp << " at "
                                                                                       << frame * 100 << " ms";
  }
}

// Each case must exit with 1, give its message on a single err line, and leave no output file
// behind.
TEST_F(CliEffect, BadNamesKeysValuesAndRangesAreRefusedAndNothingIsWritten) {
  const std::string out = dir.file("out.Aled");
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--effect", "glow"}, "no effect 'glow'"},
      {{}, "--effect NAME is needed"},
      {{"--effect", "chase", "--set", "hue=3"}, "no parameter \"hue\""},
      {{"--effect", "chase", "--set", "speed=fast"}, "speed: \"fast\" is not a number"},
      {{"--effect", "chase", "--set", "speed=51"}, "speed: 51 is outside 0..50"},
      {{"--effect", "chase", "--set", "colours=FF00"}, "is not a colour RRGGBB"},
      {{"--effect", "chase", "--ramp", "direction=forward:back"}, "direction cannot ramp"},
      {{"--effect", "chase", "--ramp", "speed=1"}, "--ramp must be KEY=FROM:TO"},
      {{"--effect", "chase", "--lamp-range", "5-65"}, "--lamp-range 5-65 passes the file's 64 lamps"},
      {{"--effect", "chase", "--lamp-range", "9-3"}, "--lamp-range must be A-B with 1 <= A <= B"},
      {{"--effect", "chase", "--frame-range", "0-3"}, "--frame-range must be A-B"},
      {{"--effect", "chase", "--blend", "screen"}, "--blend must be replace, lighten, multiply or add"},
      {{"--effect", "chase", "--step", "0"}, "--step must be 1 to"},
      {{"--effect", "chase", "--seed", "-1"}, "--seed must be a whole number"},
  };
  // Every case adds its own options after the same input and output paths.
  for (const auto& c : cases) {
    std::vector<std::string> args = {"effect", in(), out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = cli(args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.message;
  }
}

// With no ranges given, the block covers every lamp and runs up to the last lit frame of the zone.
TEST_F(CliEffect, ByDefaultEveryLampAndTheFramesToTheLastLitOne) {
  // The input's zone 1 has two lit frames: the block is lamps 1-64, frames 1-2.
  ASSERT_EQ(cli({"effect", in(), dir.file("out.Aled"), "--effect", "strobe", "--set", "duty=1"}).status, 0);
  const auto after = read(dir.file("out.Aled"));
  for (int lamp : {0, 63}) {
    // strobe with duty=1 lights the cells inside the block white; frame index 2, just past the
    // block, stays dark.
    EXPECT_EQ(after->project.cell(0, lamp, 1), 0xFFFFFF);
    EXPECT_EQ(after->project.cell(0, lamp, 2), 0);
  }
  // An empty zone takes frames 1-100.
  ASSERT_EQ(cli({"effect", in(), dir.file("z2.Aled"), "--zone", "2", "--effect", "strobe", "--set", "duty=1"}).status,
            0);
  const auto zone2 = read(dir.file("z2.Aled"));
  // --zone 2 is zone index 1, and frames 1-100 are indices 0 to 99, so index 100 stays dark.
  EXPECT_EQ(zone2->project.cell(1, 63, 99), 0xFFFFFF);
  EXPECT_EQ(zone2->project.cell(1, 63, 100), 0);
}

}  // namespace
}  // namespace hl::test
