#pragma once

#include <array>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace chargen {

// A buffered stream buffer over a file descriptor (the standard output) that
// remembers why a write failed, so that a full disk or a closed pipe stops a
// command at once with the system's reason. After a failure every later write
// fails too.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  ~DescriptorBuffer() override;

  // The error number of the first failed write; 0 when none failed.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize size) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_;
};

// A file opened by name for reading, through a buffer that throws Error (the
// system's reason and the file's name) when a read fails, so that a source
// that cannot be read is told, never taken for its end. Opening throws Error
// for a file that cannot be opened, or a folder.
class FileInput : public std::istream {
 public:
  explicit FileInput(const std::string& path);
  ~FileInput() override;

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

// Why a write to the stream failed: the system's reason where the stream
// knows it ("Broken pipe"), else "Disk full".
std::string StreamFailure(const std::ostream& stream);

}  // namespace chargen
