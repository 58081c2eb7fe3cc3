// hueloom-cli fseq through the built program: a pattern file written as a
// sequence, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Each test runs the built hueloom-cli with the given arguments as its own process.
ProgramRun cli(const std::vector<std::string>& args) { return runProgram(HUELOOM_CLI_PATH, args, 60); }

const std::string kExample = std::string(HL_PATTERNS_DIR) + "/two_lamps_two_frames.led";

std::uint64_t le(const std::string& bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

TEST(CliFseq, WritesTheZoneAtTheStepAsked) {
  TempDir dir;
  const ProgramRun run = cli({"fseq", kExample, dir.file("show.fseq"), "--step", "50", "--compress", "none"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "wrote 60 frames of 6 channels, 50 ms each\n");
  EXPECT_EQ(run.err, "");
  const std::string file = dir.read("show.fseq");
  // A 32-byte header plus 60 frames of 6 channel bytes, with no compression.
  ASSERT_EQ(file.size(), 32u + 60u * 6u);
  EXPECT_EQ(file.substr(0, 4), "PSEQ");
  // The channel count is read from offset 10, the frame count from 14, and the step in ms from the
  // single byte at 18.
  EXPECT_EQ(le(file, 10, 4), 6u);
  EXPECT_EQ(le(file, 14, 4), 60u);
  EXPECT_EQ(le(file, 18, 1), 50u);
  EXPECT_EQ(le(file, 20, 2), 0u) << "uncompressed, no blocks";
}

TEST(CliFseq, RefusalsWriteNothing) {
  TempDir dir;
  const std::string out = dir.file("show.fseq");
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{kExample, out, "--step", "0"}, "--step must be 1 to 255, not '0'"},
      {{kExample, out, "--step", "256"}, "--step must be 1 to 255, not '256'"},
      {{kExample, out, "--step", "abc"}, "--step must be 1 to 255, not 'abc'"},
      {{kExample, out, "--compress", "gzip"}, "--compress must be none or zstd, not 'gzip'"},
      {{kExample, out, "--zone", "11"}, "--zone must be 1 to 10, not '11'"},
      {{kExample, out, "--zone", "0"}, "--zone must be 1 to 10, not '0'"},
      {{kExample, out, "--loop", "2"}, "unknown option --loop"},
      {{kExample}, "expected FILE and OUT.fseq (try --help)"},
      {{}, "expected FILE and OUT.fseq (try --help)"},
      {{kExample, dir.file("show.gif")}, dir.file("show.gif") + ": OUT must end in .fseq"},
      {{dir.file("missing.Aled"), out}, dir.file("missing.Aled") + ": "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"fseq"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = cli(args);
    EXPECT_EQ(run.status, 1) << c.err;
    EXPECT_EQ(run.out, "") << c.err;
    // err must begin with the command name followed by the case's message.
    EXPECT_EQ(run.err.rfind("hueloom-cli fseq: " + c.err, 0), 0u) << run.err;
    // The folder must be left completely empty, not just free of show.fseq.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << c.err;
  }
}

TEST(CliFseq, AZoneWithNothingLitWritesNothing) {
  TempDir dir;
  // A .Aled of the example: zone 1 holds it, zone 2 is empty.
  const ProgramRun made = cli({"convert", kExample, dir.file("in.Aled")});
  ASSERT_EQ(made.status, 0) << made.err;
  const ProgramRun run = cli({"fseq", dir.file("in.Aled"), dir.file("show.fseq"), "--zone", "2"});
  EXPECT_EQ(run.status, 1);
  // The whole of err is compared, including the one trailing newline.
  EXPECT_EQ(run.err,
            "hueloom-cli fseq: " + dir.file("in.Aled") + ": zone 2: the zone has no lit frame; nothing written\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("show.fseq")));
}

}  // namespace
}  // namespace hl::test
