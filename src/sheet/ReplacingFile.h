#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace chargen {

// A file written whole or not at all. The text goes to a new file beside the
// target, which Commit() moves over the target; until then an earlier file of
// that name stays as it was, and one never committed is removed. A target that
// is no regular file (a device, a pipe) cannot be replaced and is written in
// place. Through a link, the file it points to is replaced. Every failure is an
// IoError naming the target.
class ReplacingFile {
 public:
  explicit ReplacingFile(const std::filesystem::path& path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  void Write(std::string_view text);
  void Commit();

 private:
  void Flush();
  [[noreturn]] void Fail(int error_number);

  std::string shown_;  // the target's file name, for messages
  std::filesystem::path target_;
  std::string temporary_;  // empty when writing in place
  int fd_ = -1;
  std::string buffer_;
};

// Writes content to path as one ReplacingFile.
void WriteFileWhole(const std::filesystem::path& path, std::string_view content);

}  // namespace chargen
