#include "careers/DataFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "careers/ParsedFile.h"
#include "sequences/Creation.h"
#include "support/ScratchFolder.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

std::string FirstLine(TextFile file) {
  return file.ReadWholeLine();
}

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
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), "File not found");
    EXPECT_EQ(error.File(), "rogue.car");
  }
}

TEST(CommandFiles, AViewOfAFolderReadsAFileOnceAndEveryOpenStartsAtTheTop) {
  const testing::ScratchFolder folder;
  std::ofstream(folder / "rogue.car", std::ios::binary) << "first\r\nsecond\r\n";

  const CommandFiles files(folder.Path());
  EXPECT_THROW(files.Open("warrior.car"), Error);
  TextFile once = files.Open("rogue.car");
  once.SkipLine();
  std::ofstream(folder / "rogue.car", std::ios::binary) << "changed\r\n";
  EXPECT_EQ(FirstLine(files.Open("rogue.car")), "first");
  EXPECT_EQ(once.ReadWholeLine(), "second");
}

// A folder of the tiny data set on disk, every file last changed an hour ago.
class FolderFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, content] : testing::TinyContents())
      Write(name, content, std::chrono::hours(1));
  }

  // Writes the file and sets its modification time age back.
  void Write(const std::string& name, const std::string& content, std::chrono::seconds age) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
    std::filesystem::last_write_time(folder_ / name,
                                     std::filesystem::file_time_type::clock::now() - age);
  }

  Character Created(const DataFiles& files) {
    Character character;
    ProgramValues program;
    ResetCharacter(character, program);
    SeededDice dice(1);
    RunCreation(character, CreationChoices{"Dwarf", "Male", "Warrior"}, GenerationOptions{}, files,
                dice);
    return character;
  }

  const testing::ScratchFolder scratch_;
  const std::filesystem::path& folder_ = scratch_.Path();
};

TEST_F(FolderFilesTest, ACreationAfterAnEditSeesTheEdit) {
  const FolderFiles files(folder_, std::chrono::seconds(0));  // keeps even files changed just now
  EXPECT_EQ(Created(files).Name, "Borin");
  // The same size, and a time a minute from the first.
  Write("Dwarf-m.nam", "1000 Ivano\r\n", std::chrono::minutes(59));
  EXPECT_EQ(Created(files).Name, "Ivano");
  Write("Dwarf-m.nam", "1000 Otto Maximilian\r\n", std::chrono::hours(1));
  EXPECT_EQ(Created(files).Name, "Otto Maximilian");
  std::filesystem::remove(folder_ / "Dwarf-m.nam");
  try {
    Created(files);
    ADD_FAILURE() << "made a name from a file that is gone";
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), "File not found");
    EXPECT_EQ(error.File(), "Dwarf-m.nam");
  }
  Write("Dwarf-m.nam", "1000 Ulf\r\n", std::chrono::hours(1));
  EXPECT_EQ(Created(files).Name, "Ulf");
}

TEST_F(FolderFilesTest, KeepsAFileWhileItStaysTheSameFile) {
  const FolderFiles files(folder_, std::chrono::seconds(0));
  const auto first = files.Load("human-m.nam");
  EXPECT_EQ(files.Load("human-m.nam"), first);
  EXPECT_EQ(files.Load("warrior.skl"), files.Load("warrior.skl"));
  // Open reads what Load keeps, not the disk.
  EXPECT_EQ(files.Open("human-m.nam").Text().data(), first->Text().Text().data());
  // Another file put in its place, its content and times unchanged.
  std::filesystem::rename(folder_ / "human-m.nam", folder_ / "old.nam");
  std::filesystem::copy_file(folder_ / "old.nam", folder_ / "human-m.nam");
  std::filesystem::last_write_time(folder_ / "human-m.nam",
                                   std::filesystem::last_write_time(folder_ / "old.nam"));
  EXPECT_NE(files.Load("human-m.nam"), first);
  // A name found by its letter case only is read afresh every time.
  EXPECT_NE(files.Load("HUMAN-F.NAM"), files.Load("HUMAN-F.NAM"));
  EXPECT_EQ(files.Load("HUMAN-F.NAM")->Name(), "human-f.nam");
}

