// `chargen generate` with die results given: logged rolls replayed, rolls typed
// at the table, each read only when it is needed, from files, pipes and
// sources that never end.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "cli/Generate.h"
#include "cli/GenerateFixture.h"
#include "support/Scripts.h"

namespace chargen {
namespace {

TEST_F(GenerateTest, ReplaysTheLoggedRolls) {
  const Result logged =
      Generate({"--seed", "11", "--count", "2", "--log-rolls", "--format", "json"});
  ASSERT_EQ(logged.status, 0) << logged.err;
  EXPECT_NE(logged.err.find("D100 -> "), std::string::npos);
  const Result replayed =
      Generate({"--rolls", "-", "--count", "2", "--format", "json"}, logged.err);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, logged.out);
  EXPECT_EQ(replayed.err, "");
}

// A rolls file that cannot be read is told with its name and the system's
// reason, exit 1, and the output it was to make is not left half-written.
TEST_F(GenerateTest, TellsARollsFileThatCannotBeRead) {
  std::filesystem::create_directories(folder_ / "rolls-folder");
  std::filesystem::create_directories(folder_ / "out");
  const struct {
    std::string rolls, message;
  } cases[] = {
      {(folder_ / "rolls-folder").string(), "Is a folder, not a file"},
      {"/proc/self/mem", "Input/output error"},  // opens, then fails to read
      {(folder_ / "none.txt").string(), "File not found"},
  };
  for (const auto& c : cases) {
    const Result result =
        Generate({"--rolls", c.rolls, "--output", (folder_ / "out" / "party.txt").string()});
    EXPECT_EQ(result.status, 1) << c.rolls;
    EXPECT_EQ(result.err, "chargen: " + c.rolls + ": " + c.message + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "out")) << c.rolls;
  }
}

// A roll log that cannot be written whole stops the run as a failure: a log
// cut short could not be replayed.
TEST_F(GenerateTest, FailsWhenTheRollLogCannotBeWritten) {
  // Takes 100 bytes, then fails as a full disk does.
  class FillingBuffer : public std::streambuf {
   protected:
    int_type overflow(int_type c) override {
      if (++taken_ > 100 || traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::eof();
      return c;
    }

   private:
    int taken_ = 0;
  } full;
  std::ostream err(&full);
  std::istringstream in;
  std::ostringstream out;
  const auto sheet = folder_ / "party.txt";
  const int status = GenerateCommand(
      {"--data", Data(), "--seed", "1", "--count", "50", "--log-rolls", "--output", sheet.string()},
      in, out, err);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(std::filesystem::exists(sheet));
}

// Memory that runs out mid-run (here, in the middle of reading the rolls) is
// told in one line, status 1, and the file being written is not left behind.
TEST_F(GenerateTest, RunningOutOfMemoryLeavesNoFileBehind) {
  // Gives a few rolls, then fails as an allocation does.
  class RunningOut : public std::streambuf {
   protected:
    int_type underflow() override {
      if (given_) throw std::bad_alloc();
      given_ = true;
      setg(rolls_, rolls_, rolls_ + sizeof rolls_ - 1);
      return traits_type::to_int_type(*gptr());
    }

   private:
    bool given_ = false;
    char rolls_[12] = "50 1 3 3 3 ";
  } source;
  std::istream in(&source);
  std::ostringstream out, err;
  std::filesystem::create_directories(folder_ / "out");
  const int status = GenerateCommand({"--data", Data(), "--rolls", "-", "--count", "3", "--output",
                                      (folder_ / "out" / "party.txt").string()},
                                     in, out, err);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.str(), "chargen: out of memory\n");
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "out"));
}

TEST_F(GenerateTest, TakesDiceRolledAtTheTable) {
  // Human, female, the profile, gold, a single name, four skills, the career.
  std::string rolls;
  for (int roll : testing::Concat({{50, 2},
                                   testing::ProfileRolls(20),
                                   {3},
                                   testing::AgeRolls("Human", 35),
                                   {2},
                                   {1, 2, 3},
                                   {9, 1000},
                                   {5, 15, 25, 35},
                                   {1}})) {
    rolls += std::to_string(roll) + (roll == 1000 ? "\n" : " ");
  }
  const Result result = Generate({"--rolls", "-", "--class", "Rogue", "--format", "json"}, rolls);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\"name\": \"Berta\""), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\"current_career\": \"Smuggler\""), std::string::npos) << result.out;

  std::string nuls;  // a token is cut at 32 characters
  for (int i = 0; i < 32; ++i) nuls += "\\0";
  const struct {
    std::string rolls;
    std::string message;
  } failures[] = {
      {"50 2 1 1", "chargen: standard input: roll 5 (D10): the script of rolls has run out\n"},
      {"50\n0", "chargen: standard input: roll 2: 0 cannot be rolled on a D2\n"},
      {"D100 -> 50\nD6 -> 2",
       "chargen: standard input: roll 2: the script has a D6 here, but a D2 is rolled\n"},
      {"50 two", "chargen: standard input:1: \"two\" is no die result\n"},
      {"50\n\n 2\x1b[2J", "chargen: standard input:3: \"2\\x1B[2J\" is no die result\n"},
      {"50 " + std::string(100'000, '\0'),
       "chargen: standard input:1: \"" + nuls + "\"... is no die result\n"},
      {"D100 -> 50 2",
       "chargen: standard input:1: a logged roll stands alone on its line, but \"2\" follows it\n"},
      {"50 D2 -> 2", "chargen: standard input:1: \"D2\" is no die result\n"},
      {"D100\n-> 50", "chargen: standard input:1: \"D100\" is no die result\n"},
      {"D100 ->", "chargen: standard input:1: a logged roll \"D100 ->\" has no result\n"},
      {"Dx -> 5", "chargen: standard input:1: \"Dx\" is no die\n"},
  };
  for (const auto& failure : failures) {
    const Result failed = Generate({"--rolls", "-", "--class", "Rogue"}, failure.rolls);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, failure.message);
    EXPECT_EQ(failed.out, "");
  }
}

