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

}  // namespace chargen
