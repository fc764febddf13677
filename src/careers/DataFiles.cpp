/*
 * Finds data files by name, in memory or in a folder, and decides how long a parsed file is
 * reused. DataFiles builds TryOpen and Load on Open, MemoryFiles builds Open on TryOpen, and
 * FolderFiles and CommandFiles build Open on Load. FolderFiles reuses a file while its state on
 * disk is unchanged; CommandFiles keeps the first version it loads, whatever happens later. Files
 * are handed out as shared pointers to const, so a holder keeps its version after the cache has
 * moved on.
 */
#include "careers/DataFiles.h"

#include <sys/stat.h>

#include <algorithm>

#include "careers/LetterCase.h"
#include "careers/ParsedFile.h"

namespace chargen {

std::optional<TextFile> DataFiles::TryOpen(const std::string& name,
                                           std::optional<Error>& failure) const {
  try {
    // Only an Error becomes a failure; any other exception passes through.
    return Open(name);
  } catch (const Error& error) {
    failure = error;
    return std::nullopt;
  }
}

void MemoryFiles::Add(const std::string& name, std::string content) {
  auto owned = std::make_shared<const std::string>(std::move(content));
  // The view is taken before owned is moved away. It stays valid, as moving the shared pointer
  // does not move the string it owns.
  const std::string_view text = *owned;
  Add(name, std::move(owned), text);
}

void MemoryFiles::Add(const std::string& name, std::shared_ptr<const void> owner,
                      std::string_view content) {
  // Both searches by lower_bound rely on this order. A name equal to the last one fails the test
  // and goes on to be replaced below, so no name stands twice.
  if (files_.empty() || files_.back().name < name) {  // added in name order
    files_.push_back(File{name, std::move(owner), content});
    return;
  }
  const auto at =
      std::lower_bound(files_.begin(), files_.end(), name,
                       [](const File& file, const std::string& key) { return file.name < key; });
  if (at != files_.end() && at->name == name) {
    *at = File{name, std::move(owner), content};
  } else {
    files_.insert(at, File{name, std::move(owner), content});
  }
}

TextFile MemoryFiles::Open(const std::string& name) const {
  std::optional<Error> failure;
  std::optional<TextFile> file = TryOpen(name, failure);
  // An empty result comes with failure set, so it can be read here.
  if (!file) throw *failure;
  return std::move(*file);
}

std::optional<TextFile> MemoryFiles::TryOpen(const std::string& name,
                                             std::optional<Error>& failure) const {
  auto found =
      std::lower_bound(files_.begin(), files_.end(), name,
                       [](const File& file, const std::string& key) { return file.name < key; });
  // An exact name wins; only without one are all files scanned for a name differing in letter
  // case.
  if (found == files_.end() || found->name != name) {
    // The files are in name order, so the first match is the one a folder gives.
    found = std::find_if(files_.begin(), files_.end(),
                         [&](const File& file) { return SameIgnoringCase(file.name, name); });
  }
  if (found == files_.end()) {
    failure.emplace(io_message::kFileNotFound, name);
    return std::nullopt;
  }
  return TextFile(found->name, found->owner, found->text);
}

std::shared_ptr<const ParsedFile> DataFiles::Load(const std::string& name) const {
  return std::make_shared<const ParsedFile>(Open(name));
}

TextFile FolderFiles::Open(const std::string& name) const {
  // Load must stay overridden along with this: the base class's Load calls Open, and the two would
  // call each other without end.
  return Load(name)->Text();
}

std::shared_ptr<const ParsedFile> FolderFiles::Read(const std::string& name) const {
  return std::make_shared<const ParsedFile>(TextFile::Open(folder_, name));
}

std::shared_ptr<const ParsedFile> FolderFiles::Load(const std::string& name) const {
  // The clock is read before the file's state, so a change made between the two counts as too
  // recent to keep.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  const std::filesystem::path path = folder_ / name;
  struct stat status {};
  // A name found only by its letter case, or no file at all: read as ever.
  if (::stat(path.c_str(), &status) != 0) {
    // The old entry goes too, so a file that comes back under this name is read anew.
    kept_.erase(name);
    return Read(name);
  }
  auto nanoseconds = [](const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
  };
  const Identity identity{static_cast<std::uint64_t>(status.st_dev),
                          static_cast<std::uint64_t>(status.st_ino),
                          static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
                          nanoseconds(status.st_ctim)};
  const auto found = kept_.find(name);
  if (found != kept_.end() && found->second.identity == identity) return found->second.file;

  // Read after the identity is taken: a change made meanwhile shows at the next load.
  auto file = Read(name);
  // An edit moves the modification time to the present: one that is already
  // past cannot come round again unless set back by hand.
  const bool settled = identity.modified_ns + settle_.count() <= now;
  if (settled) {
    kept_[name] = Kept{identity, file};
  } else {
    // Any entry still here describes an earlier state of the file.
    kept_.erase(name);
  }
  return file;
}

CommandFiles::CommandFiles(const DataFiles& source) : source_(source) {
  // A view over a view over a view points straight at the outermost one, so a load passes through
  // one step at most.
  if (const auto* view = dynamic_cast<const CommandFiles*>(&source))
    outer_ = view->outer_ ? view->outer_ : view;
}

// This relies on own_source_ being declared before source_: members are initialised in that order,
// and the reference needs the folder source to exist.
CommandFiles::CommandFiles(const std::filesystem::path& folder)
    : own_source_(std::make_unique<const FolderFiles>(folder)), source_(*own_source_) {}

TextFile CommandFiles::Open(const std::string& name) const {
  return Load(name)->Text();
}

std::shared_ptr<const ParsedFile> CommandFiles::Load(const std::string& name) const {
  // A view over another pins nothing itself.
  if (outer_ != nullptr) return outer_->Load(name);
  for (const Pinned& pinned : pinned_) {
    if (pinned.name == name) return pinned.file;
  }
  // A throw here leaves pinned_ as it was.
  std::shared_ptr<const ParsedFile> file = source_.Load(name);
  if (pinned_.empty()) pinned_.reserve(8);  // a creation uses a few files; a batch, all of them
  pinned_.push_back(Pinned{name, file});
  return file;
}

namespace {

bool HoldsDataFiles(const std::filesystem::path& folder) {
  // With an error code, a folder that is missing or cannot be read counts as holding no data files
  // instead of throwing.
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (IsDataFileName(it->path())) return true;
  }
  return false;
}

}  // namespace

bool IsDataFileName(const std::filesystem::path& file) {
  // The extension keeps its dot and is the last one only: "warrior.car.bak" gives ".bak" and is no
  // data file.
  const std::string extension = file.extension().string();
  for (const char* data_extension : {".car", ".nam", ".skl"}) {
    if (SameIgnoringCase(extension, data_extension)) return true;
  }
  return false;
}

std::filesystem::path DataFolder(const std::filesystem::path& start_directory,
                                 const std::filesystem::path& program_folder) {
  if (HoldsDataFiles(start_directory)) return start_directory;
  for (const char* beside : {"data", "../share/chargen/data", "../../share/chargen/data"}) {
    // The ".." is resolved in the text alone: "/usr/bin" with the second entry gives
    // "/usr/share/chargen/data".
    const std::filesystem::path candidate = (program_folder / beside).lexically_normal();
    if (HoldsDataFiles(candidate)) return candidate;
  }
  return start_directory;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // On Linux this link leads to the running program. If it cannot be read the result is an empty
  // path, and DataFolder's candidates are then relative to the working directory.
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace chargen
