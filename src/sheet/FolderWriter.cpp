#include "sheet/FolderWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "model/Error.h"
#include "sheet/NewFiles.h"

namespace chargen {

FolderWriter::FolderWriter(const std::filesystem::path& folder) : shown_(folder.string()) {
  folder_fd_ = OpenFolder(shown_);
  if (folder_fd_ < 0) throw Error::FromErrno(-folder_fd_, shown_);
}

FolderWriter::~FolderWriter() {
  ::close(folder_fd_);
}

namespace {

// Gives the new file the name unless a file has it already: returns 0,
// EEXIST, or another error number.
int Claim(int folder_fd, const std::string& from, const std::string& name) {
  if (::renameat2(folder_fd, from.c_str(), folder_fd, name.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot rename without replacing can still link so.
  if (::linkat(folder_fd, from.c_str(), folder_fd, name.c_str(), 0) != 0) return errno;
  ::unlinkat(folder_fd, from.c_str(), 0);
  return 0;
}

}  // namespace

std::string FolderWriter::Write(const std::string& stem, const std::string& extension,
                                std::string_view content) {
  const std::string first_name = FittedFileName(stem, extension);
  // Unnamed until written whole, where the file system allows: then nothing,
  // not even SIGKILL, leaves a half-written file in the folder.
  std::string temporary;
  int fd = CreateUnnamedFile(folder_fd_);
  const bool unnamed = fd >= 0;
  if (fd < 0 && NoUnnamedFiles(-fd)) fd = CreateNewFile(folder_fd_, temporary);
  if (fd < 0) throw Error::FromErrno(-fd, first_name);
  const int slot = unnamed ? -1 : RememberNewFile(folder_fd_, temporary);
  auto fail = [&](int error_number, const std::string& name) {
    if (unnamed) ::close(fd);
    if (!unnamed) ::unlinkat(folder_fd_, temporary.c_str(), 0);
    ForgetNewFile(slot);
    throw Error(NewFileFailure(error_number), name);
  };
  // No sync per file: a new name replaces nothing, and Finish syncs them all.
  int error_number = ::fchmod(fd, NewFileMode()) == 0 ? WriteAll(fd, content) : errno;
  if (!unnamed && ::close(fd) != 0 && error_number == 0) error_number = errno;
  if (error_number != 0) fail(error_number, first_name);

  std::uint64_t& next = next_.try_emplace(stem + '/' + extension, 1).first->second;
  for (;; ++next) {
    const std::string name =
        next == 1 ? first_name : FittedFileName(stem, "." + std::to_string(next) + extension);
    error_number =
        unnamed ? LinkUnnamedFile(fd, folder_fd_, name) : Claim(folder_fd_, temporary, name);
    if (error_number == EEXIST) continue;
    if (error_number != 0) fail(error_number, name);
    if (unnamed && ::close(fd) != 0) throw Error::FromErrno(errno, name);
    ForgetNewFile(slot);
    ++next;
    return name;
  }
}

void FolderWriter::Finish() {
  if (::syncfs(folder_fd_) != 0) throw Error::FromErrno(errno, shown_);
}

std::string FittedFileName(const std::string& stem, const std::string& suffix) {
  if (stem.size() + suffix.size() <= kLongestFileName) return stem + suffix;
  std::size_t keep = suffix.size() < kLongestFileName ? kLongestFileName - suffix.size() : 0;
  // Never end inside a UTF-8 sequence: back off its continuation bytes and its lead.
  if (keep < stem.size() && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) {
    while (keep > 0 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) --keep;
  }
  return stem.substr(0, keep) + suffix;
}

}  // namespace chargen
