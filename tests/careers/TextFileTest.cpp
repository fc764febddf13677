/*
 * Checks the reader of data files, on texts held in memory and on files in a scratch folder. A
 * TextFile moves forward through its text: numbers skip what separates them, a text or whole line
 * runs to the line end and passes it, and the line count follows so that errors can name their
 * place. Open adds the search for the name and refuses what is no plain text file of fitting size.
 * The longer tests vary line ends, line lengths and the order of calls, because position and line
 * count must agree whichever way a text is read.
 */
#include "careers/TextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <cerrno>
#include <iostream>

#include "support/Child.h"
#include "support/ScratchFolder.h"

namespace chargen {
namespace {

// What a reader gets from a fixture, written as N for a number, L for a whole
// line and T for a text after numbers; the results are joined with "|".
std::string Read(const std::string& content, const std::string& steps) {
  // One file serves all the steps, each starting where the last one stopped. For "10\r\n20 Riding"
  // and NTNT, the first N stops at the line end, so T gives an empty text and passes it; the
  // second pair then reads 20 and "Riding", for "10|[]|20|[Riding]".
  TextFile file("fixture", content);
  std::string out;
  for (char step : steps) {
    if (!out.empty()) out += "|";
    if (step == 'N') out += std::to_string(file.ReadNumber());
    if (step == 'L') out += "[" + file.ReadWholeLine() + "]";
    if (step == 'T') out += "[" + file.ReadTextAfterNumbers() + "]";
  }
  return out;
}

// Past the last character, or from a 0x1A on, reading is no failure: numbers come back as 0 and
// lines as empty, so a caller cannot tell the end from a real 0 by the number alone.
TEST(TextFile, ReadsByTheSharedRules) {
  const struct {
    const char* what;
    // Some literals are split right after \x1A because a hex escape takes in every hex digit that
    // follows: unsplit, the 3 or the "def" would become part of it.
    std::string content;
    const char* steps;
    const char* expected;
  } cases[] = {
      {"numbers over several lines", "1 2\r\n\r\n  3\r\n4", "NNNN", "1|2|3|4"},
      {"tabs and control characters separate numbers", "\t5\x01\x02-6\r\n", "NN", "5|-6"},
      {"one blank before a text is the separator", "250 Anna\r\n", "NT", "250|[Anna]"},
      {"two blanks before a text keep one", "250  Anna\r\n", "NT", "250|[ Anna]"},
      {"a trailing blank belongs to the text", "10 Swimming \r\n", "NT", "10|[Swimming ]"},
      {"a tab is a separator too", "10\tSwimming\r\n", "NT", "10|[Swimming]"},
      {"a number right at the line end gives an empty text", "10\r\n20 Riding\r\n", "NTNT",
       "10|[]|20|[Riding]"},
      {"a whole line keeps its blanks", "  *Thief - Fence \r\nnext\r\n", "LL",
       "[  *Thief - Fence ]|[next]"},
      {"a CR alone ends a line", "one\rtwo\r\n", "LL", "[one]|[two]"},
      {"an LF alone ends a line", "one\ntwo\r\nthree", "LLL", "[one]|[two]|[three]"},
      {"an LF-only file reads as CR LF does", "1 A\n2 B\n", "NTNT", "1|[A]|2|[B]"},
      {"LF then CR are two line ends", "a\n\rb", "LLL", "[a]|[]|[b]"},
      {"a number at an LF line end gives an empty text", "10\n20 Riding\n", "NTNT",
       "10|[]|20|[Riding]"},
      {"0x1A ends the readable text",
       "1\r\n2\x1A"
       "3\r\n",
       "NNN", "1|2|0"},
      {"0x1A cuts a line short",
       "abc\x1A"
       "def\r\n",
       "LL", "[abc]|[]"},
      {"an empty file reads 0 and empty lines", "", "NLT", "0|[]|[]"},
      {"a number at the end of the file reads 0", "7\r\n", "NNN", "7|0|0"},
      {"a plus sign is taken", "+12", "N", "12"},
      {"the smallest and largest 32-bit numbers", "-2147483648 2147483647", "NN",
       "-2147483648|2147483647"},
      {"32 characters are still a number", std::string(31, '0') + "9", "N", "9"},
      {"the last line needs no line end", "x\r\nlast", "LL", "[x]|[last]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.content, c.steps), c.expected) << c.what;
}

TEST(TextFile, RefusesWhatIsNotANumberNamingFileAndLine) {
  const struct {
    const char* what;
    std::string content;
    int line;
  } cases[] = {
      {"a word", "1\r\n2\r\nthree\r\n", 3},
      {"digits then letters", "12ab", 1},
      {"a decimal point", "\r\n1.5", 2},
      {"a lone sign", "-", 1},
      {"two signs", "+-3", 1},
      {"too large for 32 bits", "2147483648", 1},
      {"too small for 32 bits", "-2147483649", 1},
      {"a token over 32 characters", std::string(32, '0') + "9", 1},
      {"twenty nines, beyond any integer", std::string(20, '9'), 1},
      {"a hexadecimal number", "0x1F", 1},
      {"a name line where a number is due", "*Scout\r\n", 1},
      {"after LF line ends", "1\n2\nthree\n", 3},
      {"after mixed line ends", "1\r\n2\n3\r4\n\r\nfive", 6},
      {"after blank lines of every kind", "\n\r\n\r\r\n\n 1 \n x", 7},
  };
  for (const auto& c : cases) {
    TextFile file("careers.car", c.content);
    // Numbers are read until one is refused. As reading past the end gives 0 and no error, a row
    // without a refused number would keep this loop going forever.
    try {
      while (true) file.ReadNumber();
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), "Invalid numeric input") << c.what;
      EXPECT_EQ(error.File(), "careers.car") << c.what;
      EXPECT_EQ(error.Line(), c.line) << c.what;
      EXPECT_EQ(std::string(error.what()),
                "careers.car:" + std::to_string(c.line) + ": Invalid numeric input")
          << c.what;
    }
  }
}

class TextFileOnDisk : public ::testing::Test {
 protected:
  // Binary mode puts the bytes on disk as given, line ends included. The stream closes with the
  // statement, so the file is complete when the test opens it.
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }
  // Must stay above folder_, which refers to the path inside it: members are set up in the order
  // they are declared.
  testing::ScratchFolder scratch_{"chargen-textfile"};
  const std::filesystem::path& folder_ = scratch_.Path();
};

TEST_F(TextFileOnDisk, OpensByTheExactName) {
  Write("human-m.nam", "10 Otto\r\n");
  TextFile file = TextFile::Open(folder_, "human-m.nam");
  EXPECT_EQ(file.ReadNumber(), 10);
  EXPECT_EQ(file.ReadTextAfterNumbers(), "Otto");
  EXPECT_EQ(file.Name(), "human-m.nam");
}

TEST_F(TextFileOnDisk, FindsANameThatDiffersOnlyInCase) {
  Write("ELF-P.NAM", "100 Ael\r\n");
  TextFile file = TextFile::Open(folder_, "Elf-p.nam");
  EXPECT_EQ(file.ReadNumber(), 100);
  EXPECT_EQ(file.Name(), "ELF-P.NAM");  // errors name the file the user can see
}

// Needs a file system that tells letter case apart; on one that does not, the second Write would
// replace the first file's content.
TEST_F(TextFileOnDisk, PrefersTheExactNameOverOtherCases) {
  Write("Elf-p.nam", "1 exact\r\n");
  Write("elf-p.nam", "1 other\r\n");
  TextFile file = TextFile::Open(folder_, "Elf-p.nam");
  file.ReadNumber();
  EXPECT_EQ(file.ReadTextAfterNumbers(), "exact");
}

TEST_F(TextFileOnDisk, ReportsAFileThatCannotBeRead) {
  std::filesystem::create_directory(folder_ / "warrior.car");
  std::filesystem::create_symlink("loop.car", folder_ / "loop.car");
  // Lengths are given because the bytes include NULs, at which a plain literal would end: a mark
  // of 2 bytes and 4 characters of 2 bytes make 10, and the 7 characters of the next text make 14.
  Write("bom.skl", std::string("\xFF\xFE"
                               "5\0 \0S\0k\0",
                               10));
  Write("plain.skl", std::string("5\0 \0S\0k\0i\0l\0l\0", 14));  // UTF-16 without a mark
  const struct {
    const char* what;
    std::filesystem::path folder;
    std::string name;
    const char* message;
  } cases[] = {
      {"a missing file", folder_, "rogue.car", "File not found"},
      {"a missing folder", folder_ / "nowhere", "rogue.car", "File not found"},
      {"a folder in place of the file", folder_, "warrior.car", "Is a folder, not a file"},
      {"a name too long for the system", folder_, std::string(300, 'x'), "Invalid filename"},
      {"a link to itself", folder_, "loop.car", "Symbolic links that loop"},
      {"UTF-16 with its mark", folder_, "bom.skl",
       "UTF-16 text, which data files are not: save it as UTF-8 (or Latin-1)"},
      {"UTF-16 without it", folder_, "plain.skl",
       "UTF-16 text, which data files are not: save it as UTF-8 (or Latin-1)"},
  };
  for (const auto& c : cases) {
    try {
      TextFile::Open(c.folder, c.name);
      ADD_FAILURE() << c.what << " was opened";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message) << c.what;
      EXPECT_EQ(error.Line(), 0) << c.what;
    }
  }
}

