#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace chargen::testing {

// A folder of the test's own, made fresh under the temporary folder with a
// name no other test or build shares (mkdtemp, then opened to others as
// create_directories would make it), and removed with all it holds
// when the object goes: whatever permissions the test left on its folders,
// and wherever the working folder then is.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "chargen-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("cannot make a scratch folder " + pattern);
    path_ = pattern;
    // As a folder made by create_directories: others may look in, so that a
    // test's child running as another user reaches what the test put there.
    namespace fs = std::filesystem;
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  ~ScratchFolder() { Remove(); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
  operator const std::filesystem::path&() const { return path_; }

 private:
  void Remove() noexcept {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path here = fs::current_path(error);
    if (!error && here.native().rfind(path_.native(), 0) == 0)
      fs::current_path(fs::temp_directory_path(error), error);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto entry = fs::recursive_directory_iterator(path_, error);
         !error && entry != fs::end(entry); entry.increment(error)) {
      if (entry->is_directory(error) && !entry->is_symlink(error)) {
        fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
      }
    }
    fs::remove_all(path_, error);
  }

  std::filesystem::path path_;
};

}  // namespace chargen::testing