// A source of rolls that hands out one line at a time and notes, whenever it
// is asked for the next line, how many sheets the output already holds.
class WatchedRolls : public std::streambuf {
 public:
  WatchedRolls(std::vector<std::string> lines, const std::ostringstream& out)
      : lines_(std::move(lines)), out_(out) {}
  const std::vector<int>& SheetsSeen() const { return sheets_seen_; }

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    sheets_seen_.push_back(Sheets(out_.str()));
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_[0]);
  }

 private:
  static int Sheets(const std::string& text) {
    int sheets = 0;
    for (std::size_t at = 0; (at = text.find("Character generated by", at)) != std::string::npos;
         ++at)
      ++sheets;
    return sheets;
  }
  std::vector<std::string> lines_;
  const std::ostringstream& out_;
  std::vector<int> sheets_seen_;
  std::size_t next_ = 0;
  std::string current_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(GenerateTest, ReadsEachRollWhenItIsNeeded) {
  const Result first = Generate({"--seed", "11", "--log-rolls"});
  const Result both = Generate({"--seed", "11", "--count", "2", "--log-rolls"});
  ASSERT_EQ(both.status, 0) << both.err;
  const std::vector<std::string> first_rolls = Lines(first.err);
  const std::vector<std::string> rolls = Lines(both.err);
  ASSERT_GT(rolls.size(), first_rolls.size());

  std::ostringstream out, err;
  WatchedRolls source(rolls, out);
  std::istream in(&source);
  ASSERT_EQ(GenerateCommand({"--data", Data(), "--rolls", "-", "--count", "2"}, in, out, err), 0)
      << err.str();
  EXPECT_EQ(out.str(), both.out);
  ASSERT_EQ(source.SheetsSeen().size(), rolls.size());
  // Nothing is out before the first roll; the first character is out before
  // the first roll of the second is read.
  EXPECT_EQ(source.SheetsSeen().front(), 0);
  EXPECT_EQ(source.SheetsSeen()[first_rolls.size() - 1], 0);
  EXPECT_EQ(source.SheetsSeen()[first_rolls.size()], 1);
}

// --rolls <(yes 50): a source that never ends gives its rolls all the same.
TEST_F(GenerateTest, TakesRollsFromASourceThatNeverEnds) {
  const Result logged = Generate({"--seed", "13", "--count", "3", "--log-rolls"});
  ASSERT_EQ(logged.status, 0);
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  std::signal(SIGPIPE, SIG_IGN);
  // The rolls of three characters, then more for ever.
  std::thread writer([rolls = logged.err, end = pipe_ends[1]] {
    if (::write(end, rolls.data(), rolls.size()) == static_cast<ssize_t>(rolls.size())) {
      while (::write(end, "7\n", 2) == 2) {
      }
    }
    ::close(end);
  });
  const Result result =
      Generate({"--rolls", "/proc/self/fd/" + std::to_string(pipe_ends[0]), "--count", "3"});
  ::close(pipe_ends[0]);  // the writer now fails and stops
  writer.join();
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, logged.out);
  EXPECT_EQ(result.err, "");  // what is left of an endless source is not counted
}

TEST_F(GenerateTest, CountsTheRollsLeftOverInAFile) {
  const Result logged = Generate({"--seed", "5", "--log-rolls"});
  ASSERT_EQ(logged.status, 0);
  std::ofstream(folder_ / "rolls") << logged.err << "4\n5 6\n";
  const Result replayed = Generate({"--rolls", (folder_ / "rolls").string()});
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, logged.out);
  EXPECT_EQ(replayed.err, "note: 3 die results were left over\n");
}

}  // namespace
}  // namespace chargen
