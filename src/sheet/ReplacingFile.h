#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace chargen {

struct ResolvedTarget;

// A file written whole or not at all. The text goes to a new file beside the
// target, which Commit() moves over the target; until then an earlier file of
// that name stays as it was, and one never committed is removed. The new file
// takes the mode (and, where the writer may set it, the owner) of the file it
// replaces, and the folder is synced after the move.
//
// Some targets are written in place, never replaced: one that is no regular
// file (a device, a pipe), anything under /dev or /proc (/dev/stdout writes to
// the standard output as it was handed over, appending where it appends), a
// link that leads nowhere, and an existing file whose folder the writer may not
// write (the file then holds a mix of old and new bytes if the write fails).
// A link that another user owns in a sticky, world-writable folder is not
// followed, as the kernel's protected-links rule would not. Every failure is an
// Error naming the target.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::filesystem::path& path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  void Write(std::string_view text);
  void Commit();

  // Whether the target is written in place rather than replaced.
  bool InPlace() const { return temporary_.empty() && !unnamed_; }

 private:
  void Replace(const struct ResolvedTarget& target);
  void OpenInPlace(const std::string& path, bool create);
  void Flush();
  [[noreturn]] void Fail(int error_number);

  std::string shown_;      // the target's file name, for messages
  int folder_fd_ = -1;     // the target's folder, when replacing
  std::string name_;       // the target's name in that folder
  std::string temporary_;  // the new file's name in that folder; empty in place or unnamed
  bool unnamed_ = false;   // the new file has no name until it is written whole
  int slot_ = -1;          // where a signal finds the new file to remove it
  int fd_ = -1;
  bool truncate_ = false;  // in place: cut a regular file to what was written
  std::uint64_t written_ = 0;
  std::string buffer_;
};

// Writes content to path as one ReplacingFile.
void WriteFileWhole(const std::filesystem::path& path, std::string_view content);

// Removes, on SIGINT, SIGTERM, SIGHUP and SIGQUIT, every new file not yet
// moved into place, then dies of the signal as it would have. Signals the
// process was started ignoring stay ignored.
void RemoveNewFilesOnSignals();

// The message for a failed write to a stream or file: "Disk full" and the
// program's other texts, else the system's own words ("Broken pipe").
std::string WriteFailureMessage(int error_number);

}  // namespace chargen
