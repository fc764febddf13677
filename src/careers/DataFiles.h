#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "careers/TextFile.h"

namespace chargen {

class ParsedFile;

// Where the rules find their data files. Every rule opens a file by its plain
// name, at the moment it reads it, and fails there when the file cannot be read.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  // The file of that name, ready to read from its start. Throws Error.
  virtual TextFile Open(const std::string& name) const = 0;

  // Open without the exception: where Open would throw an Error, nothing,
  // with failure set to what the Error says.
  virtual std::optional<TextFile> TryOpen(const std::string& name,
                                          std::optional<Error>& failure) const;

  // The file of that name with the forms the rules read it in. Throws Error
  // as Open does. Unless a source says otherwise, the file is read afresh.
  virtual std::shared_ptr<const ParsedFile> Load(const std::string& name) const;
};

// The data cache: the files of a folder, each kept read and parsed while it
// stays as it was on disk, for the window, the commands and the odds alike.
// A file is kept while it stays the same file (device and inode) with the same
// size, modification and change times: any change on disk is read at the next
// load. A file modified so lately that a second edit could fall within the
// same step of the file system's clock, leaving every time as it was, is not
// kept. Each load asks the file system for the file's state (one stat): a
// command pins what it loads through CommandFiles rather than ask again.
class FolderFiles final : public DataFiles {
 public:
  // Files modified within settle before a load are not kept: a file system
  // keeps times in steps (a clock tick; two seconds on FAT).
  explicit FolderFiles(std::filesystem::path folder,
                       std::chrono::nanoseconds settle = std::chrono::seconds(2))
      : folder_(std::move(folder)), settle_(settle) {}

  // The text of the file Load gives.
  TextFile Open(const std::string& name) const override;
  std::shared_ptr<const ParsedFile> Load(const std::string& name) const override;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  // What identifies one state of a file on disk.
  struct Identity {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0, changed_ns = 0;
    bool operator==(const Identity&) const = default;
  };
  struct Kept {
    Identity identity;
    std::shared_ptr<const ParsedFile> file;
  };

  // The file read afresh from the folder.
  std::shared_ptr<const ParsedFile> Read(const std::string& name) const;

  std::filesystem::path folder_;
  std::chrono::nanoseconds settle_;
  mutable std::map<std::string, Kept, std::less<>> kept_;
};

// Files held in memory, for the fixtures of tests. Names are matched as
// FolderFiles matches them: exactly, else without regard to letter case.
class MemoryFiles final : public DataFiles {
 public:
  void Add(const std::string& name, std::string content);

  // A file that is a part of a text in memory, which owner keeps alive: many
  // files cut from one text, none copied.
  void Add(const std::string& name, std::shared_ptr<const void> owner, std::string_view content);

  // Room for that many files; files added in name order then cost no move.
  void Reserve(std::size_t files) { files_.reserve(files); }

  TextFile Open(const std::string& name) const override;
  std::optional<TextFile> TryOpen(const std::string& name,
                                  std::optional<Error>& failure) const override;

 private:
  struct File {
    std::string name;
    std::shared_ptr<const void> owner;
    std::string_view text;
  };
  std::vector<File> files_;  // in name order
};

// One command's view of the data: a creation, an advancement, a whole
// `generate` batch, one CareerOdds. Each file is loaded from the source at its
// first use in the command and pinned to the command's end, so that the
// command sees one version of every file, whatever changes on disk meanwhile,
// and asks its source for a file once. It is no cache: it never asks whether a
// file changed, and a file that fails to load is not pinned (the next use asks
// again). A view made over another view is that view: a creation within a
// batch uses what the batch has pinned.
class CommandFiles final : public DataFiles {
 public:
  explicit CommandFiles(const DataFiles& source);

  // A view is not copied: make a view over it instead.
  CommandFiles(const CommandFiles&) = delete;
  CommandFiles& operator=(const CommandFiles&) = delete;

  // A command with no cache to share (a run of the command line): the files of
  // folder, through a FolderFiles of the view's own.
  explicit CommandFiles(const std::filesystem::path& folder);

  // The text of the file Load gives.
  TextFile Open(const std::string& name) const override;
  std::shared_ptr<const ParsedFile> Load(const std::string& name) const override;

 private:
  struct Pinned {
    std::string name;
    std::shared_ptr<const ParsedFile> file;
  };

  std::unique_ptr<const FolderFiles> own_source_;  // for a view of a folder
  const DataFiles& source_;
  const CommandFiles* outer_ = nullptr;  // the view this one is made over, which pins for both
  mutable std::vector<Pinned> pinned_;   // in the order first loaded
};

// The folder the data files are read from: start_directory when it holds data
// files; else, for a program started from a menu or another folder, the data
// the build places beside the program or the install puts in share/chargen.
std::filesystem::path DataFolder(const std::filesystem::path& start_directory,
                                 const std::filesystem::path& program_folder);

// Whether the file's name ends as a data file's does (.car, .nam, .skl, in any
// letter case).
bool IsDataFileName(const std::filesystem::path& file);

// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace chargen
