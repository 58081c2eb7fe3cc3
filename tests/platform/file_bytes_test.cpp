// Whole-file replacement and reads at an offset, on real files.
#include "platform/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace hl::test {
namespace {

int entriesIn(const TempDir& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++count;
  return count;
}

TEST(ReplacingFileWriter, ReplacesOnlyOnCommitAndNeverLeavesItsTemporary) {
  TempDir folder;
  folder.write("file", "old");
  {
    ReplacingFileWriter writer(folder.file("file"));
    writer.append(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("new"), 3));
  }  // no commit
  EXPECT_EQ(folder.read("file"), "old");
  EXPECT_EQ(entriesIn(folder), 1);
  EXPECT_EQ(replaceFileContent(folder.file("file"), std::string("new")), "");
  EXPECT_EQ(folder.read("file"), "new");
  EXPECT_EQ(entriesIn(folder), 1);
}

TEST(ReplacingFileWriter, AFailedRenameKeepsWhatWasThere) {
  TempDir folder;
  folder.write("taken/inside", "kept");  // a folder cannot be replaced by a file
  EXPECT_NE(replaceFileContent(folder.file("taken"), std::string("new")), "");
  EXPECT_EQ(folder.read("taken/inside"), "kept");
  EXPECT_EQ(entriesIn(folder), 1);
}

TEST(FileBlockReader, ReadsAtAnyOffsetAndReportsWhatItCannotRead) {
  TempDir folder;
  folder.write("bytes", "0123456789");
  FileBlockReader file(folder.file("bytes"));
  ASSERT_EQ(file.status(), FileRead::Status::Ok);
  EXPECT_EQ(file.size(), 10u);
  std::uint8_t four[4];
  ASSERT_TRUE(file.readAt(6, four));
  EXPECT_EQ(std::string(four, four + 4), "6789");
  EXPECT_FALSE(file.readAt(8, four)) << "the file ends first";
  EXPECT_NE(file.reason(), "");

  EXPECT_EQ(FileBlockReader(folder.file("none")).status(), FileRead::Status::Missing);
  const FileBlockReader aFolder(folder.path().string());
  EXPECT_EQ(aFolder.status(), FileRead::Status::Failed);
  EXPECT_NE(aFolder.reason(), "");
}

}  // namespace
}  // namespace hl::test
