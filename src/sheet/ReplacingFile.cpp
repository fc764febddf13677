#include "sheet/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "model/Error.h"
#include "sheet/NewFiles.h"

namespace chargen {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kMostLinks = 40;  // as the kernel follows at most

}  // namespace

enum class TargetKind {
  kNew,        // nothing there: a new file
  kRegular,    // an existing regular file: replaced
  kSpecial,    // a device, a pipe, a folder: in place
  kSystem,     // under /dev or /proc: in place
  kInherited,  // /dev/stdout and the like: the descriptor itself
  kDangling,   // a link to nothing: in place, created
};

// Where a path leads.
struct ResolvedTarget {
  TargetKind kind;
  std::string path;  // the last link followed
  int inherited_fd = -1;
  struct stat status {};
};

namespace {

std::string LexicallyAbsolute(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute(path);
  if (absolute.is_relative()) absolute = std::filesystem::current_path(error) / absolute;
  return absolute.lexically_normal().string();
}

bool Under(const std::string& path, const std::string& folder) {
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The descriptor a path names, or -1: /dev/stdout, /dev/fd/N, /proc/self/fd/N.
int DescriptorNamed(const std::string& absolute) {
  if (absolute == "/dev/stdin") return 0;
  if (absolute == "/dev/stdout") return 1;
  if (absolute == "/dev/stderr") return 2;
  for (const std::string& prefix :
       {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
        std::string("/proc/thread-self/fd/"), "/proc/" + std::to_string(::getpid()) + "/fd/"}) {
    if (absolute.rfind(prefix, 0) != 0) continue;
    const std::string number = absolute.substr(prefix.size());
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos)
      return -1;
    return std::stoi(number);
  }
  return -1;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The kernel's protected-links rule: in a sticky, world-writable folder a link
// is followed only by its owner, or when the folder's owner owns it too.
bool Protected(const std::string& link_path, const struct stat& link) {
  struct stat folder {};
  if (::stat(FolderOf(link_path).c_str(), &folder) != 0) return false;
  const bool sticky_and_open = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return sticky_and_open && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

// Follows the links of the path's last part. Throws Error.
ResolvedTarget Resolve(const std::string& given, const std::string& shown) {
  std::string path = given;
  for (int links = 0; links <= kMostLinks; ++links) {
    const std::string absolute = LexicallyAbsolute(path);
    if (Under(absolute, "/dev") || Under(absolute, "/proc")) {
      const int fd = DescriptorNamed(absolute);
      return {fd >= 0 ? TargetKind::kInherited : TargetKind::kSystem, path, fd};
    }
    ResolvedTarget target{TargetKind::kRegular, path};
    if (::lstat(path.c_str(), &target.status) != 0) {
      if (errno != ENOENT) throw Error::FromErrno(errno, shown);
      target.kind = links == 0 ? TargetKind::kNew : TargetKind::kDangling;
      return target;
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.kind = S_ISREG(target.status.st_mode) ? TargetKind::kRegular : TargetKind::kSpecial;
      return target;
    }
    if (Protected(path, target.status)) throw Error(io_message::kAccessDenied, shown);
    std::string leads_to(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), leads_to.data(), leads_to.size());
    if (length < 0) throw Error::FromErrno(errno, shown);
    leads_to.resize(static_cast<std::size_t>(length));
    path = (leads_to.empty() || leads_to[0] != '/')
               ? (std::filesystem::path(FolderOf(path)) / leads_to).string()
               : leads_to;
  }
  throw Error::FromErrno(ELOOP, shown);
}

}  // namespace

ReplacingFile::ReplacingFile(const std::filesystem::path& path) : shown_(path.string()) {
  if (path.empty()) throw Error(io_message::kInvalidFilename, shown_);
  const ResolvedTarget target = Resolve(path.string(), shown_);
  switch (target.kind) {
    case TargetKind::kInherited:
      fd_ = ::fcntl(target.inherited_fd, F_DUPFD_CLOEXEC, 3);
      if (fd_ < 0) throw Error::FromErrno(errno, shown_);
      return;
    case TargetKind::kSystem:
    case TargetKind::kSpecial:
      OpenInPlace(target.path, false);
      return;
    case TargetKind::kDangling:
      OpenInPlace(target.path, true);
      return;
    case TargetKind::kNew:
    case TargetKind::kRegular:
      break;
  }
  name_ = std::filesystem::path(target.path).filename().string();
  if (name_.empty() || name_ == "." || name_ == "..")
    throw Error(io_message::kInvalidFilename, shown_);
  folder_fd_ = OpenFolder(FolderOf(target.path));
  if (folder_fd_ == -ENOENT) throw Error(io_message::kFolderNotFound, shown_);
  if (folder_fd_ < 0) throw Error::FromErrno(-folder_fd_, shown_);
  try {
    Replace(target);
  } catch (...) {
    ::close(folder_fd_);  // no destructor runs for a constructor that throws
    throw;
  }
}

void ReplacingFile::Replace(const ResolvedTarget& target) {
  int created = CreateUnnamedFile(folder_fd_);
  unnamed_ = created >= 0;
  if (created < 0 && NoUnnamedFiles(-created)) created = CreateNewFile(folder_fd_, temporary_);
  if (created < 0) {
    temporary_.clear();
    const int error_number = -created;
    const bool folder_refused =
        error_number == EACCES || error_number == EPERM || error_number == EROFS;
    if (target.kind == TargetKind::kRegular && folder_refused) {
      // The folder is closed to new files but the file itself may be writable.
      OpenInPlace(target.path, false);
      return;
    }
    Fail(error_number);
  }
  fd_ = created;
  if (!unnamed_) slot_ = RememberNewFile(folder_fd_, temporary_);
  if (target.kind == TargetKind::kRegular) {
    // Keep who owns the file and who may read it. The owner is kept only where
    // the writer may give files away (root); the group where it belongs to it.
    if (::fchown(fd_, target.status.st_uid, target.status.st_gid) != 0) {
      [[maybe_unused]] const int ignored =
          ::fchown(fd_, static_cast<uid_t>(-1), target.status.st_gid);
    }
    if (::fchmod(fd_, target.status.st_mode & 07777) != 0) Fail(errno);
  } else if (::fchmod(fd_, NewFileMode()) != 0) {
    Fail(errno);
  }
  buffer_.reserve(kBufferSize);
}

void ReplacingFile::OpenInPlace(const std::string& path, bool create) {
  fd_ = create ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, NewFileMode())
               : ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  struct stat status {};
  truncate_ = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
}

ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlinkat(folder_fd_, temporary_.c_str(), 0);
  ForgetNewFile(slot_);
  if (folder_fd_ >= 0) ::close(folder_fd_);
}

