#include "sheet/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "careers/IoError.h"

namespace chargen {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Writes text to fd; returns 0 or the error number.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return ENOSPC;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

}  // namespace

ReplacingFile::ReplacingFile(const std::filesystem::path& path) : shown_(path.filename().string()) {
  std::error_code error;
  target_ = std::filesystem::canonical(path, error);
  if (error) target_ = path;  // a new file
  if (!error && !std::filesystem::is_regular_file(target_, error)) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) throw IoError::FromErrno(errno, shown_);
    return;
  }
  temporary_ = (target_.has_parent_path() ? target_ : "." / target_).string() + ".XXXXXX";
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) throw IoError::FromErrno(errno, shown_);
  // mkstemp makes the file private; the target gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd_, 0666 & ~mask) != 0) Fail(errno);
  buffer_.reserve(kBufferSize);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacingFile::Fail(int error_number) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  throw IoError::FromErrno(error_number, shown_);
}

void ReplacingFile::Write(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferSize) Flush();
  if (text.size() >= kBufferSize) {
    if (const int error_number = WriteAll(fd_, text); error_number != 0) Fail(error_number);
    return;
  }
  buffer_.append(text);
}

void ReplacingFile::Flush() {
  if (const int error_number = WriteAll(fd_, buffer_); error_number != 0) Fail(error_number);
  buffer_.clear();
}

void ReplacingFile::Commit() {
  Flush();
  if (!temporary_.empty() && ::fsync(fd_) != 0) Fail(errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) Fail(errno);
  if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  temporary_.clear();
}

void WriteFileWhole(const std::filesystem::path& path, std::string_view content) {
  ReplacingFile file(path);
  file.Write(content);
  file.Commit();
}

}  // namespace chargen
