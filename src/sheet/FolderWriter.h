#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace chargen {

// Writes files into one folder, each under the first free name of its kind:
// "stem.ext", then "stem.2.ext", "stem.3.ext", ... A name is claimed at once
// with the file's whole content (a rename that never replaces), so runs
// writing one folder together never overwrite each other's files. The next
// number to try is remembered per stem, so N files of one stem cost N claims.
// Over-long stems are cut so that every name fits the file system. Every
// failure is an Error naming the file.
class FolderWriter {
 public:
  explicit FolderWriter(const std::filesystem::path& folder);
  ~FolderWriter();
  FolderWriter(const FolderWriter&) = delete;
  FolderWriter& operator=(const FolderWriter&) = delete;

  // Returns the name the content was written under.
  std::string Write(const std::string& stem, const std::string& extension,
                    std::string_view content);
  // Makes every file written and named so far lasting (one sync for them all).
  void Finish();

 private:
  std::string shown_;
  int folder_fd_ = -1;
  std::unordered_map<std::string, std::uint64_t> next_;  // stem + extension -> number to try
};

// The longest name a folder entry may have, in bytes.
inline constexpr std::size_t kLongestFileName = 255;

// stem + suffix, the stem cut (never inside a UTF-8 sequence) so that the
// whole fits kLongestFileName.
std::string FittedFileName(const std::string& stem, const std::string& suffix);

}  // namespace chargen
