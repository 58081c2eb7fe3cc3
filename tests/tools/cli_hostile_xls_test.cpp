// hueloom-cli convert from a hostile .xls: a small file whose sector table
// lists one sector over and over, or whose workbook stream is millions of
// empty records, is refused as damaged, quickly and within a bounded amount
// of memory, with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/compound_files.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace hl::test {
namespace {

constexpr long kMemoryLimitKilobytes = 256 * 1024;
constexpr int kGuardSeconds = 60;

void writeBytes(const std::string& path, const CompoundBytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(CliHostileXls, RefusedQuicklyWithinBoundedMemory) {
  const struct {
    const char* what;
    unsigned sectorShift;
    std::size_t fileBytes;
  } cases[] = {
      {"1 MB of 512-byte sectors", 9, 1 << 20},
      {"4 MB of 512-byte sectors", 9, 4 << 20},
      {"256 KB of 4096-byte sectors", 12, 256 << 10},
  };
  TempDir folder;
  for (const auto& c : cases) {
    const std::string in = folder.file("hostile.xls"), out = folder.file("out.Aled");
    writeBytes(in, compoundFileRepeatingItsTable(c.sectorShift, c.fileBytes));
    const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"convert", in, out}, kGuardSeconds);
    EXPECT_FALSE(run.timedOut) << c.what;
    EXPECT_NE(run.status, -1) << c.what << ": did not exit normally";
    EXPECT_NE(run.status, 0) << c.what;
    EXPECT_NE(run.err.find("the workbook is damaged"), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.what;
    if (kChildMemoryMeasurable) {
      EXPECT_LT(run.peakKilobytes, kMemoryLimitKilobytes) << c.what << ": peak " << run.peakKilobytes / 1024 << " MB";
    }
  }
}

// A workbook stream of 32 MB that is one beginning record and then zeros,
// which read as records of no length: eight million of them, refused
// without an index of them all.
TEST(CliHostileXls, StreamOfTinyRecordsIsReadWithoutAnIndexOfThem) {
  CompoundBytes stream = {0x09, 0x08, 16, 0, 0x00, 0x06, 0x05, 0x00};
  stream.resize(32 << 20, 0);
  TempDir folder;
  const std::string in = folder.file("tiny_records.xls"), out = folder.file("out.Aled");
  writeBytes(in, compoundFileOf(stream, 512));
  const ProgramRun run = runProgram(HUELOOM_CLI_PATH, {"convert", in, out}, kGuardSeconds);
  EXPECT_FALSE(run.timedOut);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("the workbook is damaged"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out));
  if (kChildMemoryMeasurable) {
    EXPECT_LT(run.peakKilobytes, kMemoryLimitKilobytes) << "peak " << run.peakKilobytes / 1024 << " MB";
  }
}

}  // namespace
}  // namespace hl::test