TEST_F(TextFileOnDisk, RefusesWhatIsNoPlainFileOfTextSizeBeforeReadingIt) {
  ASSERT_EQ(::mkfifo((folder_ / "rogue.car").c_str(), 0600), 0);  // would block an open for reading
  std::filesystem::create_symlink("/dev/zero", folder_ / "ranger.car");  // would never end
  {
    // Creates an empty file, then sets its size to 1 GiB without writing, so the test needs hardly
    // any disk space. The other file is a single byte over the limit, and the check after the loop
    // takes that byte off again to show where the limit lies.
    std::ofstream(folder_ / "academic.car");  // sparse: a size, yet no blocks
    std::filesystem::resize_file(folder_ / "academic.car", 1ull << 30);
    std::ofstream(folder_ / "warrior.car");
    std::filesystem::resize_file(folder_ / "warrior.car", kMostDataFileBytes + 1);
  }
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"rogue.car", "Not a plain file: a pipe, a device or a socket is never read as data"},
      {"ranger.car", "Not a plain file: a pipe, a device or a socket is never read as data"},
      {"academic.car", "Larger than 16 MB, which no data file needs"},
      {"warrior.car", "Larger than 16 MB, which no data file needs"},
  };
  for (const auto& c : cases) {
    try {
      TextFile::Open(folder_, c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message) << c.name;
      EXPECT_EQ(std::string(error.what()), std::string(c.name) + ": " + c.message);
    }
  }
  // A file of exactly the largest size is read.
  std::filesystem::resize_file(folder_ / "warrior.car", kMostDataFileBytes);
  TextFile largest = TextFile::Open(folder_, "warrior.car");
  // The file holds nothing but NUL bytes. They are skipped like other control characters, so this
  // 0 is the one given at the end of the text, not a number that was found.
  EXPECT_EQ(largest.ReadNumber(), 0);
  EXPECT_TRUE(largest.AtEnd());
}

