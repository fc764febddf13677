#pragma once

#include <array>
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

// Why a write to the stream failed: the system's reason where the stream
// knows it ("Broken pipe"), else "Disk full".
std::string StreamFailure(const std::ostream& stream);

}  // namespace chargen
