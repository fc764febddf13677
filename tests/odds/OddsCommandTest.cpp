/*
 * Runs the odds command in process through RunCommandLine, on data files written to a temporary
 * folder, and checks its exit status, output and error text. Each test may edit the files with
 * Write before it calls Run, which puts the folder in front of the test's own options. Bad
 * arguments end with status 2 and data faults with 1, both with nothing on the output. Reports are
 * compared as exact text or as parsed JSON.
 */
#include "cli/Odds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/CommandLine.h"
#include "odds/OddsFixture.h"

namespace chargen {
namespace {

// The fixture of OddsFixture.h in a folder on disk.
class OddsCommandTest : public ::testing::Test {
 protected:
  // The folder bears the name of the running test, so tests run side by side in separate processes
  // do not overwrite each other's files. Removing it first clears what an interrupted run left
  // behind.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("chargen-odds-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const auto& [name, content] : testing::OddsContents()) Write(name, content);
  }
  // Called after a failed ASSERT too, since that only leaves the test body.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Binary mode keeps the \r\n of the contents as it is; text mode on Windows would write \r\r\n.
  // An existing file is replaced, and the stream is a temporary, so the file is closed before the
  // next command reads it.
  void Write(const std::string& name, const std::string& content) {
    std::ofstream(folder_ / name, std::ios::binary) << content;
  }

  struct Result {
    int status;
    std::string out, err;
  };
  // Takes args by value because it inserts the program, the command and the data folder in front.
  // A test can still name another folder: its own --data comes later and is the one that counts,
  // as the /no/such/folder case relies on.
  Result Run(const std::string& command, std::vector<std::string> args) {
    args.insert(args.begin(), {"chargen", command, "--data", folder_.string()});
    std::ostringstream out, err;
    const int status = RunCommandLine(args, out, err);
    return {status, out.str(), err.str()};
  }

  std::filesystem::path folder_;
};

// Each case is found by a part of its message, together with a line of the usage.
TEST_F(OddsCommandTest, BadArgumentsExitWithTwoAndTheUsage) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--colour", "red"}, "unknown option \"--colour\""},
      {{"--race", "Orc"}, "unknown race \"Orc\""},
      {{"--class", "Wizard"}, "unknown class \"Wizard\""},
      {{"--race", "Gnome", "--class", "Ranger"}, "a Gnome cannot be a Ranger"},
      {{"--race"}, "--race needs a value"},
      {{"--careers", "5"}, "--careers is for --long-run"},
      {{"--long-run", "--careers", "0"}, "--careers must be a whole number from 1 to 10000"},
      {{"--long-run", "--careers", "ten"}, "--careers must be a whole number from 1 to 10000"},
      {{"--long-run", "--race", "Elf"}, "--long-run takes no --race or --class"},
      {{"--career", "Soldier", "--class", "Warrior"}, "--career takes no --race or --class"},
      {{"--career", "Soldier", "--long-run"}, "give --career or --long-run, not both"},
      {{"--format", "xml"}, "--format is text or json"},
      {{"--data", "/no/such/folder"}, "the data folder \"/no/such/folder\" does not exist"},
  };
  for (const auto& c : cases) {
    const Result result = Run("odds", c.args);
    EXPECT_EQ(result.status, 2) << c.says;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("chargen odds [--data DIR] --long-run"), std::string::npos) << c.says;
    // Nothing may reach the output before the arguments are accepted, or a script could take it
    // for a report.
    EXPECT_EQ(result.out, "") << c.says;
  }
  // An unknown career can only be found by looking into the data. It also ends with 2, but the
  // exact comparison shows that one line is told, without the usage.
  const Result nobody = Run("odds", {"--career", "Nobody"});
  EXPECT_EQ(nobody.status, 2);
  EXPECT_EQ(nobody.err, "chargen odds: no career file holds a career \"Nobody\"\n");
  // Thief stands in the tables and exits but has no record of its own, so the message points to a
  // name that can be given.
  const Result family = Run("odds", {"--career", "Thief"});
  EXPECT_EQ(family.status, 2);
  EXPECT_EQ(family.err,
            "chargen odds: no career file holds a career \"Thief\"; Thief is entered as one of its "
            "subcareers, such as \"Thief - General\"\n");
}