// Lines are searched several characters at a time: a line end is found
// wherever it stands, after tabs, control and 8-bit characters alike.
TEST(TextFile, FindsALineEndAtEveryPlace) {
  // 0x8D is a CR (0x0D) with its top bit set, and 0x0E is the value right after CR: a search over
  // several bytes at once that drops a bit or compares by range could take either for a line end.
  const std::string fillers[] = {"a", "\t", "\x0e", "\x01", "\xe9", "\x8d", " "};
  for (const std::string& filler : fillers) {
    for (const char* end : {"\r", "\n", "\r\n"}) {
      // Lengths 0 to 19 put the first line end at each offset within a group of 8 or 16 bytes, and
      // past it.
      for (std::size_t length = 0; length < 20; ++length) {
        std::string line;
        for (std::size_t i = 0; i < length; ++i) line += i % 3 == 1 ? filler : std::string("b");
        TextFile file("fixture", line + end + line + "x" + end + "last");
        ASSERT_EQ(file.ReadWholeLine(), line) << length;
        ASSERT_EQ(file.ReadWholeLine(), line + "x") << length;
        ASSERT_EQ(file.Line(), 3);
        ASSERT_EQ(file.ReadWholeLine(), "last");
        ASSERT_TRUE(file.AtEnd());
      }
    }
  }
}

