/*
 * Builds error texts in two forms, the bare message and the one with its place in front, and turns
 * system error numbers into messages.
 */
#include "model/Error.h"

#include <cerrno>
#include <cstring>

namespace chargen {

namespace {

std::string Located(const std::string& message, const std::string& file, int line) {
  std::string where = file;
  if (line > 0) where += ":" + std::to_string(line);
  return where.empty() ? message : where + ": " + message;
}

}  // namespace

// The located text goes to what(), while message_ keeps the bare one.
Error::Error(const std::string& message, const std::string& file, int line)
    : std::runtime_error(Located(message, file, line)),
      message_(message),
      file_(file),
      line_(line) {}

Error Error::FromErrno(int error_number, const std::string& file) {
  return Error(MessageForErrno(error_number), file);
}

std::string MessageForErrno(int error_number) {
  // Numbers that call for the same message share a case.
  switch (error_number) {
    case ENOENT:
      return io_message::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return io_message::kInvalidFilename;
    case ELOOP:
      return io_message::kLinkLoop;
    case EISDIR:
      return io_message::kIsAFolder;
    case EMFILE:
    case ENFILE:
      return io_message::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return io_message::kAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return io_message::kDiskFull;
    default:
      // The text is copied into the returned string, so a later strerror call cannot change it.
      return std::strerror(error_number);
  }
}

}  // namespace chargen
