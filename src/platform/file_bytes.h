#pragma once
// Reads of regular files, whole, from their start or a block at a time,
// and whole-file writes in byte mode, with the system's reason on failure.
// Reads take regular files only: a pipe, a device or a link to one is
// refused before it is opened for reading, so no read waits for a writer,
// runs without end or wakes a device.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace hl {

inline constexpr std::uint64_t kAnyFileSize = std::numeric_limits<std::uint64_t>::max();

struct FileRead {
  // TooLarge: the file is longer than the caller takes; nothing was read.
  enum class Status { Ok, Missing, Failed, TooLarge };
  Status status = Status::Ok;
  std::vector<std::uint8_t> bytes;
  std::string reason;      // why, when not Ok: the system's text or what the path is instead of a file
  std::uint64_t size = 0;  // the file's size when it was opened, also when TooLarge
  // Read, and more bytes followed those read (readFileStart only).
  bool cut() const { return status == Status::Ok && size > bytes.size(); }
};

// The whole of a regular file; one longer than maxBytes is refused with
// TooLarge before a byte of it is read.
FileRead readFileBytes(const std::string& path, std::uint64_t maxBytes = kAnyFileSize);

// The first maxBytes of a regular file, or all of a shorter one; cut()
// tells whether more followed.
FileRead readFileStart(const std::string& path, std::uint64_t maxBytes);

// Bytes fetched by offset, so that a large input is read a block at a time
// instead of held whole.
class ByteSource {
 public:
  virtual std::uint64_t size() const = 0;
  // Fills into from offset; false when the bytes cannot be had, which
  // reason() then explains.
  virtual bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
  virtual const std::string& reason() const = 0;

 protected:
  ~ByteSource() = default;
};

// Bytes already in memory as a ByteSource (tests, fuzzing); they must
// outlive it.
class ByteSpanSource final : public ByteSource {
 public:
  explicit ByteSpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) override;
  const std::string& reason() const override { return reason_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::string reason_;
};

// A regular file opened for reads at any offset, for files read a block at
// a time instead of whole. status() is Ok when it opened; Failed also for a
// path that is not a regular file (a folder, a pipe, a device).
class FileBlockReader final : public ByteSource {
 public:
  explicit FileBlockReader(const std::string& path);
  ~FileBlockReader();
  FileBlockReader(const FileBlockReader&) = delete;
  FileBlockReader& operator=(const FileBlockReader&) = delete;

  FileRead::Status status() const { return status_; }
  const std::string& reason() const override { return reason_; }  // why, when not Ok
  std::uint64_t size() const override { return size_; }           // as it was when opened
  // Fills into from offset; false, with the reason, when a read fails or the
  // file ends first (it shrank since it was opened).
  bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) override;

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
  // All three do nothing after a failure and return ok().
  bool append(std::span<const std::uint8_t> bytes);
  // Overwrites bytes already appended at offset (an index reserved before
  // the data it describes); a write past the end is refused as a failure.
  bool writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
  bool commit();

 private:
  void fail();
  void discard();

  std::string path_, tempPath_;
  int fd_ = -1;
  std::uint64_t written_ = 0;  // bytes appended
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
