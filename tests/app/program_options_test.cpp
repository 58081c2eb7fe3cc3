// The window program's command line and the folder it starts in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_options.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

TEST(ProgramOptions, TheCommandLine) {
  const struct {
    std::vector<std::string> args;
    bool inUserFolder, help;
    std::string screenshot;
    bool problem;
    bool version = false;
  } cases[] = {
      {{}, false, false, "", false},
      {{"--user-folder"}, true, false, "", false},
      {{"--screenshot", "a.png", "--user-folder"}, true, false, "a.png", false},
      {{"--help"}, false, true, "", false},
      {{"-h"}, false, true, "", false},
      {{"--version"}, false, false, "", false, true},
      {{"--screenshot"}, false, false, "", true},
      {{"--screenshot", ""}, false, false, "", true},
      {{"pattern.Aled"}, false, false, "", true},
      {{"--user-folder", "--frobnicate"}, true, false, "", true},
  };
  for (const auto& c : cases) {
    const ProgramOptions options = parseProgramOptions(c.args);
    const std::string shown = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(options.inUserFolder, c.inUserFolder) << shown;
    EXPECT_EQ(options.help, c.help) << shown;
    EXPECT_EQ(options.screenshotFile, c.screenshot) << shown;
    EXPECT_EQ(!options.problem.empty(), c.problem) << shown;
    EXPECT_EQ(options.version, c.version) << shown;
  }
}

// What is answered before the window system starts: only a command line
// that asks for help or the version and says nothing the program cannot read
// (the toolkit's own options are read once it has started).
TEST(ProgramOptions, HelpAndVersionAreAnsweredWithoutAWindow) {
  const struct {
    std::vector<std::string> args;
    std::string answer;
  } cases[] = {
      {{"--version"}, "hueloom 2.6\n"},
      {{"--user-folder", "--version"}, "hueloom 2.6\n"},
      {{"--help"}, programUsage()},
      {{"--version", "--help"}, programUsage()},
      {{"--screenshot", "--help"}, ""},  // a file named --help
      {{}, ""},
      {{"--user-folder"}, ""},
      {{"-platform", "offscreen", "--version"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(answerWithoutWindow(c.args), c.answer) << ::testing::PrintToString(c.args);
  EXPECT_NE(std::string(programUsage()).find("--version"), std::string::npos);
}

class StartupFolder : public ::testing::Test {
 protected:
  void TearDown() override { fs::current_path(before); }
  fs::path before = fs::current_path();
  TempDir home;
  ScopedEnvironment environment;
};

// Started from the menu: ~/Hueloom, created on the first start; started from
// a terminal or a build folder: where it was started.
TEST_F(StartupFolder, TheMenusLaunchWorksInHueloomInTheHomeFolder) {
  environment.set("HOME", home.path().string());
  EXPECT_EQ(enterStartupFolder(parseProgramOptions({})), "");
  EXPECT_EQ(fs::current_path(), before);
  EXPECT_FALSE(fs::exists(home.path() / "Hueloom"));
  EXPECT_EQ(enterStartupFolder(parseProgramOptions({"--user-folder"})), "");
  EXPECT_EQ(fs::current_path(), fs::canonical(home.path() / "Hueloom"));
}

TEST_F(StartupFolder, WithoutAHomeFolderItSaysSoAndStaysWhereItWasStarted) {
  environment.set("HOME", std::nullopt);
  EXPECT_NE(enterStartupFolder(parseProgramOptions({"--user-folder"})), "");
  EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
}  // namespace hl::test
