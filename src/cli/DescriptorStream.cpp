/*
 * Connects the standard streams to POSIX descriptors while keeping the system's error number. On
 * output, text gathers in a fixed buffer that Drain alone writes out; the first failure stays in
 * error_, where StreamFailure finds it through the stream's buffer. On input, FileInput owns a
 * private buffer that owns the descriptor and reads it block by block.
 */
#include "cli/DescriptorStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "model/Error.h"
#include "sheet/ReplacingFile.h"

namespace chargen {

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
  // Writes what is left but cannot report a failure, so a caller that needs to know flushes first.
  // The descriptor stays open.
  Drain();
}

bool DescriptorBuffer::Drain() {
  const char* at = pbase();
  const char* end = pptr();
  // write may take only part of the text, so the loop goes on from where it stopped. An
  // interrupted call is simply repeated.
  while (error_ == 0 && at < end) {
    const ssize_t wrote = ::write(fd_, at, static_cast<std::size_t>(end - at));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A write of zero bytes sets no errno, so it is recorded as a full disk; otherwise the loop
      // could spin without progress.
      error_ = wrote < 0 ? errno : ENOSPC;
      break;
    }
    at += wrote;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // An eof argument asks only for a flush, and the answer must be something other than eof to mean
  // success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* text, std::streamsize size) {
  if (error_ != 0) return 0;
  std::streamsize done = 0;
  while (done < size) {
    if (pptr() == epptr() && !Drain()) break;
    // Each round fills the room left: 100000 bytes into an empty buffer go as 65536, then after a
    // Drain as 34464, which stay buffered.
    const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), size - done);
    traits_type::copy(pptr(), text + done, static_cast<std::size_t>(room));
    pbump(static_cast<int>(room));
    done += room;
  }
  return done;
}

int DescriptorBuffer::sync() {
  return Drain() ? 0 : -1;
}

// Owns the descriptor and closes it, so copying is deleted: a copy would close it twice.
class FileInput::Buffer : public std::streambuf {
 public:
  Buffer(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~Buffer() override { ::close(fd_); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
      const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw Error::FromErrno(errno, name_);
      if (got == 0) return traits_type::eof();
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
  }

 private:
  int fd_;
  std::string name_;
  std::array<char, 1 << 16> buffer_;
};

namespace {

int OpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Error::FromErrno(errno, path);
  struct stat info {};
  // Opening a folder for reading succeeds on POSIX systems, so it is refused here rather than at
  // the first read.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    throw Error::FromErrno(EISDIR, path);
  }
  return fd;
}

}  // namespace

FileInput::FileInput(const std::string& path)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>(OpenForReading(path), path)) {
  // The base is built before buffer_ exists, so it starts with a null buffer and badbit set; rdbuf
  // attaches the real one and clears that state.
  rdbuf(buffer_.get());
}

// Defined here because the unique_ptr needs the complete Buffer type to delete it.
FileInput::~FileInput() = default;

std::string StreamFailure(const std::ostream& stream) {
  if (const auto* buffer = dynamic_cast<const DescriptorBuffer*>(stream.rdbuf());
      buffer && buffer->Error() != 0) {
    return WriteFailureMessage(buffer->Error());
  }
  return io_message::kDiskFull;
}

}  // namespace chargen
