// Saves killed at random moments: a child process saves a pattern file,
// the settings and the working pattern over an older set, and is killed
// with SIGKILL somewhere inside that save. Every time, each file must be
// byte for byte the complete old one or the complete new one, and a new
// window started on the folder must read them without a message.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "support/program_run.h"
#include "editor/grid_map.h"
#include "window_fixture.h"

namespace hl::test {
namespace {

const std::array<std::string, 3> kFiles = {"pattern.Aled", "Config.ini", "tempRGB.bin"};
using FileSet = std::array<std::string, 3>;

FileSet filesIn(const TempDir& dir) {
  FileSet set;
  for (std::size_t i = 0; i < kFiles.size(); ++i) set[i] = dir.read(kFiles[i]);
  return set;
}

void place(const TempDir& dir, const FileSet& set) {
  for (std::size_t i = 0; i < kFiles.size(); ++i) dir.write(kFiles[i], set[i]);
}

// The child saving variant into dir; its stdout comes back through a pipe.
struct Child : PipedChild {
  Child(const TempDir& dir, int variant)
      : PipedChild(HL_CRASH_SAVE_CHILD, {dir.path().string(), std::to_string(variant)}) {}
};

// Runs a whole save of variant over the files in dir; gives the save's duration in ms.
double completeSave(const TempDir& dir, int variant) {
  Child child(dir, variant);
  EXPECT_EQ(child.line(), "saving\n");
  const std::string saved = child.line();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(saved.rfind("saved ", 0), 0u) << saved;
  return saved.size() > 6 ? std::stod(saved.substr(6)) : 0;
}

// A new window on the folder: no message, and the pattern file opens.
void expectReadWithoutMessage(const FileSet& set, const std::string& where) {
  WindowFixture next;
  place(next.startDir, set);
  TForm2& form = next.start();
  next.dialogs.queueOpenFile(next.startDir.file("pattern.Aled"));
  form.BitBtn4->userClick();
  for (const auto kind : {ScriptedDialogHost::Kind::MessageBox, ScriptedDialogHost::Kind::Exception})
    for (const auto& shown : next.dialogs.shownOf(kind)) ADD_FAILURE() << where << ": " << shown.text;
  EXPECT_EQ(gridCell(form.project, 0, 3, 2) == 0, false) << where << ": the pattern file was read";
}

TEST(CrashSafeSaves, AKillAtAnyMomentLeavesEachFileOldOrNewAndTheNextStartReadsIt) {
  TempDir first;
  completeSave(first, 0);
  const FileSet oldSet = filesIn(first);
  TempDir second;
  place(second, oldSet);
  double saveMs = completeSave(second, 1);
  const FileSet newSet = filesIn(second);
  for (std::size_t i = 0; i < kFiles.size(); ++i) ASSERT_NE(oldSet[i], newSet[i]) << kFiles[i];
  for (int i = 0; i < 2; ++i) {
    TempDir again;
    place(again, oldSet);
    saveMs = std::max(saveMs, completeSave(again, 1));
  }

  constexpr int kKills = 200;
  std::mt19937 random(20261212);
  std::uniform_real_distribution<double> moment(0, saveMs);
  std::array<int, 4> newFilesSeen{};  // kills after which 0, 1, 2 or 3 files were new
  for (int kill = 0; kill < kKills; ++kill) {
    const std::string where = "kill " + std::to_string(kill);
    TempDir dir;
    place(dir, oldSet);
    Child child(dir, 1);
    ASSERT_EQ(child.line(), "saving\n") << where;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random)));
    ::kill(child.pid(), SIGKILL);
    child.wait();
    const FileSet found = filesIn(dir);
    int newFiles = 0;
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
      const bool isOld = found[i] == oldSet[i], isNew = found[i] == newSet[i];
      ASSERT_TRUE(isOld || isNew) << where << ": " << kFiles[i] << " is neither the old nor the new file ("
                                  << found[i].size() << " bytes)";
      newFiles += isNew;
    }
    ++newFilesSeen[std::size_t(newFiles)];
    expectReadWithoutMessage(found, where);
  }
  std::printf("save %.1f ms; %d kills: %d left all old, %d one new, %d two new, %d all new\n", saveMs, kKills,
              newFilesSeen[0], newFilesSeen[1], newFilesSeen[2], newFilesSeen[3]);
  // The moments spread over the save, so many kills land inside it. The
  // bound is loose: on a loaded machine a save may run far faster than the
  // slowest of the three timed above, and the kills then land later.
  EXPECT_GT(newFilesSeen[0] + newFilesSeen[1] + newFilesSeen[2], kKills / 10);
}

}  // namespace
}  // namespace hl::test
