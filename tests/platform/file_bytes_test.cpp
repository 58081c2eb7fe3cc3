// Whole-file replacement, bounded reads and reads at an offset, on real
// files; what is not a regular file is refused before it is read.
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace hl::test {
namespace {

// Counts every entry in the folder, files and subfolders alike, so a test can tell whether a
// temporary written beside the target was left behind; the loop variable is unused because only
// the number matters.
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
    // The span covers the three letters only, not the terminating zero of the literal.
    writer.append(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("new"), 3));
  }  // no commit
  // The writer went out of scope without commit, so the file still reads "old" and the single
  // entry shows that its bytes went nowhere else in the folder.
  EXPECT_EQ(folder.read("file"), "old");
  EXPECT_EQ(entriesIn(folder), 1);
  // An empty returned string means the replacement succeeded; any other text is the reason it
  // failed, as the next test expects.
  EXPECT_EQ(replaceFileContent(folder.file("file"), std::string("new")), "");
  EXPECT_EQ(folder.read("file"), "new");
  EXPECT_EQ(entriesIn(folder), 1);
}

TEST(ReplacingFileWriter, AFailedRenameKeepsWhatWasThere) {
  TempDir folder;
  // Writing "taken/inside" makes "taken" a folder, so replacing "taken" with a file has to fail;
  // afterwards the folder's content is intact and the count of 1 is just that folder.
  folder.write("taken/inside", "kept");  // a folder cannot be replaced by a file
  EXPECT_NE(replaceFileContent(folder.file("taken"), std::string("new")), "");
  EXPECT_EQ(folder.read("taken/inside"), "kept");
  EXPECT_EQ(entriesIn(folder), 1);
}

// A reserved stretch filled in later; a write reaching past what was appended
// is a failure that leaves no file.
TEST(ReplacingFileWriter, FillsInWhatItReservedButWritesNothingPastTheEnd) {
  // Wraps a C string as bytes without its terminating zero, so "head....tail" is 12 bytes.
  const auto bytes = [](const char* text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text));
  };
  TempDir folder;
  ReplacingFileWriter filled(folder.file("filled"));
  EXPECT_TRUE(filled.append(bytes("head....tail")));
  // Offsets 4 to 7 are the four dots inside the 12 bytes already appended, so the committed file
  // reads "headINDXtail".
  EXPECT_TRUE(filled.writeAt(4, bytes("INDX")));
  EXPECT_TRUE(filled.commit());
  EXPECT_EQ(folder.read("filled"), "headINDXtail");

  folder.write("kept", "old");
  ReplacingFileWriter past(folder.file("kept"));
  EXPECT_TRUE(past.append(bytes("abc")));
  // Only 3 bytes were appended, and 2 bytes at offset 2 would end at offset 4, one past them; the
  // write fails and error() is set.
  EXPECT_FALSE(past.writeAt(2, bytes("xy")));
  EXPECT_NE(past.error(), "");
  // After a failed write, commit fails too and "kept" keeps "old"; the two entries are "filled"
  // and "kept", so no temporary remains.
  EXPECT_FALSE(past.commit());
  EXPECT_EQ(folder.read("kept"), "old");
  EXPECT_EQ(entriesIn(folder), 2);
}

TEST(FileBlockReader, ReadsAtAnyOffsetAndReportsWhatItCannotRead) {
  TempDir folder;
  folder.write("bytes", "0123456789");
  FileBlockReader file(folder.file("bytes"));
  ASSERT_EQ(file.status(), FileRead::Status::Ok);
  EXPECT_EQ(file.size(), 10u);
  std::uint8_t four[4];
  // Offset 6 plus 4 bytes ends exactly at the file's size of 10, so the read succeeds with "6789".
  ASSERT_TRUE(file.readAt(6, four));
  EXPECT_EQ(std::string(four, four + 4), "6789");
  // At offset 8 only 2 of the 4 bytes exist; the whole read fails with a reason rather than
  // returning fewer bytes.
  EXPECT_FALSE(file.readAt(8, four)) << "the file ends first";
  EXPECT_NE(file.reason(), "");

  // A path that does not exist is reported as Missing, which is kept apart from Failed, the status
  // a folder gives below.
  EXPECT_EQ(FileBlockReader(folder.file("none")).status(), FileRead::Status::Missing);
  const FileBlockReader aFolder(folder.path().string());
  EXPECT_EQ(aFolder.status(), FileRead::Status::Failed);
  EXPECT_NE(aFolder.reason(), "");
}

// Copies the bytes into a string so mismatches print as readable text.
std::string textOf(const FileRead& read) { return std::string(read.bytes.begin(), read.bytes.end()); }

