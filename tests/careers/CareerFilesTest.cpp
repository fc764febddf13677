#include "careers/CareerFiles.h"

#include <gtest/gtest.h>

#include "model/CommandError.h"

namespace chargen {
namespace {

TEST(CareerFiles, SplitsAnExitByPositionOnly) {
  const struct {
    const char* entry;
    const char* name;
    const char* code;
  } cases[] = {
      {"Scout  Ran", "Scout", "Ran"},
      {"Wizard - Level 1  Mag", "Wizard - Level 1", "Mag"},
      {"Scout--Ran", "Scout", "Ran"},      // the separators are never looked at
      {"Scout Ran", "Scou", "Ran"},        // one blank too few cuts the name
      {"Scout   Ran", "Scout ", "Ran"},
      {"nil", "", "nil"},                  // "nil" is never split by its readers
      {"ab", "", "ab"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExitCareerName(c.entry), c.name) << c.entry;
    EXPECT_EQ(ExitFileCode(c.entry), c.code) << c.entry;
  }
}

TEST(CareerFiles, NamesTheFileOfAClassOrACode) {
  EXPECT_EQ(ClassFileOf("Academic"), "academic.car");
  EXPECT_EQ(ClassFileOf("Ranger"), "ranger.car");
  EXPECT_EQ(ClassFileOf("Rogue"), "rogue.car");
  EXPECT_EQ(ClassFileOf("Warrior"), "warrior.car");
  EXPECT_THROW(ClassFileOf("warrior"), CommandError);
  EXPECT_THROW(ClassFileOf("Random"), CommandError);

  const std::vector<std::pair<const char*, const char*>> codes = {
      {"Aca", "academic.car"}, {"Adv", "advanced.car"}, {"Art", "artisans.car"},
      {"Ent", "entertai.car"}, {"Mag", "magickal.car"}, {"Ran", "ranger.car"},
      {"Rog", "rogue.car"},    {"Thi", "thieves.car"},  {"War", "warrior.car"},
  };
  for (const auto& [code, file] : codes) EXPECT_EQ(FileOfCode(code), file);
  EXPECT_EQ(FileOfCode("war"), "");
  EXPECT_EQ(FileOfCode("Wa"), "");
  EXPECT_EQ(AllFileCodes().size(), codes.size());
}

TEST(CareerFiles, ListsATableUpToTheLineWhoseGnomeBoundIsAHundred) {
  const struct {
    const char* what;
    const char* table;
    std::vector<std::string> careers;
  } cases[] = {
      {"stops at 100 even before more table lines",
       "10 10 10 10 10 Bailiff\r\n50 50 50 50 99 Soldier\r\n100 100 100 100 100 Watchman\r\n"
       "100 100 100 100 100 Not Read\r\n",
       {"Bailiff", "Soldier", "Watchman"}},
      {"two blanks keep one", "40 40 40 40 40  Bailiff\r\n100 100 100 100 100 Soldier\r\n",
       {" Bailiff", "Soldier"}},
      {"only the Gnome column ends it", "100 100 100 100 99 Bailiff\r\n100 100 100 100 120 Soldier\r\n",
       {"Bailiff", "Soldier"}},
      {"a table that never reaches 100 ends with the file",
       "10 10 10 10 10 Bailiff\r\n20 20 20 20 20 Soldier\r\n\r\n", {"Bailiff", "Soldier"}},
      {"numbers may spread over lines", "10\r\n10\t10 10 10 Bailiff\r\n100 100 100 100 100 Soldier",
       {"Bailiff", "Soldier"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListBasicCareers(TextFile("warrior.car", c.table)), c.careers) << c.what;
  }
  const std::vector<TableLine> table =
      ReadCareerTable(TextFile("rogue.car", "\r\n5 6 7 8 9 Beggar\r\n100 100 100 100 100 Thief\r\n"));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Bounds, (std::array<std::int32_t, 5>{5, 6, 7, 8, 9}));
  EXPECT_EQ(table[0].Line, 2);
  EXPECT_EQ(table[1].Line, 3);
}

const char* const kRecords =
    "100 100 100 100 100 Bounty Hunter\r\n"
    "\r\n"
    "*Bounty Hunter \r\n"  // not the name line of "Bounty Hunter": a trailing blank
    "Nobody  War\r\n"
    "xx\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n0 xx\r\n0 xx\r\n0\r\n"
    "\r\n"
    "*Bounty Hunter\r\n"
    "Mercenary  War\r\n"
    "Marksman  Adv\r\n"
    "xx\r\n"
    "1 10 20 1 1 2 10 1 0 0\r\n"
    "  10 10 10 0\r\n"  // the scheme may spread over lines
    "50 Follow Trail\r\n"
    "100 Swim \r\n"
    "25  Ride\r\n"
    "7 xx\r\n"
    "100 Bow or Crossbow\r\n"
    "60 Rope - 10 yards\r\n"
    "0 xx\r\n"
    "2 gold crown dice\r\n"
    "*Hermit\r\n"
    "xx\r\n"  // the first exit line is an exit whatever it says
    "nil\r\n"
    "xx\r\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
    "0 xx\r\n"
    "0 xx\r\n"
    "0\r\n";

TEST(CareerFiles, ReadsARecordFrontToBack) {
  const CareerRecord hunter = ReadCareerRecord(TextFile("ranger.car", kRecords), "Bounty Hunter");
  EXPECT_EQ(hunter.Exits, (std::vector<std::string>{"Mercenary  War", "Marksman  Adv"}));
  EXPECT_EQ(hunter.Scheme, (std::array<std::int32_t, 14>{1, 10, 20, 1, 1, 2, 10, 1, 0, 0, 10, 10, 10, 0}));
  ASSERT_EQ(hunter.Skills.size(), 3u);
  EXPECT_EQ(hunter.Skills[1].Text, "Swim ");
  EXPECT_EQ(hunter.Skills[2].Chance, 25);
  EXPECT_EQ(hunter.Skills[2].Text, " Ride");
  ASSERT_EQ(hunter.Trappings.size(), 2u);
  EXPECT_EQ(hunter.Trappings[0].Text, "Bow or Crossbow");
  EXPECT_EQ(hunter.Trappings[1].Chance, 60);
  EXPECT_EQ(hunter.MoneyDice, 2);

  const CareerRecord hermit = ReadCareerRecord(TextFile("ranger.car", kRecords), "Hermit");
  EXPECT_EQ(hermit.Exits, (std::vector<std::string>{"xx", "nil"}));
  EXPECT_TRUE(hermit.Skills.empty());
  EXPECT_EQ(hermit.MoneyDice, 0);
}

TEST(CareerFiles, RefusesARecordThatIsMissingOrCutShort) {
  const std::string record = "*Scout\r\nHunter  Ran\r\nxx\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n10 Swim\r\n0 xx\r\n";
  const struct {
    const char* what;
    std::string content;
    const char* career;
    const char* located;
  } cases[] = {
      {"a career not in the file", kRecords, "Scout", "ranger.car: There is no career \"Scout\" in \"ranger.car\""},
      {"a name differing in case", kRecords, "bounty hunter",
       "ranger.car: There is no career \"bounty hunter\" in \"ranger.car\""},
      {"exits without xx", "*Scout\r\nHunter  Ran\r\n", "Scout", "ranger.car:3: Read beyond end of file"},
      {"a name line at the very end", "*Scout", "Scout", "ranger.car:1: Read beyond end of file"},
      {"skills without xx", record.substr(0, record.find("0 xx")), "Scout", "ranger.car:6: Read beyond end of file"},
      {"trappings without xx", record, "Scout", "ranger.car:7: Read beyond end of file"},
      {"a word in the scheme", "*Scout\r\nnil\r\nxx\r\n0 0 0 ten 0\r\n", "Scout", "ranger.car:4: Invalid numeric input"},
  };
  for (const auto& c : cases) {
    try {
      ReadCareerRecord(TextFile("ranger.car", c.content), c.career);
      ADD_FAILURE() << c.what << " was read";
    } catch (const IoError& error) {
      EXPECT_EQ(std::string(error.what()), c.located) << c.what;
    }
  }
}

}  // namespace
}  // namespace chargen