void ReplacingFile::Fail(int error_number) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlinkat(folder_fd_, temporary_.c_str(), 0);
  temporary_.clear();
  ForgetNewFile(slot_);
  slot_ = -1;
  throw Error(NewFileFailure(error_number), shown_);
}

void ReplacingFile::Write(std::string_view text) {
  if (fd_ < 0) Fail(EBADF);
  if (buffer_.size() + text.size() > kBufferSize) Flush();
  if (text.size() >= kBufferSize) {
    if (const int error_number = WriteAll(fd_, text); error_number != 0) Fail(error_number);
    written_ += text.size();
    return;
  }
  buffer_.append(text);
}

void ReplacingFile::Flush() {
  if (const int error_number = WriteAll(fd_, buffer_); error_number != 0) Fail(error_number);
  written_ += buffer_.size();
  buffer_.clear();
}

void ReplacingFile::Commit() {
  if (fd_ < 0) Fail(EBADF);
  Flush();
  if (truncate_ && ::ftruncate(fd_, static_cast<off_t>(written_)) != 0) Fail(errno);
  if ((!InPlace() || truncate_) && ::fsync(fd_) != 0) Fail(errno);
  if (unnamed_) {
    // Named only now that it is whole, and at once moved over the target.
    if (const int error_number = NameUnnamedFile(fd_, folder_fd_, temporary_); error_number != 0)
      Fail(error_number);
    unnamed_ = false;
    slot_ = RememberNewFile(folder_fd_, temporary_);
  }
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) Fail(errno);
  if (temporary_.empty()) return;
  if (::renameat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str()) != 0) Fail(errno);
  temporary_.clear();
  ForgetNewFile(slot_);
  slot_ = -1;
  SyncFolder(folder_fd_);
}

void WriteFileWhole(const std::filesystem::path& path, std::string_view content) {
  ReplacingFile file(path);
  file.Write(content);
  file.Commit();
}

}  // namespace chargen