// The odds tell a data fault exactly as making such a character tells it.
TEST_F(OddsCommandTest, DataFaultIsToldAsGenerateTellsIt) {
  Write("warrior.car",
        "10 10 10 10 10 Bailiff\r\n60 50 100 40 100 Soldier\r\n\r\n" + testing::Record("Soldier"));
  const Result odds = Run("odds", {"--race", "Human", "--class", "Warrior"});
  // Fifty characters make a miss practically impossible: all of them would have to roll 60 or
  // less, a chance of 0.6^50, about 8 in 10^12. The fixed seed settles it for good.
  const Result made =
      Run("generate", {"--race", "Human", "--class", "Warrior", "--count", "50", "--seed", "3"});
  EXPECT_EQ(odds.status, 1);
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(odds.err, "chargen: warrior.car:4: Invalid numeric input\n");
  EXPECT_EQ(odds.err, made.err);
  EXPECT_EQ(odds.out, "");

  // Puts the sound table back, so that the missing advanced.car is the only fault left for the
  // second half.
  Write("warrior.car", testing::OddsContents()["warrior.car"]);
  std::filesystem::remove(folder_ / "advanced.car");
  const Result missing = Run("odds", {"--long-run"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("File not found"), std::string::npos) << missing.err;
}

// The Thief's 60% comes before the Soldier's 40% although the table has them the other way round.
// The whole text is compared, so the column widths count: Career is as wide as its longest entry,
// Thief - General, plus two spaces.
TEST_F(OddsCommandTest, TextIsATableOfPercentagesHighestFirst) {
  const Result result = Run("odds", {"--race", "Halfling", "--class", "Warrior"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "Initial careers: race Halfling, class Warrior, career Random\n"
            "  Chance  Career           File\n"
            "  60.00%  Thief - General  thieves.car\n"
            "  40.00%  Soldier          warrior.car\n");
}

TEST_F(OddsCommandTest, JsonHasTheFieldsOfEachReport) {
  using Json = nlohmann::json;
  const Result initial = Run("odds", {"--format", "json"});
  // Fatal, since parsing the empty output of a failed run would throw and hide the error text
  // shown here.
  ASSERT_EQ(initial.status, 0) << initial.err;
  const Json first = Json::parse(initial.out);
  EXPECT_EQ(first["race"], "Random");
  EXPECT_EQ(first["class"], "Random");
  double total = 0;
  // The probabilities are fractions of 1, not the percentages of the text report.
  for (const Json& career : first["careers"]) total += career["probability"].get<double>();
  EXPECT_NEAR(total, 1.0, 1e-12);

  const Result exits = Run("odds", {"--career", "Soldier", "--format", "json"});
  ASSERT_EQ(exits.status, 0) << exits.err;
  const Json second = Json::parse(exits.out);
  EXPECT_EQ(second["career"], "Soldier");
  // Soldier lists Mercenary twice in three entries; the report merges them into one exit of 2/3,
  // which is the highest and so comes first.
  EXPECT_EQ(second["exits"][0]["career"], "Mercenary");
  EXPECT_NEAR(second["exits"][0]["probability"].get<double>(), 2.0 / 3, 1e-12);
  for (const char* race : {"Human", "Elf", "Dwarf", "Halfling", "Gnome"}) {
    EXPECT_TRUE(second["basic"].contains(race)) << race;
  }

  const Result run = Run("odds", {"--long-run", "--careers", "3", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json third = Json::parse(run.out);
  EXPECT_EQ(third["careers"], 3);
  EXPECT_EQ(third["shares"].back()["share"], 0.0);  // the careers never reached close the list
  EXPECT_TRUE(third["shares"][0].contains("file"));
  EXPECT_TRUE(third["files"][0].contains("share"));
}

// A career named in Latin-1 reads as Latin-1 in every JSON report, as the
// window shows it, and one in UTF-8 stays UTF-8.
TEST_F(OddsCommandTest, JsonReadsALatin1CareerAsTheWindowDoes) {
  using Json = nlohmann::json;
  // Renames the careers in each file, so tables, exits and record headings still agree. The
  // Mercenary gets a single Latin-1 byte, which is not valid UTF-8, and the Soldier a two-byte
  // UTF-8 letter.
  for (const auto& [name, content] : testing::OddsContents()) {
    std::string edited = content;
    // Neither new name contains the old one, so stepping on by one byte after a replacement cannot
    // find it again.
    for (std::size_t at = 0; (at = edited.find("Mercenary", at)) != std::string::npos; ++at)
      edited.replace(at, 9, "M\xE9rcenary");
    for (std::size_t at = 0; (at = edited.find("Soldier", at)) != std::string::npos; ++at)
      edited.replace(at, 7, "Sold\xC3\xA4t");
    Write(name, edited);
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--format", "json"},
                                               {"--career", "Sold\xC3\xA4t", "--format", "json"},
                                               {"--long-run", "--format", "json"}}) {
    const Result result = Run("odds", args);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = Json::parse(result.out).dump();
    // Read as Latin-1 by mistake, the two bytes C3 A4 would become the four bytes C3 83 C2 A4, and
    // this search would fail.
    EXPECT_NE(text.find("Sold\xC3\xA4t"), std::string::npos) << args.front();
    if (args.front() != "--format") {  // the initial careers hold no mercenary
      // The byte E9 is the Latin-1 letter whose UTF-8 form is C3 A9.
      EXPECT_NE(text.find("M\xC3\xA9rcenary"), std::string::npos) << args.front();
    }
  }
}

}  // namespace
}  // namespace chargen
