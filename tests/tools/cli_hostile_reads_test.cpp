// hueloom-cli convert on inputs built to cost memory or time: a sparse
// 600 MB frame file (no disk used), a 400 MB text list, a workbook past its
// size limit, links to a device and named pipes. Every run ends within its
// time guard and, in the ordinary build, within 256 MB; what is not a
// regular file is refused at once with nothing written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/frame_file_import.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

constexpr long kPeakKilobytesAllowed = 256 * 1024;
constexpr int kGuardSeconds = 120;          // several times what the largest input takes
constexpr int kRefusalGuardSeconds = 20;    // a pipe or a device is refused before it is read

constexpr std::uint64_t kMegabyte = 1024 * 1024;

// Writes text at the start of path and makes the file size bytes long; the
// rest is a hole that reads as zero bytes and takes no disk.
void writeSparse(const std::string& path, const std::string& text, std::uint64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  ::close(fd);
}

// One lit byte at offset of an existing file.
void lightByteAt(const std::string& path, std::uint64_t offset) {
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "\x01", 1, static_cast<off_t>(offset)), 1);
  ::close(fd);
}

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

struct HostileInput {
  std::string name;
  int status;           // the exit status expected
  std::string message;  // words the refusal must carry ("" when it succeeds)
  int guardSeconds;
};

class CliHostileReads : public ::testing::Test {
 protected:
  void SetUp() override {
    writeSparse(file("big.Dat"), "\x10\x20\x30", 600 * kMegabyte);
    writeSparse(file("far.Dat"), "", 600 * kMegabyte);
    lightByteAt(file("far.Dat"), 600 * kMegabyte - kFrameBlockBytes);  // red of pixel 0, last block
    writeSparse(file("big.txt"), repeated("1\n", 2000), 400 * kMegabyte);
    writeSparse(file("big.xls"), "", 200 * kMegabyte);
    for (const char* name : {"x.xls", "x.Dat", "x.txt", "x.Aled"}) {
      ASSERT_EQ(::mkfifo(file(std::string("pipe-") + name).c_str(), 0600), 0);
      std::filesystem::create_symlink("/dev/zero", file(std::string("zero-") + name));
    }
  }
  std::string file(const std::string& name) const { return folder.file(name); }

  TempDir folder;
};

TEST_F(CliHostileReads, EndPromptlyWithinBoundedMemoryAndWriteNothingOnRefusal) {
  const std::string past = "lit frames past frame " + std::to_string(kStoreFrames) + " would be lost";
  const HostileInput cases[] = {
      {"big.Dat", 0, "", kGuardSeconds},
      {"far.Dat", 1, past, kGuardSeconds},
      {"big.txt", 1, "more than 1024 lines", kGuardSeconds},
      {"big.xls", 1, "too large", kGuardSeconds},
      {"pipe-x.xls", 1, "named pipe", kRefusalGuardSeconds},
      {"pipe-x.Dat", 1, "named pipe", kRefusalGuardSeconds},
      {"pipe-x.txt", 1, "named pipe", kRefusalGuardSeconds},
      {"pipe-x.Aled", 1, "named pipe", kRefusalGuardSeconds},
      {"zero-x.xls", 1, "device", kRefusalGuardSeconds},
      {"zero-x.Dat", 1, "device", kRefusalGuardSeconds},
      {"zero-x.txt", 1, "device", kRefusalGuardSeconds},
      {"zero-x.Aled", 1, "device", kRefusalGuardSeconds},
  };
  for (const HostileInput& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = file(c.name + ".out.Aled");
    const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"convert", file(c.name), out}, c.guardSeconds);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::filesystem::exists(out), c.status == 0);
    if (kChildMemoryMeasurable) {
      EXPECT_LT(run.peakKilobytes, kPeakKilobytesAllowed);
    }
  }
}

// The other commands that read a pattern file whole take regular files only.
TEST_F(CliHostileReads, InfoAndRenderRefuseWhatIsNotAFile) {
  for (const char* name : {"pipe-x.Aled", "zero-x.Aled"}) {
    SCOPED_TRACE(name);
    const std::string gif = file(std::string(name) + ".gif");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", file(name)}, std::vector<std::string>{"render", file(name), gif}}) {
      const ProgramRun run = runProgram(HUELOOM_CLI_PATH, args, kRefusalGuardSeconds);
      EXPECT_FALSE(run.timedOut) << args[0];
      EXPECT_EQ(run.status, 1) << args[0];
      EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(gif));
  }
}

}  // namespace
}  // namespace hl::test
