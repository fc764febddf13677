#include "sheet/FolderWriter.h"
#include "sheet/ReplacingFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "model/Error.h"
#include "support/Child.h"
#include "support/Files.h"
#include "support/ScratchFolder.h"

namespace chargen {
namespace {

namespace fs = std::filesystem;
using testing::InChild;
using testing::kNobody;

class ReplacingFileTest : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& path) { return testing::ReadFile(path); }
  static void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static struct stat Status(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
  }
  // The folder's entries, new files left behind included.
  std::size_t Entries(const fs::path& folder) const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
  // The message of the Error that writing text to path throws, or "" when it
  // succeeds.
  static std::string WriteError(const fs::path& path, const std::string& text) {
    try {
      WriteFileWhole(path, text);
      return "";
    } catch (const Error& error) {
      return error.Message();
    }
  }
  testing::ScratchFolder scratch_{"chargen-replacing"};
  const fs::path& folder_ = scratch_.Path();
};

// What is not a regular file of its own is written in place: the link, device
// or descriptor stays what it was, and what was appended to stays appended to.
TEST_F(ReplacingFileTest, WritesInPlaceWhatItMustNotReplace) {
  const fs::path log = folder_ / "log";
  Put(log, "keep me\n");
  const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(appending, 0);
  const std::string fd = std::to_string(appending);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"a descriptor by /dev/fd", "/dev/fd/" + fd},
      {"a descriptor by /proc/self/fd", "/proc/self/fd/" + fd},
      {"a descriptor by /proc/<pid>/fd", "/proc/" + std::to_string(::getpid()) + "/fd/" + fd},
  };
  std::string expected = "keep me\n";
  for (const auto& c : cases) {
    EXPECT_EQ(WriteError(c.path, c.what), "") << c.what;
    expected += c.what;
    EXPECT_EQ(Read(log), expected) << c.what;
    EXPECT_TRUE(fs::is_regular_file(log)) << c.what;
  }
  ::close(appending);

  // A device.
  EXPECT_EQ(WriteError("/dev/null", "nothing"), "");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  // A link that leads nowhere stays a link; the file it names is made.
  const fs::path dangling = folder_ / "dangling";
  fs::create_symlink(folder_ / "made", dangling);
  EXPECT_EQ(WriteError(dangling, "made through the link"), "");
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(folder_ / "made"), "made through the link");

  // A regular file under /dev is cut to what was written, in place.
  if (fs::is_directory("/dev/shm")) {
    const fs::path shared = fs::path("/dev/shm") / ("chargen-test-" + std::to_string(::getpid()));
    Put(shared, "a longer earlier text");
    const ino_t inode = Status(shared).st_ino;
    EXPECT_EQ(WriteError(shared, "short"), "");
    EXPECT_EQ(Read(shared), "short");
    EXPECT_EQ(Status(shared).st_ino, inode);
    fs::remove(shared);
  }
  EXPECT_EQ(Entries(folder_), 3u);  // log, dangling, made: nothing left behind
}

// /dev/stdout is the standard output as the shell handed it over: `>> log`
// keeps what log held.
TEST_F(ReplacingFileTest, AppendsToTheStandardOutputItWasGiven) {
  const fs::path log = folder_ / "log";
  Put(log, "keep me\n");
  const int status = InChild([&] {
    const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND);
    if (appending < 0 || ::dup2(appending, STDOUT_FILENO) < 0) return 2;
    WriteFileWhole("/dev/stdout", "the sheet\n");
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Read(log), "keep me\nthe sheet\n");
  EXPECT_TRUE(fs::is_regular_file(log));
}

