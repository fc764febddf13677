/*
 * Opens a path first and then checks the open descriptor, not the path again, so the type and size
 * reported belong to the very file the caller will read.
 */
#include "sheet/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/Error.h"

namespace chargen {

int OpenPlainFile(const std::filesystem::path& path, const std::string& shown,
                  const std::string& kind, const std::string& read_as, off_t& size) {
  // Not blocking: opening a pipe that no one writes would wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw Error::FromErrno(errno, shown);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Kept before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    throw Error::FromErrno(error, shown);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw Error(S_ISDIR(info.st_mode)
                    ? "A folder, not " + kind
                    : "Not a plain file: a pipe, a device or a socket is never read as " + read_as,
                shown);
  }
  // The size as of fstat, which a file still being written can outgrow; a throw leaves the
  // caller's value untouched.
  size = info.st_size;
  return fd;
}

}  // namespace chargen
