#pragma once

#include <stdexcept>
#include <string>

namespace chargen {

// The user-facing texts of a failed read or write.
namespace io_message {
inline const std::string kFileNotFound = "File not found";
inline const std::string kInvalidFilename = "Invalid filename";
inline const std::string kTooManyOpenFiles = "Too many open files";
inline const std::string kAccessDenied = "File access denied";
inline const std::string kIsAFolder = "Is a folder, not a file";
inline const std::string kFolderNotFound = "Folder not found";
inline const std::string kLinkLoop = "Symbolic links that loop";
inline const std::string kEndOfFile = "Read beyond end of file";
inline const std::string kDiskFull = "Disk full";
inline const std::string kInvalidNumber = "Invalid numeric input";
inline const std::string kNotPlainFile =
    "Not a plain file: a pipe, a device or a socket is never read as data";
inline const std::string kTooLarge = "Larger than 16 MB, which no data file needs";
inline const std::string kUtf16 =
    "UTF-16 text, which data files are not: save it as UTF-8 (or Latin-1)";
}  // namespace io_message

// Whatever the user is told when a command (a creation, an advancement, a
// read, a save) cannot be carried out: the message, and the file and line
// where it happened when they are known. what() is "file:line: message",
// or the message alone when no file is known.
//
// A reader that must report a failure and go on, where throwing would make it
// slow, returns an Error instead of throwing it.
class Error : public std::runtime_error {
 public:
  // line 0: the failure belongs to the file as a whole, or no file is known.
  explicit Error(const std::string& message, const std::string& file = {}, int line = 0);

  // The message for an operating-system error number, about file.
  static Error FromErrno(int error_number, const std::string& file);

  const std::string& Message() const { return message_; }
  const std::string& File() const { return file_; }
  int Line() const { return line_; }

 private:
  std::string message_;
  std::string file_;
  int line_;
};

// "File not found", "Disk full", ... or "I/O error N" for an error number.
std::string MessageForErrno(int error_number);

}  // namespace chargen