// A replaced file keeps its permissions and owner. A hard link is split: the
// other name keeps the earlier text whole, as a write that never harms an
// earlier file must (writing in place would lose it when the write fails).
TEST_F(ReplacingFileTest, KeepsTheModeAndOwnerOfTheFileItReplaces) {
  const bool root = ::geteuid() == 0;
  const struct {
    const char* what;
    mode_t mode;
    bool given_away;  // owned by nobody (only root may keep that)
  } cases[] = {
      {"private", 0600, false},
      {"group-readable", 0640, false},
      {"executable", 0750, false},
      {"owned by another", 0644, true},
      {"owned by another, private", 0600, true},
  };
  for (const auto& c : cases) {
    if (c.given_away && !root) continue;
    const fs::path path = folder_ / c.what;
    Put(path, "earlier");
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (c.given_away) {
      ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
    const struct stat before = Status(path);
    EXPECT_EQ(WriteError(path, "replaced"), "") << c.what;
    const struct stat after = Status(path);
    EXPECT_EQ(Read(path), "replaced") << c.what;
    EXPECT_EQ(after.st_mode & 07777, c.mode) << c.what;
    EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
    EXPECT_EQ(after.st_gid, before.st_gid) << c.what;
  }
  const fs::path first = folder_ / "first", second = folder_ / "second";
  Put(first, "earlier");
  fs::create_hard_link(first, second);
  EXPECT_EQ(WriteError(first, "replaced"), "");
  EXPECT_EQ(Read(first), "replaced");
  EXPECT_EQ(Read(second), "earlier");
}

// In a sticky, world-writable folder (/tmp) a link is followed only by its
// owner or when the folder's owner owns it, as the kernel's protected-links
// rule has it; otherwise another user could point the save at any file.
TEST_F(ReplacingFileTest, FollowsNoLinkAnotherUserOwnsInAStickyFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
  const fs::path sticky = folder_ / "tmp";
  fs::create_directories(sticky);
  ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
  const fs::path victim = folder_ / "victim";
  const struct {
    const char* what;
    uid_t link_owner;
    uid_t folder_owner;
    bool followed;
  } cases[] = {
      {"another user's link", kNobody, 0, false},
      {"the writer's own link", 0, 0, true},
      {"the folder owner's link", kNobody, kNobody, true},
  };
  for (const auto& c : cases) {
    Put(victim, "precious");
    const fs::path link = sticky / "sheet.NPC";
    fs::remove(link);
    fs::create_symlink(victim, link);
    ASSERT_EQ(::lchown(link.c_str(), c.link_owner, c.link_owner), 0);
    ASSERT_EQ(::chown(sticky.c_str(), c.folder_owner, c.folder_owner), 0);
    EXPECT_EQ(WriteError(link, "written"), c.followed ? "" : "File access denied") << c.what;
    EXPECT_EQ(Read(victim), c.followed ? "written" : "precious") << c.what;
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
  }
}

// A folder the writer may not write: an existing file it may write is written
// in place; anything else is refused, and the earlier file stays whole.
TEST_F(ReplacingFileTest, WritesInPlaceWhenOnlyTheFileIsWritable) {
  const fs::path closed = folder_ / "closed";
  fs::create_directories(closed);
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  const struct {
    const char* what;
    const char* name;
    mode_t mode;  // 0: no such file
    const char* message;
    const char* left;
  } cases[] = {
      {"a writable file", "open.NPC", 0666, "", "new"},
      {"a read-only file", "shut.NPC", 0644, "File access denied", "a longer earlier sheet"},
      {"no file yet", "new.NPC", 0, "File access denied", nullptr},
  };
  for (const auto& c : cases) {
    if (c.mode != 0) {
      Put(closed / c.name, "a longer earlier sheet");
      ASSERT_EQ(::chmod((closed / c.name).c_str(), c.mode), 0);
    }
  }
  ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
  for (const auto& c : cases) {
    const fs::path path = closed / c.name;
    const int status = InChild(
        [&] {
          const std::string message = WriteError(path, "new");
          if (message == c.message) return 0;
          std::cerr << c.what << ": \"" << message << "\"\n";
          return 1;
        },
        {.as_nobody = true});
    EXPECT_EQ(status, 0) << c.what;
    if (c.left != nullptr) {
      EXPECT_EQ(Read(path), c.left) << c.what;
    } else {
      EXPECT_FALSE(fs::exists(path)) << c.what;
    }
  }
  EXPECT_EQ(Entries(closed), 2u);
}

// A write that fails (here beyond the file-size limit) leaves the earlier file
// whole and no new file behind.
TEST_F(ReplacingFileTest, LeavesTheEarlierFileWholeWhenAWriteFails) {
  const fs::path path = folder_ / "roster.NPC";
  Put(path, "the earlier roster");
  for (const std::size_t size :
       {std::size_t{5000}, std::size_t{200'000}}) {  // in the buffer; beyond it
    const int status = InChild(
        [&] {
          ReplacingFile file(path);
          try {
            file.Write(std::string(size, 'x'));
            file.Commit();
          } catch (const Error& error) {
            return error.Message() == "Disk full" && error.File() == path.string() ? 0 : 1;
          }
          return 2;
        },
        {.largest_file = 1000});
    EXPECT_EQ(status, 0) << size;
    EXPECT_EQ(Read(path), "the earlier roster") << size;
    EXPECT_EQ(Entries(folder_), 1u) << size;
  }
}

// An interrupted run leaves no new file behind, and dies of the signal.
TEST_F(ReplacingFileTest, LeavesNoNewFileWhenInterrupted) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    const int status = InChild([&] {
      RemoveNewFilesOnSignals();
      ReplacingFile file(folder_ / "roster.NPC");
      FolderWriter folder(folder_);
      folder.Write("Soldier.Adam", ".NPC", "a sheet");
      file.Write("half a roster");
      std::raise(signal_number);
      return 0;
    });
    EXPECT_EQ(status, 128 + signal_number) << signal_number;
    EXPECT_EQ(Entries(folder_), 1u) << signal_number;  // the sheet written whole
    fs::remove(folder_ / "Soldier.Adam.NPC");
  }
}

TEST_F(ReplacingFileTest, TakesTargetNamesOfAnyLegalLength) {
  const std::string longest(kLongestFileName, 'n');
  EXPECT_EQ(WriteError(folder_ / longest, "a sheet"), "");
  EXPECT_EQ(Read(folder_ / longest), "a sheet");
  EXPECT_EQ(WriteError(folder_ / (longest + "n"), "a sheet"), "Invalid filename");
  EXPECT_EQ(Entries(folder_), 1u);
}

TEST(FittedFileName, CutsTheStemSoTheNameFits) {
  const std::string e_acute = "\xC3\xA9";
  const struct {
    const char* what;
    std::string stem;
    std::string suffix;
    std::string expected;
  } cases[] = {
      {"short", "Soldier.Adam", ".NPC", "Soldier.Adam.NPC"},
      {"exactly long enough", std::string(251, 'a'), ".NPC", std::string(251, 'a') + ".NPC"},
      {"one byte too long", std::string(252, 'a'), ".NPC", std::string(251, 'a') + ".NPC"},
      {"a number too", std::string(300, 'a'), ".40000.NPC", std::string(245, 'a') + ".40000.NPC"},
      {"never inside a UTF-8 letter", std::string(250, 'a') + e_acute + "b", ".NPC",
       std::string(250, 'a') + ".NPC"},
      {"a whole UTF-8 letter kept", std::string(249, 'a') + e_acute + "b", ".NPC",
       std::string(249, 'a') + e_acute + ".NPC"},
  };
  for (const auto& c : cases) {
    const std::string name = FittedFileName(c.stem, c.suffix);
    EXPECT_EQ(name, c.expected) << c.what;
    EXPECT_LE(name.size(), kLongestFileName) << c.what;
  }
}

// Names are claimed without replacing: a file there already, or one another
// run writes meanwhile, is never overwritten; each writer goes on from the
// number it reached.
TEST_F(ReplacingFileTest, ClaimsEachNameInAFolderOnce) {
  Put(folder_ / "Soldier.Adam.NPC", "an earlier sheet");
  Put(folder_ / "Soldier.Adam.3.NPC", "another earlier sheet");
  FolderWriter first(folder_), second(folder_);
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    names.push_back(first.Write("Soldier.Adam", ".NPC", "first " + std::to_string(i)));
    names.push_back(second.Write("Soldier.Adam", ".NPC", "second " + std::to_string(i)));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Soldier.Adam.2.NPC", "Soldier.Adam.4.NPC",
                                             "Soldier.Adam.5.NPC", "Soldier.Adam.6.NPC",
                                             "Soldier.Adam.7.NPC", "Soldier.Adam.8.NPC"}));
  EXPECT_EQ(Read(folder_ / "Soldier.Adam.NPC"), "an earlier sheet");
  EXPECT_EQ(Read(folder_ / "Soldier.Adam.3.NPC"), "another earlier sheet");
  EXPECT_EQ(Read(folder_ / "Soldier.Adam.2.NPC"), "first 0");
  EXPECT_EQ(Read(folder_ / "Soldier.Adam.8.NPC"), "second 2");
  EXPECT_EQ(first.Write("Soldier.Adam", ".json", "{}"), "Soldier.Adam.json");
  EXPECT_EQ(Entries(folder_), 9u);

  const std::string long_stem(400, 'x');
  const std::string name = first.Write(long_stem, ".NPC", "long");
  EXPECT_EQ(name, std::string(251, 'x') + ".NPC");
  EXPECT_EQ(first.Write(long_stem, ".NPC", "long"), std::string(249, 'x') + ".2.NPC");
}

}  // namespace
}  // namespace chargen
