#include "careers/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace chargen {
namespace {

std::string FirstLine(TextFile file) { return file.ReadWholeLine(); }

TEST(MemoryFiles, MatchesNamesAsAFolderDoes) {
  MemoryFiles files;
  files.Add("ELF-P.NAM", "upper");
  files.Add("elf-p.nam", "lower");
  files.Add("human-m.nam", "human");
  EXPECT_EQ(FirstLine(files.Open("human-m.nam")), "human");
  EXPECT_EQ(FirstLine(files.Open("Human-M.nam")), "human");
  EXPECT_EQ(FirstLine(files.Open("Elf-p.nam")), "upper");  // the first in name order
  EXPECT_EQ(files.Open("Elf-p.nam").Name(), "ELF-P.NAM");
  try {
    files.Open("rogue.car");
    ADD_FAILURE() << "opened a missing file";
  } catch (const IoError& error) {
    EXPECT_EQ(error.Message(), "File not found");
    EXPECT_EQ(error.File(), "rogue.car");
  }
}

TEST(CachedFolderFiles, ReadsAFileOnceAndEveryOpenStartsAtTheTop) {
  const auto folder = std::filesystem::temp_directory_path() / "chargen-cached-files";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "rogue.car", std::ios::binary) << "first\r\nsecond\r\n";

  const CachedFolderFiles files(folder);
  EXPECT_THROW(files.Open("warrior.car"), IoError);
  TextFile once = files.Open("rogue.car");
  once.SkipLine();
  std::ofstream(folder / "rogue.car", std::ios::binary) << "changed\r\n";
  EXPECT_EQ(FirstLine(files.Open("rogue.car")), "first");
  EXPECT_EQ(once.ReadWholeLine(), "second");
  std::filesystem::remove_all(folder);
}

TEST(DataFolder, PrefersTheStartFolderThenTheDataBesideOrInstalledWithTheProgram) {
  const auto root = std::filesystem::temp_directory_path() / "chargen-data-folder";
  std::filesystem::remove_all(root);
  for (const char* folder : {"start", "empty", "build/src/data", "usr/bin", "usr/libexec/chargen", "usr/share/chargen/data"}) {
    std::filesystem::create_directories(root / folder);
  }
  std::ofstream(root / "start" / "Warrior.CAR") << "";
  std::ofstream(root / "build/src/data" / "human-m.nam") << "";
  std::ofstream(root / "usr/share/chargen/data" / "rogue.skl") << "";

  EXPECT_EQ(DataFolder(root / "start", root / "build/src"), root / "start");
  EXPECT_EQ(DataFolder(root / "empty", root / "build/src"), root / "build/src/data");
  EXPECT_EQ(DataFolder(root / "empty", root / "usr/bin"), root / "usr/share/chargen/data");
  EXPECT_EQ(DataFolder(root / "empty", root / "usr/libexec/chargen"), root / "usr/share/chargen/data");
  EXPECT_EQ(DataFolder(root / "empty", root / "empty"), root / "empty");  // nothing anywhere: the start folder
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace chargen
