#pragma once
// Whole-file reads and writes in byte mode, with the system's reason on
// failure.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hl {

struct FileRead {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Ok;
  std::vector<std::uint8_t> bytes;
  std::string reason;  // the system's text when not Ok
};

FileRead readFileBytes(const std::string& path);

// A regular file opened for reads at any offset, for files read a block at
// a time instead of whole. status() is Ok when it opened; Failed also for a
// path that is not a regular file (a folder, a pipe).
class FileBlockReader {
 public:
  explicit FileBlockReader(const std::string& path);
  ~FileBlockReader();
  FileBlockReader(const FileBlockReader&) = delete;
  FileBlockReader& operator=(const FileBlockReader&) = delete;

  FileRead::Status status() const { return status_; }
  const std::string& reason() const { return reason_; }  // the system's text when not Ok
  std::uint64_t size() const { return size_; }            // as it was when opened
  // Fills into from offset; false, with the reason, when a read fails or the
  // file ends first (it shrank since it was opened).
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> into);

 private:
  int fd_ = -1;
  FileRead::Status status_ = FileRead::Status::Ok;
  std::uint64_t size_ = 0;
  std::string reason_;
};

// Builds a file beside its final path and renames it over that path on
// commit, so a failure never leaves a truncated file behind: the old file
// stays until the new one is complete. Without a commit the partial file is
// removed. Every failure keeps the system's reason in error().
class ReplacingFileWriter {
 public:
  explicit ReplacingFileWriter(std::string path);
  ~ReplacingFileWriter();
  ReplacingFileWriter(const ReplacingFileWriter&) = delete;
  ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Both do nothing after a failure and return ok().
  bool append(std::span<const std::uint8_t> bytes);
  bool commit();

 private:
  void fail();
  void discard();

  std::string path_, tempPath_;
  int fd_ = -1;
  bool committed_ = false;
  std::string error_;
};

// Writes bytes as the whole content of path through a ReplacingFileWriter;
// gives "" or the reason of the failure.
std::string replaceFileContent(const std::string& path, std::span<const std::uint8_t> bytes);
std::string replaceFileContent(const std::string& path, const std::string& text);

// Called with the path of every file a ReplacingFileWriter has just replaced,
// so that tests can count whole-file writes; nullptr for none.
using FileReplacedObserver = void (*)(const std::string& path);
void setFileReplacedObserver(FileReplacedObserver observer);

}  // namespace hl
