#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hl {
namespace {

FileReplacedObserver replacedObserver = nullptr;

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename durable: without it a power cut may bring back the old name.
void syncFolderOf(const std::string& path) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What a path names instead of a regular file, as the reason of a refusal.
std::string notARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "Is a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Is a device, not a regular file";
  if (S_ISSOCK(mode)) return "Is a socket, not a regular file";
  return "Is not a regular file";
}

struct OpenedFile {
  int fd = -1;  // open when status is Ok
  FileRead::Status status = FileRead::Status::Ok;
  std::string reason;
  std::uint64_t size = 0;
};

OpenedFile failedOpen(int error) {
  return {-1, error == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed, std::strerror(error), 0};
}

// Opens path for reading only when it names a regular file (through any
// links). It is looked at before it is opened: opening a pipe waits for a
// writer and opening a device may act on the device. The open itself cannot
// wait either, and what was opened is looked at again in case the path
// changed in between.
OpenedFile openRegularFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return failedOpen(errno);
  if (!S_ISREG(info.st_mode)) return {-1, FileRead::Status::Failed, notARegularFile(info.st_mode), 0};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return failedOpen(errno);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = errno;
    ::close(fd);
    return S_ISREG(info.st_mode) ? failedOpen(error) : OpenedFile{-1, FileRead::Status::Failed, notARegularFile(info.st_mode), 0};
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return {fd, FileRead::Status::Ok, {}, static_cast<std::uint64_t>(info.st_size)};
}

// Reads into from offset until it is full or the file ends; gives the count
// read, or -1 with errno on a failed read.
ssize_t readFully(int fd, std::uint64_t offset, std::span<std::uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t n = ::pread(fd, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += std::size_t(n);
  }
  return static_cast<ssize_t>(done);
}

// The first count bytes of an open file into read; a file that has shrunk
// since it was opened gives what it still holds.
void readStart(int fd, std::uint64_t count, FileRead& read) {
  read.bytes.resize(static_cast<std::size_t>(count));
  const ssize_t done = readFully(fd, 0, read.bytes);
  if (done < 0) {
    read.status = FileRead::Status::Failed;
    read.reason = std::strerror(errno);
    read.bytes = {};
    return;
  }
  if (static_cast<std::uint64_t>(done) < count) {
    read.bytes.resize(static_cast<std::size_t>(done));
    read.size = read.bytes.size();
  }
}

}  // namespace

void setFileReplacedObserver(FileReplacedObserver observer) { replacedObserver = observer; }

FileRead readFileBytes(const std::string& path, std::uint64_t maxBytes) {
  OpenedFile file = openRegularFile(path);
  FileRead read{file.status, {}, std::move(file.reason), file.size};
  if (read.status != FileRead::Status::Ok) return read;
  if (file.size > maxBytes) {
    read.status = FileRead::Status::TooLarge;
    read.reason = "Is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    readStart(file.fd, file.size, read);
  }
  ::close(file.fd);
  return read;
}

FileRead readFileStart(const std::string& path, std::uint64_t maxBytes) {
  OpenedFile file = openRegularFile(path);
  FileRead read{file.status, {}, std::move(file.reason), file.size};
  if (read.status != FileRead::Status::Ok) return read;
  readStart(file.fd, std::min(file.size, maxBytes), read);
  ::close(file.fd);
  return read;
}

bool ByteSpanSource::readAt(std::uint64_t offset, std::span<std::uint8_t> into) {
  if (offset > bytes_.size() || into.size() > bytes_.size() - offset) {
    reason_ = "the bytes end first";
    return false;
  }
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
  return true;
}

FileBlockReader::FileBlockReader(const std::string& path) {
  OpenedFile file = openRegularFile(path);
  fd_ = file.fd;
  status_ = file.status;
  reason_ = std::move(file.reason);
  size_ = file.size;
}

FileBlockReader::~FileBlockReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileBlockReader::readAt(std::uint64_t offset, std::span<std::uint8_t> into) {
  if (status_ != FileRead::Status::Ok) return false;
  const ssize_t done = readFully(fd_, offset, into);
  if (done == static_cast<ssize_t>(into.size())) return true;
  reason_ = done < 0 ? std::strerror(errno) : "the file ended early: it changed while it was read";
  return false;
}

ReplacingFileWriter::ReplacingFileWriter(std::string path) : path_(std::move(path)) {
  tempPath_ = path_ + ".tmp" + std::to_string(::getpid());
  fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) fail();
}

ReplacingFileWriter::~ReplacingFileWriter() {
  if (!committed_) discard();
}

void ReplacingFileWriter::fail() {
  if (error_.empty()) error_ = std::strerror(errno);
  discard();
}

void ReplacingFileWriter::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  ::unlink(tempPath_.c_str());
}

bool ReplacingFileWriter::append(std::span<const std::uint8_t> bytes) {
  if (!ok()) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail();
      return false;
    }
    done += std::size_t(n);
    written_ += std::uint64_t(n);
  }
  return true;
}

bool ReplacingFileWriter::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  if (!ok()) return false;
  if (offset > written_ || bytes.size() > written_ - offset) {
    error_ = "write past the end of the file";
    discard();
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail();
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

bool ReplacingFileWriter::commit() {
  if (!ok()) return false;
  // The data reaches the disk before the rename makes it the file.
  if (::fsync(fd_) != 0 && errno != EINVAL) {
    fail();
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    fail();
    return false;
  }
  if (std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    fail();
    return false;
  }
  committed_ = true;
  syncFolderOf(path_);
  if (replacedObserver) replacedObserver(path_);
  return true;
}

std::string replaceFileContent(const std::string& path, std::span<const std::uint8_t> bytes) {
  ReplacingFileWriter writer(path);
  writer.append(bytes);
  writer.commit();
  return writer.error();
}

std::string replaceFileContent(const std::string& path, const std::string& text) {
  return replaceFileContent(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace hl