TEST_F(FolderFilesTest, AFileChangedJustNowIsReadAgainAtEveryLoad) {
  // Within the file system's time step, an edit of the same size could leave
  // every time unchanged; such a file is not kept until it has settled.
  const FolderFiles files(folder_);
  std::ofstream(folder_ / "human-m.nam", std::ios::binary) << "1000 Jan\r\n";
  const auto first = files.Load("human-m.nam");
  EXPECT_NE(files.Load("human-m.nam"), first);
  EXPECT_NE(files.Open("human-m.nam").Text().data(), files.Open("human-m.nam").Text().data());
  EXPECT_EQ(files.Load("human-f.nam"), files.Load("human-f.nam"));  // an hour old
}

TEST_F(FolderFilesTest, ACommandSeesOneVersionOfEachFileFromItsStartToItsEnd) {
  const FolderFiles cache(folder_, std::chrono::seconds(0));
  const CommandFiles batch(cache);
  const auto male = batch.Load("human-m.nam");
  const DataFiles& source = batch;  // as a creation within the batch is handed it
  const CommandFiles creation(source);
  const auto female = creation.Load("human-f.nam");
  EXPECT_EQ(creation.Load("human-m.nam"), male);
  // Edits in the midst of the command, each of a new size.
  Write("human-m.nam", "1000 Jan\r\n", std::chrono::minutes(30));
  Write("human-f.nam", "1000 Eva\r\n", std::chrono::minutes(30));
  EXPECT_EQ(batch.Load("human-m.nam"), male);
  EXPECT_EQ(batch.Load("human-f.nam"), female);  // pinned by the creation for the whole batch
  EXPECT_EQ(FirstLine(creation.Open("human-m.nam")), FirstLine(male->Text()));
  EXPECT_NE(FirstLine(male->Text()), "1000 Jan");
  // The next command sees the edits, and the cache keeps them for the one after.
  const CommandFiles next(cache);
  EXPECT_EQ(FirstLine(next.Open("human-m.nam")), "1000 Jan");
  EXPECT_EQ(FirstLine(next.Open("human-f.nam")), "1000 Eva");
  EXPECT_EQ(CommandFiles(cache).Load("human-m.nam"), next.Load("human-m.nam"));
}

TEST(CommandFiles, LoadsEachFileOnceAndFailsAsItsSourceFails) {
  MemoryFiles source;
  source.Add("human-m.nam", "1000 Adam\r\n");
  const CommandFiles files(source);
  const auto first = files.Load("human-m.nam");
  EXPECT_EQ(files.Load("human-m.nam"), first);
  EXPECT_THROW(files.Load("human-f.nam"), Error);
  EXPECT_THROW(files.Load("human-f.nam"), Error);  // a failure is not kept
  EXPECT_EQ(FirstLine(files.Open("human-m.nam")), "1000 Adam");
  EXPECT_EQ(files.Open("human-m.nam").Text().data(), first->Text().Text().data());
  // However many files a command uses, each is loaded once.
  for (int i = 0; i < 30; ++i) source.Add("list" + std::to_string(i) + ".nam", "1000 Name\r\n");
  for (int i = 0; i < 30; ++i) {
    const std::string name = "list" + std::to_string(i) + ".nam";
    EXPECT_EQ(files.Load(name), files.Load(name)) << name;
  }
  EXPECT_EQ(files.Load("human-m.nam"), first);
}

TEST(DataFolder, PrefersTheStartFolderThenTheDataBesideOrInstalledWithTheProgram) {
  const testing::ScratchFolder scratch;
  const std::filesystem::path& root = scratch.Path();
  for (const char* folder : {"start", "empty", "build/src/data", "usr/bin", "usr/libexec/chargen",
                             "usr/share/chargen/data"}) {
    std::filesystem::create_directories(root / folder);
  }
  std::ofstream(root / "start" / "Warrior.CAR") << "";
  std::ofstream(root / "build/src/data" / "human-m.nam") << "";
  std::ofstream(root / "usr/share/chargen/data" / "rogue.skl") << "";

  EXPECT_EQ(DataFolder(root / "start", root / "build/src"), root / "start");
  EXPECT_EQ(DataFolder(root / "empty", root / "build/src"), root / "build/src/data");
  EXPECT_EQ(DataFolder(root / "empty", root / "usr/bin"), root / "usr/share/chargen/data");
  EXPECT_EQ(DataFolder(root / "empty", root / "usr/libexec/chargen"),
            root / "usr/share/chargen/data");
  EXPECT_EQ(DataFolder(root / "empty", root / "empty"),
            root / "empty");  // nothing anywhere: the start folder
}

}  // namespace
}  // namespace chargen
