// The program's --help and --version, run as a child the way a shell runs
// it: they print and quit even where there is no display to show a window on.
#include <gtest/gtest.h>

#include <string>

#include "app/program_options.h"
#include "support/program_run.h"
#include "support/scoped_environment.h"

namespace hl::test {
namespace {

class ProgramWithoutDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.set(name, std::nullopt);
  }
  ScopedEnvironment environment;
};

TEST_F(ProgramWithoutDisplay, VersionPrintsTheProjectVersionAndQuits) {
  const ProgramRun run = runProgram(HL_HUELOOM_PROGRAM, {"--version"}, 30);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "hueloom 2.6\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ProgramWithoutDisplay, HelpPrintsTheUsageAndQuits) {
  const ProgramRun run = runProgram(HL_HUELOOM_PROGRAM, {"--help"}, 30);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, programUsage());
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace hl::test
