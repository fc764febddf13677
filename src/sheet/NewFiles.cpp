/*
 * Creates the files that writers fill before giving them their final name, and removes the named
 * ones if a signal ends the process first. A caller tries CreateUnnamedFile, and falls back to
 * CreateNewFile when NoUnnamedFiles accepts the error. A file with a name then goes through
 * RememberNewFile into a fixed table, which the signal handler walks, until ForgetNewFile frees
 * its slot. Errors come back as numbers, negated where a descriptor is the normal result.
 */
#include "sheet/NewFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "model/Error.h"
#include "sheet/ReplacingFile.h"

namespace chargen {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    // Without this a write that takes nothing would loop for ever; it is reported as a full disk.
    if (wrote == 0) return ENOSPC;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

mode_t NewFileMode() {
  static const mode_t mode = [] {
    // The umask can be read only by setting it, so it is zero for a moment across the process.
    // That happens on the first call alone, and later changes to the umask go unseen. A mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

namespace {

struct NewFileSlot {
  volatile std::sig_atomic_t used;
  int folder_fd;
  // Fixed storage, so the handler touches no heap; names from NewFileName take 17 bytes and the
  // NUL.
  char name[32];
};
NewFileSlot g_new_files[8];

extern "C" void RemoveNewFilesAndDie(int signal_number) {
  for (NewFileSlot& slot : g_new_files) {
    // The name is resolved against folder_fd, which must therefore stay open until ForgetNewFile.
    if (slot.used) ::unlinkat(slot.folder_fd, slot.name, 0);
  }
  // With the default action back, the process dies of the same signal, and its parent sees that in
  // the exit status.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Short, so that a target name of any legal length leaves room for it.
std::string NewFileName() {
  static std::uint64_t state = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<std::uint64_t>(::getpid()) << 32) ^
           static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 20);
  }();
  state += 0x9E3779B97F4A7C15ULL;  // splitmix64
  std::uint64_t mixed = state;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
  mixed ^= mixed >> 31;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".chargen.";
  // Eight base-36 digits, lowest first. A clash is still possible, so callers create or link
  // exclusively and try again.
  for (int i = 0; i < 8; ++i, mixed /= 36) name += kLetters[mixed % 36];
  return name;
}

}  // namespace

int RememberNewFile(int folder_fd, const std::string& name) {
  for (int i = 0; i < static_cast<int>(std::size(g_new_files)); ++i) {
    NewFileSlot& slot = g_new_files[i];
    if (slot.used) continue;
    slot.folder_fd = folder_fd;
    std::snprintf(slot.name, sizeof slot.name, "%s", name.c_str());
    // Set after the other fields, since the handler reads them wherever this is nonzero.
    slot.used = 1;
    return i;
  }
  return -1;  // more files at once than a signal can clean up; none are made so
}

void ForgetNewFile(int slot) {
  // A slot of -1 is accepted, so callers need not check whether the file was remembered.
  if (slot >= 0) g_new_files[slot].used = 0;
}

int CreateUnnamedFile(int folder_fd) {
  // O_EXCL must stay out: with O_TMPFILE it would forbid linking the file to a name later.
  const int fd = ::openat(folder_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  return fd >= 0 ? fd : -errno;
}

bool NoUnnamedFiles(int error_number) {
  // EISDIR comes from kernels that don't know O_TMPFILE and see only a directory opened for
  // writing.
  return error_number == EOPNOTSUPP || error_number == EISDIR || error_number == EINVAL;
}

int LinkUnnamedFile(int fd, int folder_fd, const std::string& name) {
  if (::linkat(fd, "", folder_fd, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  // Linking a descriptor itself needs a privilege; its /proc name does not.
  if (errno != ENOENT && errno != EPERM) return errno;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
  // The /proc entry is a symbolic link, so without AT_SYMLINK_FOLLOW the link itself would be the
  // source, not the open file.
  return ::linkat(AT_FDCWD, path, folder_fd, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

int NameUnnamedFile(int fd, int folder_fd, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = NewFileName();
    const int error_number = LinkUnnamedFile(fd, folder_fd, name);
    if (error_number != EEXIST) return error_number;
  }
  return EEXIST;
}

int CreateNewFile(int folder_fd, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = NewFileName();
    const int fd = ::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    // Only a taken name is worth another try; any other error would just recur.
    if (errno != EEXIST) return -errno;
  }
  return -EEXIST;
}

int OpenFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return fd >= 0 ? fd : -errno;
}

// The file is in place either way, so a failed sync (a folder opened by path
// only cannot be synced) is no failure of the write.
void SyncFolder(int folder_fd) {
  [[maybe_unused]] const int ignored = ::fsync(folder_fd);
}

std::string NewFileFailure(int error_number) {
  return error_number == EPIPE ? WriteFailureMessage(error_number) : MessageForErrno(error_number);
}

void RemoveNewFilesOnSignals() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction current {};
    // A signal already ignored stays ignored, as SIGHUP is under nohup.
    if (::sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
      continue;
    struct sigaction action {};
    action.sa_handler = RemoveNewFilesAndDie;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, nullptr);
  }
}

std::string WriteFailureMessage(int error_number) {
  return MessageForErrno(error_number);
}

}  // namespace chargen
