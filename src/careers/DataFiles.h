#pragma once

#include <array>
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
  virtual std::optional<TextFile> TryOpen(const std::string& name, std::optional<Error>& failure) const;

  // The file of that name with the forms the rules read it in. Throws Error
  // as Open does. Unless a source says otherwise, the file is read afresh.
  virtual std::shared_ptr<const ParsedFile> Load(const std::string& name) const;
};

// The files of a folder as they are on disk at every open, as the window
// reads them. Load keeps what it has read and parsed while the file stays the
// same file (device and inode) with the same size, modification and change
// times: any change on disk is read at the next load. A file modified so
// lately that a second edit could fall within the same step of the file
// system's clock, leaving every time as it was, is not kept.
class FolderFiles final : public DataFiles {
 public:
  // Files modified within settle before a load are not kept: a file system
  // keeps times in steps (a clock tick; two seconds on FAT).
  explicit FolderFiles(std::filesystem::path folder, std::chrono::nanoseconds settle = std::chrono::seconds(2))
      : folder_(std::move(folder)), settle_(settle) {}

  TextFile Open(const std::string& name) const override { return TextFile::Open(folder_, name); }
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
  std::optional<TextFile> TryOpen(const std::string& name, std::optional<Error>& failure) const override;

 private:
  struct File {
    std::string name;
    std::shared_ptr<const void> owner;
    std::string_view text;
  };
  std::vector<File> files_;  // in name order
};

// The files of a folder, each read at its first open and kept: for a batch of
// characters made from data that does not change meanwhile. A file that fails
// to open is tried again at its next open.
class CachedFolderFiles final : public DataFiles {
 public:
  explicit CachedFolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  TextFile Open(const std::string& name) const override;
  std::shared_ptr<const ParsedFile> Load(const std::string& name) const override;

 private:
  FolderFiles folder_;
  mutable std::map<std::string, TextFile> read_;
  mutable std::map<std::string, std::shared_ptr<const ParsedFile>, std::less<>> parsed_;
};

// The files of another source as one command sees them: each file is loaded
// from the source at its first load in the command and kept to the command's
// end, so a command reads a file at most once (a command that loads more
// files than it has room for loads the rest from the source every time).
// Open passes through.
class CommandFiles final : public DataFiles {
 public:
  explicit CommandFiles(const DataFiles& source) : source_(source) {}

  TextFile Open(const std::string& name) const override { return source_.Open(name); }
  std::shared_ptr<const ParsedFile> Load(const std::string& name) const override;

 private:
  struct Loaded {
    std::string name;
    std::shared_ptr<const ParsedFile> file;
  };

  const DataFiles& source_;
  mutable std::array<Loaded, 8> loaded_;  // a command uses a few files; no heap for them
  mutable std::size_t count_ = 0;
};

// The folder the data files are read from: start_directory when it holds data
// files; else, for a program started from a menu or another folder, the data
// the build places beside the program or the install puts in share/chargen.
std::filesystem::path DataFolder(const std::filesystem::path& start_directory,
                                 const std::filesystem::path& program_folder);

// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace chargen
