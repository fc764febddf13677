#pragma once

#include <string>

#include "model/CommandError.h"

namespace chargen {

// The user-facing texts of a failed read or write.
namespace io_message {
inline const std::string kFileNotFound = "File not found";
inline const std::string kInvalidFilename = "Invalid filename";
inline const std::string kTooManyOpenFiles = "Too many open files";
inline const std::string kAccessDenied = "File access denied";
inline const std::string kEndOfFile = "Read beyond end of file";
inline const std::string kDiskFull = "Disk full";
inline const std::string kInvalidNumber = "Invalid numeric input";
inline const std::string kNotPlainFile = "Not a plain file: a pipe, a device or a socket is never read as data";
inline const std::string kTooLarge = "Larger than 16 MB, which no data file needs";
}  // namespace io_message

// A data file or a sheet could not be read or written. Carries, beside the
// user's message, the file and (for a read) the line where it happened.
class IoError : public CommandError {
 public:
  // line 0: the failure belongs to the file as a whole.
  IoError(const std::string& message, const std::string& file, int line = 0);

  // The message for an operating-system error number.
  static IoError FromErrno(int error_number, const std::string& file);

  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

// What an IoError would say, without the exception: for a reader that
// reports a failure and goes on, which an exception would make slow.
struct IoFailure {
  std::string Message;
  std::string File;
  int Line = 0;

  IoError Error() const { return IoError(Message, File, Line); }
};

// "File not found", "Disk full", ... or "I/O error N" for an error number.
std::string MessageForErrno(int error_number);

}  // namespace chargen