TEST(TextFile, CountsLinesAsItMovesThroughALongFile) {
  std::string content;
  for (int i = 1; i <= 100'000; ++i)
    content += std::to_string(i) + (i % 3 == 0 ? " x\n" : " x\r\n");
  TextFile file("long.nam", content);
  for (int i = 1; i <= 100'000; ++i) {
    ASSERT_EQ(file.Line(), i);
    ASSERT_EQ(file.ReadNumber(), i);
    ASSERT_EQ(file.ReadTextAfterNumbers(), "x");
  }
  EXPECT_TRUE(file.OnlyBlanksLeft());
  // The last line end has been passed, which puts the reader on an empty line after the 100,000
  // written.
  EXPECT_EQ(file.Line(), 100'001);
}

// A reader that asks for the line at every step counts the line ends as it
// passes them; it must agree with one that counts them all at once.
TEST(TextFile, CountsTheSameLineWhenAskedAtEveryStepOrOnce) {
  const std::string contents[] = {
      "1 a\r\n2 b\r\n\r\n3 c",
      "1 a\n2 b\n\n3 c\n",
      "1 a\r2 b\r\r3\r",
      "1\r\n\n\r\r\n2 x\n\r3",
      "\r\n\r\n1 a\r\n",
      "5\r\n6\n\r7\r\n\x1a"
      "8\r\n",
      "*Name\r\nnil\r\nxx\r\n1 2\r\n50 Swimming\r\n0 xx\r\n",
      "a\n\rb\r\n\nc",
  };
  const std::string steps[] = {"LLLLLLLL", "NTNTNTNT", "NLNLNLNL",
                               "BNLBNTLL", "NNNNLLLL", "LNBLNBLT"};
  // L, T and N stand for the same kinds of reading as in Read above, but the results are dropped,
  // as only the line count matters here. A refused number skips the rest of its line instead of
  // throwing, so the run goes on over names and "xx" lines. B asks whether only blanks are left,
  // which must not upset the count.
  auto step = [](TextFile& file, char kind) {
    std::int32_t number = 0;
    if (kind == 'L') file.WholeLine();
    if (kind == 'T') file.TextAfterNumbers();
    if (kind == 'N' && !file.TryReadNumber(number)) file.SkipLine();
    if (kind == 'B') file.OnlyBlanksLeft();
  };
  for (const std::string& content : contents) {
    for (const std::string& kinds : steps) {
      TextFile asked("fixture", content);
      for (std::size_t done = 1; done <= kinds.size(); ++done) {
        step(asked, kinds[done - 1]);
        // A fresh reader replays the steps so far and is asked for its line once, while the other
        // is asked after each step: at step 3 that one answers for the third time, this one for
        // the first.
        TextFile once("fixture", content);
        for (std::size_t i = 0; i < done; ++i) step(once, kinds[i]);
        ASSERT_EQ(asked.Line(), once.Line())
            << kinds << " step " << done << " of " << ::testing::PrintToString(content);
      }
    }
  }
}

TEST_F(TextFileOnDisk, ReportsAFileWithoutReadPermission) {
  // Root reads every file, so the reader runs as nobody in a child process.
  Write("ranger.car", "1\r\n");
  std::filesystem::permissions(folder_ / "ranger.car", std::filesystem::perms::none);
  std::filesystem::permissions(folder_, std::filesystem::perms::all);  // nobody may look inside
  // The child reports through its return value, since a failed EXPECT in another process would not
  // count in this one: 0 for the right message, 1 for a file that opened, 2 for another message.
  const int status = testing::InChild(
      [&] {
        try {
          TextFile::Open(folder_, "ranger.car");
          std::cerr << "an unreadable file was opened\n";
          return 1;
        } catch (const Error& error) {
          if (error.Message() == "File access denied") return 0;
          std::cerr << "the message was \"" << error.Message() << "\"\n";
          return 2;
        }
      },
      {.as_nobody = true});
  EXPECT_EQ(status, 0);
}

// Asks for the mapping directly, as a full disk or too many open files are hard to bring about in
// a test. The tests of Open above expect some of the same texts, so a change of wording touches
// both.
TEST(ErrorMessages, MapTheSystemErrors) {
  EXPECT_EQ(MessageForErrno(ENOENT), "File not found");
  EXPECT_EQ(MessageForErrno(ENAMETOOLONG), "Invalid filename");
  EXPECT_EQ(MessageForErrno(EMFILE), "Too many open files");
  EXPECT_EQ(MessageForErrno(EACCES), "File access denied");
  EXPECT_EQ(MessageForErrno(ENOSPC), "Disk full");
  EXPECT_EQ(MessageForErrno(EISDIR), "Is a folder, not a file");
  EXPECT_EQ(MessageForErrno(ELOOP), "Symbolic links that loop");
  EXPECT_EQ(MessageForErrno(EIO), "Input/output error");
}

}  // namespace
}  // namespace chargen
