// Where the program finds its own files, and the folder a program started
// from the desktop menu works in.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

namespace fs = std::filesystem;

// Each case builds a fresh tree under a temporary root and expects programFilesFolder to give one
// of two folders. If Language.ini is a file beside the executable, it gives the executable's own
// folder with shared false. Otherwise, if the executable's folder is a bin folder, it gives
// share/hueloom next to it with shared true. For example, "an installation" starts from usr/bin
// and finds usr/share/hueloom. "share only counts beside bin" starts from opt/tools and falls back
// to opt/tools itself.
TEST(ProgramFilesFolder, BesideTheExecutableElseTheInstallationsShareFolder) {
  const struct {
    const char* name;
    std::vector<std::string> files;  // marker files placed under the root
    std::string executableDir;       // relative to the root
    std::string folder;              // expected, relative to the root
    bool shared;
  } cases[] = {
      {"a build", {"build/src/qt/Language.ini"}, "build/src/qt", "build/src/qt", false},
      {"an installation", {"usr/share/hueloom/Language.ini"}, "usr/bin", "usr/share/hueloom", true},
      {"beside wins", {"opt/bin/Language.ini", "opt/share/hueloom/Language.ini"}, "opt/bin", "opt/bin", false},
      {"share only counts beside bin", {"opt/share/hueloom/Language.ini"}, "opt/tools", "opt/tools", false},
      {"neither", {}, "usr/bin", "usr/bin", false},
      {"a folder is no file", {"usr/share/hueloom/Language.ini/x"}, "usr/bin", "usr/bin", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir root;
    // The executable's folder is created even when no marker lands in it, so "neither" and "share
    // only counts beside bin" still start from a folder that exists.
    fs::create_directories(root.path() / c.executableDir);
    // Writing "usr/share/hueloom/Language.ini/x" makes Language.ini a directory, and the "a folder
    // is no file" case expects that directory not to count as the marker.
    for (const std::string& file : c.files) root.write(file, "[English]\n");
    const ProgramFilesFolder found = programFilesFolder(root.file(c.executableDir), "Language.ini");
    EXPECT_EQ(found.path, root.file(c.folder));
    EXPECT_EQ(found.shared, c.shared);
  }
}

// HOME counts only when it is absolute and non-empty, and a trailing slash is dropped before
// "Hueloom" is appended: "/home/u/" gives "/home/u/Hueloom". A relative, empty or unset HOME gives
// an empty folder.
TEST(UserWorkFolder, IsHueloomInTheHomeFolder) {
  const struct {
    std::optional<std::string> home;
    std::string folder;
  } cases[] = {
      {"/home/u", "/home/u/Hueloom"},
      {"/home/u/", "/home/u/Hueloom"},
      {"relative/home", ""},
      {"", ""},
      {std::nullopt, ""},
  };
  for (const auto& c : cases) {
    ScopedEnvironment environment;
    // A nullopt home leaves HOME unset, which is what the "(unset)" label in the failure message
    // names.
    environment.set("HOME", c.home);
    EXPECT_EQ(userWorkFolder(), c.folder) << c.home.value_or("(unset)");
  }
}

// Keeps the test process's current directory.
class EnterFolder : public ::testing::Test {
 protected:
  // enterFolder changes the process-wide current directory, so it is set back to before here;
  // otherwise later tests in the same process would run inside this test's temporary folder.
  void TearDown() override { fs::current_path(before); }
  // Read when the fixture is constructed, before any test body can change directories.
  fs::path before = fs::current_path();
  TempDir dir;
};

// Two passes: the first must create home/Hueloom together with its missing parent, the second
// finds it already there. Both must return an empty string and leave that folder current.
TEST_F(EnterFolder, CreatesTheFolderOnFirstUseAndMakesItCurrent) {
  const std::string folder = dir.file("home/Hueloom");
  for (int start = 0; start < 2; ++start) {
    // Each pass starts back in the original directory, so the second pass really has to enter the
    // folder again rather than find itself already inside it.
    fs::current_path(before);
    EXPECT_EQ(enterFolder(folder), "") << "start " << start;
    // canonical resolves any symbolic links in the temporary path, since currentDirectory is
    // compared in resolved form.
    EXPECT_EQ(currentDirectory(), fs::canonical(folder).string());
  }
}

TEST_F(EnterFolder, AFileInTheWayIsReportedAndTheCurrentFolderKept) {
  // A plain file named Hueloom blocks creating the folder, so enterFolder must return a non-empty
  // message.
  dir.write("Hueloom", "not a folder");
  const std::string problem = enterFolder(dir.file("Hueloom"));
  // The message must contain the blocked path somewhere, and it is printed when the check fails.
  EXPECT_NE(problem.find(dir.file("Hueloom")), std::string::npos) << problem;
  EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
}  // namespace hl::test
