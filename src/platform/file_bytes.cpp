#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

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

}  // namespace

void setFileReplacedObserver(FileReplacedObserver observer) { replacedObserver = observer; }

FileRead readFileBytes(const std::string& path) {
  FileRead read;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    read.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    read.reason = std::strerror(errno);
    return read;
  }
  // Room for the whole file at once: no regrowth, so no second copy.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      read.status = FileRead::Status::Failed;
      read.reason = std::strerror(errno);
      read.bytes.clear();
      break;
    }
    if (n == 0) break;
    read.bytes.insert(read.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return read;
}

FileBlockReader::FileBlockReader(const std::string& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    status_ = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    reason_ = std::strerror(errno);
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    const int error = errno;
    status_ = FileRead::Status::Failed;
    reason_ = std::strerror(S_ISDIR(info.st_mode) ? EISDIR : (S_ISREG(info.st_mode) ? error : EINVAL));
    return;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

FileBlockReader::~FileBlockReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileBlockReader::readAt(std::uint64_t offset, std::span<std::uint8_t> into) {
  if (status_ != FileRead::Status::Ok) return false;
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t n = ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason_ = n < 0 ? std::strerror(errno) : "the file ended early: it changed while it was read";
      return false;
    }
    done += std::size_t(n);
  }
  return true;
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
