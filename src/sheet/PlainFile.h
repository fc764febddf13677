#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>

namespace chargen {

// Opens path for reading when it is a plain file, and returns its descriptor
// (the caller closes it) and, in size, its size. A folder, a pipe, a device
// or a socket is refused without waiting on it: "A folder, not <kind>" or
// "Not a plain file: a pipe, a device or a socket is never read as
// <read_as>". Every failure is an Error naming shown.
int OpenPlainFile(const std::filesystem::path& path, const std::string& shown,
                  const std::string& kind, const std::string& read_as, off_t& size);

}  // namespace chargen
