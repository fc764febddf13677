/*
 * Checks the readers of career files against small texts held in memory, so no data file on disk
 * is needed. Such a text opens with a table of basic careers, five bounds and a name to a row, and
 * goes on with records that start at a line of "*" and the career's name. ReadCareerTable gives
 * the rows and ListBasicCareers their names, while ReadCareerRecord searches for one name line and
 * reads on to the money dice. Failures are compared by their whole text, so file, line and wording
 * are all fixed here.
 */
#include "careers/CareerFiles.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/Error.h"

namespace chargen {
namespace {

// The code is the last three characters, and the name is what is left without the last five,
// whatever they are. "Scout  Ran" has 10 characters, so the name is the first 5; "Scout Ran" has
// 9, so it is the first 4. An entry of three characters or fewer is all code and has no name.
TEST(CareerFiles, SplitsAnExitByPositionOnly) {
  const struct {
    const char* entry;
    const char* name;
    const char* code;
  } cases[] = {
      {"Scout  Ran", "Scout", "Ran"},
      {"Wizard - Level 1  Mag", "Wizard - Level 1", "Mag"},
      {"Scout--Ran", "Scout", "Ran"},  // the separators are never looked at
      {"Scout Ran", "Scou", "Ran"},    // one blank too few cuts the name
      {"Scout   Ran", "Scout ", "Ran"},
      {"nil", "", "nil"},  // "nil" is never split by its readers
      {"ab", "", "ab"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExitCareerName(c.entry), c.name) << c.entry;
    EXPECT_EQ(ExitFileCode(c.entry), c.code) << c.entry;
  }
}

// The two lookups treat an unknown word differently: ClassFileOf throws an Error, while FileOfCode
// gives an empty name that its caller has to test for. Both compare letter case exactly, so
// "warrior" is no class and "war" is no code.
TEST(CareerFiles, NamesTheFileOfAClassOrACode) {
  EXPECT_EQ(ClassFileOf("Academic"), "academic.car");
  EXPECT_EQ(ClassFileOf("Ranger"), "ranger.car");
  EXPECT_EQ(ClassFileOf("Rogue"), "rogue.car");
  EXPECT_EQ(ClassFileOf("Warrior"), "warrior.car");
  EXPECT_THROW(ClassFileOf("warrior"), Error);
  EXPECT_THROW(ClassFileOf("Random"), Error);

  const std::vector<std::pair<const char*, const char*>> codes = {
      {"Aca", "academic.car"}, {"Adv", "advanced.car"}, {"Art", "artisans.car"},
      {"Ent", "entertai.car"}, {"Mag", "magickal.car"}, {"Ran", "ranger.car"},
      {"Rog", "rogue.car"},    {"Thi", "thieves.car"},  {"War", "warrior.car"},
  };
  for (const auto& [code, file] : codes) EXPECT_EQ(FileOfCode(code), file);
  EXPECT_EQ(FileOfCode("war"), "");
  EXPECT_EQ(FileOfCode("Wa"), "");
  // Ties the list above to AllFileCodes: a code added there fails here until it gets a row of its
  // own.
  EXPECT_EQ(AllFileCodes().size(), codes.size());
}

// The row that ends the table still belongs to it. The test is for a fifth bound of 100 or more,
// so 120 ends it as well, while 100 in the first four columns does not: in "100 100 100 100 99
// Bailiff" the 99 lets the reading go on to the next row.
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
      {"two blanks keep one",
       "40 40 40 40 40  Bailiff\r\n100 100 100 100 100 Soldier\r\n",
       {" Bailiff", "Soldier"}},
      {"only the Gnome column ends it",
       "100 100 100 100 99 Bailiff\r\n100 100 100 100 120 Soldier\r\n",
       {"Bailiff", "Soldier"}},
      {"a table that never reaches 100 ends with the file",
       "10 10 10 10 10 Bailiff\r\n20 20 20 20 20 Soldier\r\n\r\n",
       {"Bailiff", "Soldier"}},
      {"numbers may spread over lines",
       "10\r\n10\t10 10 10 Bailiff\r\n100 100 100 100 100 Soldier",
       {"Bailiff", "Soldier"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListBasicCareers(TextFile("warrior.car", c.table)), c.careers) << c.what;
  }
  const std::vector<TableLine> table = ReadCareerTable(
      TextFile("rogue.car", "\r\n5 6 7 8 9 Beggar\r\n100 100 100 100 100 Thief\r\n"));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].Bounds, (std::array<std::int32_t, 5>{5, 6, 7, 8, 9}));
  EXPECT_EQ(table[0].Line, 2);
  EXPECT_EQ(table[1].Line, 3);
}