// Each row's read runs when the table is built, all on the same 10-byte file. readFileBytes with a
// limit refuses a larger file outright (limit 9 gives TooLarge and no bytes), while readFileStart
// takes at most the first n bytes and sets cut() when bytes were left unread (4 of 10). A limit
// equal to or above 10 cuts nothing, and 0 reads nothing yet counts as cut.
TEST(FileReads, TakeNoMoreThanTheCallerAllows) {
  TempDir folder;
  folder.write("ten", "0123456789");
  const std::string ten = folder.file("ten");
  const struct {
    FileRead read;
    FileRead::Status status;
    std::string bytes;
    bool cut;
  } cases[] = {
      {readFileBytes(ten), FileRead::Status::Ok, "0123456789", false},
      {readFileBytes(ten, 10), FileRead::Status::Ok, "0123456789", false},
      {readFileBytes(ten, 9), FileRead::Status::TooLarge, "", false},  // refused, nothing read
      {readFileStart(ten, 4), FileRead::Status::Ok, "0123", true},
      {readFileStart(ten, 10), FileRead::Status::Ok, "0123456789", false},
      {readFileStart(ten, 99), FileRead::Status::Ok, "0123456789", false},
      {readFileStart(ten, 0), FileRead::Status::Ok, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(c.read.status, c.status);
    EXPECT_EQ(textOf(c.read), c.bytes);
    EXPECT_EQ(c.read.cut(), c.cut);
    // Every row reports the file's full size of 10, however much was read.
    EXPECT_EQ(c.read.size, 10u);
  }
  // A TooLarge refusal also carries a reason text.
  EXPECT_NE(readFileBytes(ten, 9).reason, "");
  EXPECT_EQ(readFileBytes(folder.file("none")).status, FileRead::Status::Missing);
}

// A file that is not a regular file: opening a named pipe waits for a
// writer, and reading a device like /dev/zero never ends.
struct NotAFile {
  // reasonWords is a piece of text the refusal must contain, naming the kind of entry found.
  std::string name, reasonWords;
};

class NonRegularFiles : public ::testing::Test {
 protected:
  // ASSERT inside SetUp stops the test if the named pipe cannot be made; mode 0600 gives the owner
  // read and write.
  void SetUp() override {
    ASSERT_EQ(::mkfifo(folder.file("pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.file("zero.xls"));
    // Symbolic links are followed: "to-pipe.Dat" must be refused as a named pipe, the kind of its
    // target, and "zero.xls" as a device.
    std::filesystem::create_symlink(folder.file("pipe.txt"), folder.file("to-pipe.Dat"));
    std::filesystem::create_directory(folder.file("folder.Dat"));
  }
  TempDir folder;
  const std::vector<NotAFile> cases{
      {"pipe.txt", "named pipe"},
      {"zero.xls", "device"},
      {"to-pipe.Dat", "named pipe"},
      {"folder.Dat", "directory"},
  };
};

TEST_F(NonRegularFiles, EveryReadRefusesThemWithTheirKind) {
  for (const NotAFile& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    // Each of the three reads runs as the list is built, and each must fail with the kind named
    // and no bytes.
    for (const FileRead& read : {readFileBytes(path), readFileBytes(path, 100), readFileStart(path, 100)}) {
      EXPECT_EQ(read.status, FileRead::Status::Failed);
      EXPECT_NE(read.reason.find(c.reasonWords), std::string::npos) << read.reason;
      EXPECT_TRUE(read.bytes.empty());
    }
    FileBlockReader blocks(path);
    EXPECT_EQ(blocks.status(), FileRead::Status::Failed);
    EXPECT_NE(blocks.reason().find(c.reasonWords), std::string::npos) << blocks.reason();
    std::uint8_t one[1];
    // The block reader refused the entry when it was built, so even a one-byte read at offset 0
    // fails.
    EXPECT_FALSE(blocks.readAt(0, one));
  }
}

// Even with a writer that sends bytes and then goes away, a pipe is refused
// rather than read: what it held is not a file the user can choose again.
TEST_F(NonRegularFiles, APipeWithAWriterIsNotReadEither) {
  // Opening read-write and non-blocking returns at once on Linux without waiting for a reader, and
  // holds a writer end open so the 4 bytes stay buffered in the pipe.
  const int writer = ::open(folder.file("pipe.txt").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "1\n2\n", 4), 4);
  // The writer end closes after 200 ms, so a read of the pipe would get the 4 bytes and then end
  // of file rather than wait forever; the test still expects Failed and no bytes.
  std::thread closer([writer] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(writer);
  });
  const FileRead read = readFileStart(folder.file("pipe.txt"), 100);
  // A std::thread must be joined before it is destroyed, or std::terminate is called.
  closer.join();
  EXPECT_EQ(read.status, FileRead::Status::Failed);
  EXPECT_TRUE(read.bytes.empty());
}

// ByteSpanSource serves reads from memory with the same readAt, size and reason calls as the file
// reader.
TEST(ByteSpanSource, ReadsInsideItsBytesOnly) {
  const std::uint8_t bytes[] = {1, 2, 3, 4};
  ByteSpanSource source(bytes);
  std::uint8_t two[2];
  EXPECT_EQ(source.size(), 4u);
  // Offset 2 takes the last two values, 3 and 4; offset 3 would need a fifth byte and fails.
  ASSERT_TRUE(source.readAt(2, two));
  EXPECT_EQ(two[0], 3);
  EXPECT_FALSE(source.readAt(3, two));
  // The largest 64-bit offset plus a length of 2 wraps to 1 in unsigned arithmetic, and the read
  // must still be refused.
  EXPECT_FALSE(source.readAt(~std::uint64_t{0}, two)) << "an offset far past the end does not wrap";
  EXPECT_NE(source.reason(), "");
}

}  // namespace
}  // namespace hl::test
