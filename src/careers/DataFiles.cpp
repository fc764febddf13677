#include "careers/DataFiles.h"

#include <algorithm>

#include "careers/LetterCase.h"

namespace chargen {

void MemoryFiles::Add(const std::string& name, std::string content) {
  files_[name] = std::make_shared<const std::string>(std::move(content));
}

TextFile MemoryFiles::Open(const std::string& name) const {
  auto found = files_.find(name);
  if (found == files_.end()) {
    // The map is in name order, so the first match is the one a folder gives.
    found = std::find_if(files_.begin(), files_.end(),
                         [&](const auto& file) { return SameIgnoringCase(file.first, name); });
  }
  if (found == files_.end()) throw IoError(io_message::kFileNotFound, name);
  return TextFile(found->first, found->second);
}

TextFile CachedFolderFiles::Open(const std::string& name) const {
  auto found = read_.find(name);
  if (found == read_.end()) found = read_.emplace(name, folder_.Open(name)).first;
  return found->second;  // a copy that shares the text and starts at its beginning
}

namespace {

bool HoldsDataFiles(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string extension = it->path().extension().string();
    for (const char* data_extension : {".car", ".nam", ".skl"}) {
      if (SameIgnoringCase(extension, data_extension)) return true;
    }
  }
  return false;
}

}  // namespace

std::filesystem::path DataFolder(const std::filesystem::path& start_directory,
                                 const std::filesystem::path& program_folder) {
  if (HoldsDataFiles(start_directory)) return start_directory;
  for (const char* beside : {"data", "../share/chargen/data", "../../share/chargen/data"}) {
    const std::filesystem::path candidate = (program_folder / beside).lexically_normal();
    if (HoldsDataFiles(candidate)) return candidate;
  }
  return start_directory;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace chargen
