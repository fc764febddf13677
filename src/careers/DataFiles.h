#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "careers/TextFile.h"

namespace chargen {

// Where the rules find their data files. Every rule opens a file by its plain
// name and reads it from the start; no rule keeps anything it has read.
class DataFiles {
 public:
  virtual ~DataFiles() = default;

  // The file of that name, ready to read from its start. Throws IoError.
  virtual TextFile Open(const std::string& name) const = 0;
};

// The files of a folder, read afresh at every open, as the program does.
class FolderFiles final : public DataFiles {
 public:
  explicit FolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  TextFile Open(const std::string& name) const override { return TextFile::Open(folder_, name); }

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// Files held in memory, for the fixtures of tests. Names are matched as
// FolderFiles matches them: exactly, else without regard to letter case.
class MemoryFiles final : public DataFiles {
 public:
  void Add(const std::string& name, std::string content);

  TextFile Open(const std::string& name) const override;

 private:
  std::map<std::string, std::shared_ptr<const std::string>> files_;
};

// The files of a folder, each read at its first open and kept: for a batch of
// characters made from data that does not change meanwhile. A file that fails
// to open is tried again at its next open.
class CachedFolderFiles final : public DataFiles {
 public:
  explicit CachedFolderFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  TextFile Open(const std::string& name) const override;

 private:
  FolderFiles folder_;
  mutable std::map<std::string, TextFile> read_;
};

// The folder the data files are read from: start_directory when it holds data
// files; else, for a program started from a menu or another folder, the data
// the build places beside the program or the install puts in share/chargen.
std::filesystem::path DataFolder(const std::filesystem::path& start_directory,
                                 const std::filesystem::path& program_folder);

// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace chargen