// A reader that began again at the top for every row would pass over some 3.2 billion lines here
// (80,000 squared, halved). No time is checked, so such a change would show as a run that drags
// on, not as a failed comparison.
TEST(CareerFiles, ListsALongTableInOnePass) {
  std::string content;
  for (int i = 1; i < 80'000; ++i) content += "1 1 1 1 1 Career " + std::to_string(i) + "\r\n";
  content += "100 100 100 100 100 Last\r\n*Last\r\n";
  const std::vector<TableLine> table = ReadCareerTable(TextFile("warrior.car", content));
  ASSERT_EQ(table.size(), 80'000u);
  EXPECT_EQ(table[41'999].Career, "Career 42000");
  EXPECT_EQ(table[41'999].Line, 42'000);
  EXPECT_EQ(table.back().Line, 80'000);
  EXPECT_EQ(ListBasicCareers(TextFile("warrior.car", content)).back(), "Last");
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
    "50 Tracking\r\n"
    "100 Swimming \r\n"
    "25  Riding\r\n"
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
  EXPECT_EQ(hunter.Scheme,
            (std::array<std::int32_t, 14>{1, 10, 20, 1, 1, 2, 10, 1, 0, 0, 10, 10, 10, 0}));
  // "7 xx" closes the skills although its number is not 0: the text "xx" is the mark. The closing
  // line itself is not kept, so three skills remain, and the trappings start right after it.
  ASSERT_EQ(hunter.Skills.size(), 3u);
  EXPECT_EQ(hunter.Skills[1].Text, "Swimming ");
  EXPECT_EQ(hunter.Skills[2].Chance, 25);
  EXPECT_EQ(hunter.Skills[2].Text, " Riding");
  ASSERT_EQ(hunter.Trappings.size(), 2u);
  EXPECT_EQ(hunter.Trappings[0].Text, "Bow or Crossbow");
  EXPECT_EQ(hunter.Trappings[1].Chance, 60);
  EXPECT_EQ(hunter.MoneyDice, 2);

  const CareerRecord hermit = ReadCareerRecord(TextFile("ranger.car", kRecords), "Hermit");
  EXPECT_EQ(hermit.Exits, (std::vector<std::string>{"xx", "nil"}));
  EXPECT_TRUE(hermit.Skills.empty());
  EXPECT_EQ(hermit.MoneyDice, 0);
}

TEST(CareerFiles, ReadsLfLineEndsAsCrLf) {
  std::string lf;
  for (const char* c = kRecords; *c != '\0'; ++c) {
    if (*c != '\r') lf += *c;
  }
  for (const char* career : {"Bounty Hunter", "Hermit"}) {
    const CareerRecord crlf = ReadCareerRecord(TextFile("ranger.car", kRecords), career);
    const CareerRecord record = ReadCareerRecord(TextFile("ranger.car", lf), career);
    EXPECT_EQ(record.Exits, crlf.Exits) << career;
    EXPECT_EQ(record.Scheme, crlf.Scheme) << career;
    // The sizes must agree before the loop indexes both lists by the same i.
    ASSERT_EQ(record.Skills.size(), crlf.Skills.size()) << career;
    for (std::size_t i = 0; i < record.Skills.size(); ++i)
      EXPECT_EQ(record.Skills[i].Text, crlf.Skills[i].Text);
    ASSERT_EQ(record.Trappings.size(), crlf.Trappings.size()) << career;
    for (std::size_t i = 0; i < record.Trappings.size(); ++i) {
      EXPECT_EQ(record.Trappings[i].Text, crlf.Trappings[i].Text);
    }
    EXPECT_EQ(record.MoneyDice, crlf.MoneyDice) << career;
  }
  EXPECT_EQ(ListBasicCareers(TextFile("ranger.car", lf)),
            std::vector<std::string>{"Bounty Hunter"});
}

// A record may ask for as many money dice and as high an advance as the caps
// allow: the sums still fit in the character's 32-bit values.
TEST(CareerFiles, ReadsMoneyDiceAndAdvancesUpToTheirCaps) {
  // The first advance is the cap and the fourteenth its negative, with twelve zeros between, so
  // the limit is tried at both ends of the scheme and with both signs.
  const std::string most = "*Scout\r\nnil\r\nxx\r\n" + std::to_string(kMostAdvance) +
                           " 0 0 0 0 0 0 0 0 0 0 0 0 -" + std::to_string(kMostAdvance) +
                           "\r\n0 xx\r\n0 xx\r\n" + std::to_string(kMostMoneyDice) + "\r\n";
  const CareerRecord record = ReadCareerRecord(TextFile("ranger.car", most), "Scout");
  EXPECT_EQ(record.Scheme[0], kMostAdvance);
  EXPECT_EQ(record.MoneyDice, kMostMoneyDice);
  // At 6 for each die, 1,000,000 dice give 6,000,000, far below 2,147,483,647. The product is
  // taken in 64 bits so that a cap raised too high fails the check rather than overflowing in it.
  EXPECT_LE(std::int64_t{kMostMoneyDice} * 6, std::numeric_limits<std::int32_t>::max());
  EXPECT_GE(kMostMoneyDice, 1'000'000);  // the dice are legal and cheap; only overflow sets the cap
}

TEST(CareerFiles, RefusesARecordThatIsMissingOrCutShort) {
  // Stops after the "0 xx" that closes the skills, six lines in all. Cases cut it before that
  // line, which leaves five, or add lines of their own.
  const std::string record =
      "*Scout\r\nHunter  Ran\r\nxx\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n10 Swimming\r\n0 xx\r\n";
  const struct {
    const char* what;
    std::string content;
    // A std::string with its length given, since one name holds a NUL at which a const char* would
    // end.
    std::string career;
    const char* located;
  } cases[] = {
      {"a career not in the file", kRecords, "Scout",
       "ranger.car: There is no career \"Scout\" in \"ranger.car\""},
      {"a name differing in case", kRecords, "bounty hunter",
       "ranger.car: There is no career \"bounty hunter\" in \"ranger.car\""},
      {"exits without xx", "*Scout\r\nHunter  Ran\r\n", "Scout",
       "ranger.car:3: Read beyond end of file"},
      {"a name line at the very end", "*Scout", "Scout", "ranger.car:1: Read beyond end of file"},
      {"skills without xx", record.substr(0, record.find("0 xx")), "Scout",
       "ranger.car:6: Read beyond end of file"},
      {"trappings without xx", record, "Scout", "ranger.car:7: Read beyond end of file"},
      {"a word in the scheme", "*Scout\r\nnil\r\nxx\r\n0 0 0 ten 0\r\n", "Scout",
       "ranger.car:4: Invalid numeric input"},
      {"more money dice than the most", record + "0 xx\r\n\r\n1000001\r\n", "Scout",
       "ranger.car:9: The career \"Scout\" asks for 1000001 money dice, more than 1000000"},
      {"an advance beyond the most",
       "*Scout\r\nnil\r\nxx\r\n0 0 0 0 0 0 0\r\n0 100001 0 0 0 0 0\r\n", "Scout",
       "ranger.car:5: The career \"Scout\" lets Dex rise by 100001, more than 100000"},
      {"an advance far beyond 32 bits",
       "*Scout\r\nnil\r\nxx\r\n2147483647 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n", "Scout",
       "ranger.car:4: The career \"Scout\" lets M rise by 2147483647, more than 100000"},
      {"control bytes in the name asked for", kRecords, "Sc\x1b[2Jout\x07",
       "ranger.car: There is no career \"Sc\\x1B[2Jout\\x07\" in \"ranger.car\""},
      {"a NUL in the name asked for", kRecords, std::string("Sc\0out", 6),
       "ranger.car: There is no career \"Sc\\0out\" in \"ranger.car\""},
      // The file cut inside an earlier record: the career asked for was lost
      // with its end, which the message places.
      {"a career lost with the end of a file cut short", record.substr(0, record.find("0 xx")),
       "Hunter",
       "ranger.car:6: There is no career \"Hunter\" in \"ranger.car\": the file ends early, at "
       "line 6, inside the record of \"Scout\""},
  };
  for (const auto& c : cases) {
    try {
      ReadCareerRecord(TextFile("ranger.car", c.content), c.career);
      ADD_FAILURE() << c.what << " was read";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), c.located) << c.what;
    }
  }
}

}  // namespace
}  // namespace chargen
