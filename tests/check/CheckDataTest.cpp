/*
 * Runs CheckData over data files held in memory and compares its findings, as printed text, with
 * exact expected lists. ValidData builds a set that yields no findings; most tests then replace
 * one file in it, so that whatever is reported comes from that change. Since files refer to each
 * other through exits, skills and spellings, a change in one file can bring findings in another.
 * The expected texts carry line numbers, so they depend on how many lines the record helpers
 * write.
 */
#include "check/CheckData.h"

#include <gtest/gtest.h>

#include "careers/Families.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

std::string Record(const std::string& name, const std::string& exits = "nil\r\n") {
  // The second of the fourteen numbers is the WS advance: the case that puts 2147483647 there
  // expects a finding about WS. The last argument is the count of money dice. Swimming and Rope
  // recur in many records, so they are the spellings that look-alikes in the tests are measured
  // against.
  return testing::Record(name, exits, "0 10 0 0 1 0 0 0 0 0 0 0 0 0", "50 Swimming\r\n",
                         "50 Rope\r\n", "1");
}

// The five numbers are upper bounds for Human, Elf, Dwarf, Halfling and Gnome, in that order. They
// must rise from line to line for a career to be drawable, and a Gnome bound of 100 marks the last
// line of the table. Thief has no record in this file: it is the bare name of a family whose
// subcareers have the records.
const char* const kWarriorTable =
    "10 10 10 10 10 Bailiff\r\n"
    "60 60 60 60 60 Soldier\r\n"
    "100 100 100 100 100 Thief\r\n";

// "50 Skill 1" to "50 Skill 10": every skill of the tiny skill lists.
std::string TaughtSkills() {
  // Without a record that teaches them, these skills would each bring a "taught by no career"
  // warning in the lists that offer them, and hide the one finding a case is about.
  std::string skills;
  for (int i = 1; i <= 10; ++i) skills += "50 Skill " + std::to_string(i) + "\r\n";
  return skills;
}

// A complete data set that the checker passes without a word.
testing::FileContents ValidData() {
  // The tiny contents supply the name and skill lists; the career files are then written over with
  // records that agree with each other.
  testing::FileContents files = testing::TinyContents();
  files["warrior.car"] = std::string(kWarriorTable) + "\r\n" + Record("Bailiff") +
                         Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n");
  // Hunter's exit is the only way into "Druid - Level 1"; without it the druid would be reported
  // as never reached.
  files["ranger.car"] = "50 50 50 50 50 Scout\r\n100 100 100 100 100 Hunter\r\n" + Record("Scout") +
                        Record("Hunter", "Druid - Level 1  Mag\r\n");
  // Entertainer stands in the table without a record of its own here, as it names a family; the
  // loop below adds the records of its subcareers.
  files["rogue.car"] =
      "50 50 50 50 50 Beggar\r\n100 100 100 100 100 Entertainer\r\n" + Record("Beggar");
  files["academic.car"] = "50 50 50 50 50 Scribe\r\n100 100 100 100 100 Wizard's Apprentice\r\n" +
                          Record("Scribe") + Record("Wizard's Apprentice");
  files["advanced.car"] = Record("Veteran", "Soldier  War\r\n");
  // The druid teaches every skill of the lists.
  files["magickal.car"] =
      testing::Record("Druid - Level 1", "nil\r\n", "0 10 0 0 1 0 0 0 0 0 0 0 0 0", TaughtSkills(),
                      "50 Rope\r\n", "1");
  // This has to run after the assignments above, since each of them replaces the whole text of its
  // file and would wipe out the records appended here.
  for (const CareerFamily& family : CareerFamilies()) {
    // A reference, so that the records are appended to the file in the set and not to a copy.
    std::string& records = files[family.File];
    for (const std::string& subcareer : SubcareersOf(family)) records += Record(subcareer);
  }
  return files;
}

// Turns findings into the text a user reads, keeping their order. Comparing whole lists of text
// checks file, line, severity and wording at once, and a failing test prints the findings
// themselves.
std::vector<std::string> Formatted(const DataReport& report) {
  std::vector<std::string> lines;
  for (const Finding& finding : report.Findings) lines.push_back(FormatFinding(finding));
  return lines;
}

TEST(CheckData, PassesACompleteDataSetAndCountsIt) {
  const DataReport report = CheckData(testing::InMemory(ValidData()));
  // Every other test rests on this: if the unchanged set gave a finding, that finding would turn
  // up in their results as well.
  EXPECT_EQ(Formatted(report), std::vector<std::string>{});
  // The totals cover the tiny contents and the subcareers of all families together, so adding a
  // list, a name or a family changes them. The 13 names include the single one in human-m.nam,
  // which the long-file test below replaces.
  EXPECT_EQ(FormatSummary(report),
            "24 files, 54 careers, 13 names, 40 skills: 0 errors, 0 warnings");
}

// Each case puts one file in place of the valid one and expects the complete list of findings, so
// an extra finding fails as surely as a missing one. When Soldier loses its record, Veteran loses
// its only way in, yet just the missing record and the broken exits are expected, with no warning
// that Veteran is unreached.
TEST(CheckData, ReportsWhatIsWrongAndWhere) {
  // The plain nine-line record of Bailiff, shared by the cases that change only the table above
  // it.
  const std::string record = Record("Bailiff");
  // Worked example from the academic.skl case: Riding repeats the bounds 50 50 50 50 0 of the line
  // before, so no roll falls to it. A Human can then draw Reading and Writing or Swimming, which
  // makes 2, while a Gnome, whose first two bounds are 0, can draw only Swimming, which makes 1.
  const struct {
    // Decides which limits apply: the human and Dwarf-f name lists below must reach 1000, while
    // Elf-p.nam and Elf-sm.nam end at 100.
    const char* file;
    // A std::string can hold a zero byte, which one case adds with std::string(1, '\0') because a
    // conversion from a plain literal would stop there. Some literals are split after a hex escape
    // for a similar reason: in "\x07" "dier" the letter d is a hex digit and would otherwise be
    // taken into the escape.
    std::string content;  // empty: the file is missing
    std::vector<std::string> findings;
  } cases[] = {
      {"rogue.skl", "", {"rogue.skl: error: File not found"}},
      {"human-m.nam", "300 Adam\r\nlots Bert\r\n", {"human-m.nam:2: error: Invalid numeric input"}},
      {"Dwarf-f.nam",
       "100 Una\r\n600 Ulla\r\n",
       {"Dwarf-f.nam: error: the thresholds end at 600, below 1000: higher rolls find no name"}},
      {"Elf-p.nam", "\r\n\r\n", {"Elf-p.nam: error: the list holds no names"}},
      {"Elf-sm.nam",
       "50 rin\r\n40 dor\r\n100 \r\n100 las\r\n",
       {"Elf-sm.nam:2: warning: \"dor\" can never be drawn: its threshold 40 does not rise above "
        "50",
        "Elf-sm.nam:3: warning: an entry without a name",
        "Elf-sm.nam:4: warning: this entry and those after it are never read: the list reaches 100 "
        "on line 3"}},
      {"human-fc.nam",
       "1000 Ella\r\n",
       {"human-fc.nam: warning: a compound name needs two different names, and this list can give "
        "only 1"}},
      {"ranger.skl",
       testing::TenSkills().substr(0, testing::TenSkills().find("100 100 100 100 100")),
       {"ranger.skl: error: the Human column ends at 90, below 100: higher rolls find no skill",
        "ranger.skl: error: the Elf column ends at 90, below 100: higher rolls find no skill",
        "ranger.skl: error: the Dwarf column ends at 90, below 100: higher rolls find no skill",
        "ranger.skl: error: the Halfling column ends at 90, below 100: higher rolls find no skill",
        "ranger.skl: error: the Gnome column ends at 90, below 100: higher rolls find no skill"}},
      {"academic.skl",
       "50 50 50 50 0 Reading and Writing\r\n50 50 50 50 0 Riding\r\n"
       "100 100 100 100 100 Swimming\r\n",
       {"academic.skl:2: warning: \"Riding\" can never be drawn by any race",
        "academic.skl: warning: a Human can draw only 2 different skills from this list",
        "academic.skl: warning: an Elf can draw only 2 different skills from this list",
        "academic.skl: warning: a Dwarf can draw only 2 different skills from this list",
        "academic.skl: warning: a Halfling can draw only 2 different skills from this list",
        "academic.skl: warning: a Gnome can draw only 1 different skills from this list",
        "academic.skl:1: warning: \"Reading and Writing\" is taught by no career: no record's "
        "skills give it, so only the class skill draw can",
        "academic.skl:2: warning: \"Riding\" is taught by no career: no record's skills give it, "
        "so only the class skill draw can"}},
      {"warrior.car",
       "100 100 100 100 100 Soldier\r\n" +
           Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\nThief  Thi\r\n"),
       {"warrior.car:1: error: a career table of a single line cannot be drawn from: the draw "
        "passes over the first line"}},
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 60 60 60 60 Soldier\r\n",
       {"warrior.car:2: error: the career table never ends: no line has a Gnome bound of 100",
        "warrior.car:2: error: the Human column ends at 60, below 100: higher rolls read past the "
        "table",
        "warrior.car:2: error: the Elf column ends at 60, below 100: higher rolls read past the "
        "table",
        "warrior.car:2: error: the Dwarf column ends at 60, below 100: higher rolls read past the "
        "table",
        "warrior.car:2: error: the Halfling column ends at 60, below 100: higher rolls read past "
        "the table",
        "warrior.car:2: error: the Gnome column ends at 60, below 100: higher rolls read past the "
        "table",
        "warrior.car:1: error: \"Bailiff\" has no record in this file",
        "warrior.car:2: error: \"Soldier\" has no record in this file",
        "advanced.car:2: error: the exit \"Soldier  War\" leads to \"Soldier\", which has no "
        "record in \"warrior.car\""}},
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 60 60 60 60 Soldier\r\n" + record,
       {"warrior.car:3: error: the career table runs on into this line, which is no table line: no "
        "line before it has a Gnome bound of 100",
        "advanced.car:2: error: the exit \"Soldier  War\" leads to \"Soldier\", which has no "
        "record in \"warrior.car\""}},
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 60 60 60 60 Soldier\r\n50 50 50 50 50 Guard\r\n100 100 100 "
       "100 100  Thief\r\n" +
           record + Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n") + record,
       {"warrior.car:24: warning: a second record of \"Bailiff\": only the one on line 5 is ever "
        "read",
        "warrior.car:3: warning: \"Guard\" can never be drawn by any race",
        "warrior.car:3: error: \"Guard\" has no record in this file",
        "warrior.car:4: error: \" Thief\" has no record in this file"}},
      {"advanced.car",
       Record("Veteran", "Soldier  War\r\n") + Record("Hermit") + Record("Hermit"),
       {"advanced.car:19: warning: a second record of \"Hermit\": only the one on line 10 is ever "
        "read",
        "advanced.car:10: warning: \"Hermit\" is never reached: no class table and no exit leads "
        "to it"}},
      {"advanced.car",
       Record("Veteran",
              "Soldier  War\r\nSoldier  war\r\nnil\r\nSoldier--War\r\nSergeant  War\r\n") +
           Record("Hermit", "nil\r\nSoldier  War\r\n") + Record("Magus", "Druid  Mag\r\n"),
       {"advanced.car:16: warning: the exits after \"nil\" are never taken: \"nil\" marks a career "
        "without exits",
        "advanced.car:25: warning: the exit to \"Druid\" takes a magickal career without a level "
        "(\"Level 1\" to \"Level 4\"): it gives no magick points",
        "advanced.car:25: error: the exit \"Druid  Mag\" leads to \"Druid\", which has no record "
        "in \"magickal.car\"",
        "advanced.car:3: error: the exit \"Soldier  war\" names the file code \"war\", which is "
        "none of Aca, Adv, Art, Ent, Mag, Ran, Rog, Thi, War",
        "advanced.car:4: error: the exit \"nil\" names the file code \"nil\", which is none of "
        "Aca, Adv, Art, Ent, Mag, Ran, Rog, Thi, War",
        "advanced.car:6: error: the exit \"Sergeant  War\" leads to \"Sergeant\", which has no "
        "record in \"warrior.car\""}},
      {"thieves.car",
       Record("Thief - General") + Record("Thief - Burglar", "Thief - Clipper  Thi\r\n"),
       {"thieves.car:11: error: the exit \"Thief - Clipper  Thi\" leads to \"Thief - Clipper\", "
        "which has no record in \"thieves.car\"",
        "thieves.car: error: there is no record of \"Thief - Clipper\", which the Thief family can "
        "enter",
        "thieves.car: error: there is no record of \"Thief - Embezzler\", which the Thief family "
        "can enter",
        "thieves.car: error: there is no record of \"Thief - Pickpocket\", which the Thief family "
        "can enter"}},
      {"magickal.car",
       "*Druid - Level 1\r\nnil\r\nxx\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n50 Swimming\r\n",
       {"magickal.car:6: error: Read beyond end of file"}},
      // One fault, one finding: the check goes on from the next record or line.
      {"warrior.car",
       kWarriorTable + std::string("\r\n") +
           testing::Record("Bailiff", "nil\r\n", "0 1O 0 0 1 0 0 0 0 0 0 0 0 0", "50 Swimming\r\n",
                           "", "1") +
           Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:8: error: Invalid numeric input: \"1O\" has the letter O among its digits"}},
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 6O 60 60 60 Soldier\r\n100 100 100 100 100 Thief\r\n\r\n" +
           record + Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:2: error: Invalid numeric input: \"6O\" has the letter O among its digits"}},
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 60 60 60 60 Soldier\r\n1OO 100 100 100 100 Thief\r\n\r\n" +
           record + Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:3: error: Invalid numeric input: \"1OO\" has the letter O among its digits"}},
      {"advanced.car",
       testing::Record("Veteran", "Soldier  War\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                       "5O Swimming\r\n"),
       {"advanced.car:5: error: Invalid numeric input: \"5O\" has the letter O among its digits"}},
      {"human-m.nam",
       "300 Adam\r\n10l0 Bert\r\nmany Carl\r\n1000 Dirk\r\n",
       {"human-m.nam:2: error: Invalid numeric input: \"10l0\" has the letter l among its digits",
        "human-m.nam:3: error: Invalid numeric input"}},
      {"Elf-sm.nam",
       "100 rin\r\nl00 dor\r\n",  // no draw reads past 100, so no command stops there
       {"Elf-sm.nam:2: warning: this entry and those after it are never read: the list reaches 100 "
        "on line 1"}},
      {"rogue.skl",
       "10 10 10 1O 10 Swimming\r\n" + testing::TenSkills(),
       {"rogue.skl:1: error: Invalid numeric input: \"1O\" has the letter O among its digits"}},
      // The likely slips of an editor.
      {"human-m.nam",
       "\xEF\xBB\xBF"
       "1000 Adam\r\n",
       {"human-m.nam:1: error: the file begins with a byte-order mark (EF BB BF), which the "
        "commands read as part "
        "of its first line: save the file without one"}},
      {"advanced.car",
       "\xEF\xBB\xBF" + Record("Veteran", "Soldier  War\r\n"),
       {"advanced.car:1: error: the file begins with a byte-order mark (EF BB BF), which the "
        "commands read as part "
        "of its first line: save the file without one"}},
      {"human-m.nam",
       "1000 Adam\n",
       {"human-m.nam:1: warning: the lines end in LF alone, where data files end them in CR LF"}},
      {"Elf-p.nam",
       "50 Ael\r\n\r\n100 Bel\n",
       {"Elf-p.nam:3: warning: the line ends are mixed: this line ends in LF alone, line 1 in CR "
        "LF"}},
      {"Elf-p.nam",
       "50 Ael\n60 Bel\n100 Cel\r\n",
       {"Elf-p.nam:3: warning: the line ends are mixed: this line ends in CR LF, line 1 in LF "
        "alone"}},
      {"advanced.car",
       Record("Veteran", "Veteran  Adv\r\n"),
       {"advanced.car:1: warning: \"Veteran\" exits only to itself: an advancement from it enters "
        "it again"}},
      // What a command refuses, the check reports at its place.
      {"warrior.car",
       kWarriorTable + std::string("\r\n") +
           testing::Record("Bailiff", "nil\r\n", "0 10 0 0 1 0 0 0 0 0 0 0 0 0", "", "",
                           "1000001") +
           Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:11: error: The career \"Bailiff\" asks for 1000001 money dice, more than "
        "1000000"}},
      {"warrior.car",
       kWarriorTable + std::string("\r\n") +
           testing::Record("Bailiff", "nil\r\n", "0 10 0 0 1 0 0 0 0 0 0 0 0 0", "", "", "5000") +
           Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {}},
      {"warrior.car",
       kWarriorTable + std::string("\r\n") +
           testing::Record("Bailiff", "nil\r\n", "0 2147483647 0 0 1 0 0 0 0 0 0 0 0 0") +
           Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:8: error: The career \"Bailiff\" lets WS rise by 2147483647, more than "
        "100000"}},
      // Data quoted in a finding cannot reach the terminal as control codes.
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 60 60 60 60 Sol\x1b]0;owned\x07"
       "dier\r\n100 100 100 100 100 Thief\r\n" +
           record + Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:2: error: \"Sol\\x1B]0;owned\\x07dier\" has no record in this file"}},
      {"warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 60 60 60 60 Sol" + std::string(1, '\0') +
           "dier\r\n100 100 100 100 100 Thief\r\n" + record +
           Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n"),
       {"warrior.car:2: error: \"Sol\\0dier\" has no record in this file"}},
  };
  for (const auto& c : cases) {
    // A fresh set for each case, so that no change carries over into the next.
    testing::FileContents files = ValidData();
    // Erasing first is what makes a case with empty content mean a missing file. A file that is
    // present but empty therefore cannot be written as a case in this table.
    files.erase(c.file);
    if (!c.content.empty()) files[c.file] = c.content;
    EXPECT_EQ(Formatted(CheckData(testing::InMemory(files))), c.findings) << c.file;
  }
}

// Legal data that is surely not meant: a skill no career teaches, one skill or
// trapping spelt two ways or named twice, a missile weapon without
// ammunition, a book without letters.
TEST(CheckData, WarnsOfKitsAndSpellingsThatAreSurelyNotMeant) {
  // Raises nothing worth a finding, so the cases below turn on skills and trappings alone.
  const std::string scheme = "0 10 0 0 1 0 0 0 0 0 0 0 0 0";
  // Line 5 is the veteran's first skill, line 7 its first trapping.
  auto veteran = [&](const std::string& skills, const std::string& trappings) {
    return testing::Record("Veteran", "Soldier  War\r\n", scheme, skills, trappings, "1");
  };
  // Begins with a blank because it follows the quoted skill name. As a plain pointer it needs a
  // std::string on its left to be joined to a literal.
  const char* const untaught =
      " is taught by no career: no record's skills give it, so only the class skill draw can";
  // The cases without findings, and the entries that are passed over, mark the limits of each
  // warning. "Begging Bowl" and "Spare Bowstrings" are not bows, nor is "Bookish Air" a book. "Bow
  // or Crossbow" needs both arrows and bolts, but a 10 percent chance of ammunition is enough.
  // Figures count in a spelling, so rope of 20 yards is no look-alike of rope of 10 yards.
  const struct {
    const char* file;
    std::string content;
    // Where spellings differ, the one used most is named as the model: "Lamp Oil" on two lines
    // outweighs the earlier "Lamp oil" on one. With one use each, the first stands, as "Rope - 10
    // yards" does.
    std::vector<std::string> findings;
  } cases[] = {
      // Each list that offers an untaught skill is told of it, on its line.
      {"rogue.skl",
       "50 50 50 50 50 Skill 1\r\n60 60 60 60 60 Bow Making\r\n100 100 100 100 100 Skill 2\r\n",
       {"rogue.skl: warning: a Human can draw only 3 different skills from this list",
        "rogue.skl: warning: an Elf can draw only 3 different skills from this list",
        "rogue.skl: warning: a Dwarf can draw only 3 different skills from this list",
        "rogue.skl: warning: a Halfling can draw only 3 different skills from this list",
        "rogue.skl: warning: a Gnome can draw only 3 different skills from this list",
        std::string("rogue.skl:2: warning: \"Bow Making\"") + untaught}},
      // Look-alikes: across a skill list and a record, within a record, and
      // one report for each other spelling however often it recurs.
      {"advanced.car",
       veteran("50 Skill  1\r\n40 swimming.\r\n30 skill 1\r\n20 Swimming\r\n",
               "50 Rope\r\n50 ROPE\r\n"),
       {"advanced.car:5: warning: the skill \"Skill  1\" differs from \"Skill 1\" (warrior.skl:1) "
        "only in case, spacing "
        "or punctuation: one thing, one spelling",
        "advanced.car:6: warning: the skill \"swimming.\" differs from \"Swimming\" "
        "(academic.car:7) only in case, spacing or punctuation: one thing, one spelling",
        "advanced.car:7: warning: the skill \"skill 1\" differs from \"Skill 1\" (warrior.skl:1) "
        "only in case, spacing "
        "or punctuation: one thing, one spelling",
        "advanced.car:11: warning: the trapping \"ROPE\" differs from \"Rope\" (academic.car:9) "
        "only in case, spacing "
        "or punctuation: one thing, one spelling"}},
      {"advanced.car",
       veteran("50 Swimming\r\n",
               "50 Rope - 10 yards\r\n50 Rope 10 Yards\r\n40 Rope - 20 yards\r\n"),
       {"advanced.car:8: warning: the trapping \"Rope 10 Yards\" differs from \"Rope - 10 yards\" "
        "(advanced.car:7) "
        "only in case, spacing or punctuation: one thing, one spelling"}},
      // The spelling used most often stands, wherever it first stands.
      {"advanced.car",
       veteran("50 Swimming\r\n", "50 Lamp oil\r\n50 Lamp Oil\r\n40 Lamp Oil\r\n"),
       {"advanced.car:7: warning: the trapping \"Lamp oil\" differs from \"Lamp Oil\" "
        "(advanced.car:8) only in case, "
        "spacing or punctuation: one thing, one spelling"}},
      // Missile weapons and what they shoot, in the same record.
      {"advanced.car",
       veteran("50 Swimming\r\n",
               "50 Bow\r\n50 Crossbow\r\n50 Arrows - 20\r\n50 Sling\r\n50 Pistol\r\n"
               "50 Spare Bowstrings\r\n50 Begging Bowl\r\n50 Throwing Knives - 4\r\n"),
       {"advanced.car:8: warning: \"Veteran\" gives the missile weapon \"Crossbow\" but nothing "
        "for it to shoot (bolts)",
        "advanced.car:10: warning: \"Veteran\" gives the missile weapon \"Sling\" but nothing for "
        "it to shoot (stones)",
        "advanced.car:11: warning: \"Veteran\" gives the missile weapon \"Pistol\" but nothing for "
        "it to shoot (shot)"}},
      {"advanced.car",
       veteran("50 Swimming\r\n", "50 Bow or Crossbow\r\n50 Arrows - 20\r\n"),
       {"advanced.car:7: warning: \"Veteran\" gives the missile weapon \"Bow or Crossbow\" but "
        "nothing for it to shoot "
        "(bolts)"}},
      {"advanced.car",
       veteran(
           "50 Swimming\r\n",
           "50 Bow or Crossbow\r\n10 Arrows or Bolts - 20\r\n50 Sling\r\n50 Sling Stones - 20\r\n"
           "50 Arquebus\r\n50 Powder and Shot - 20\r\n50 Longbow\r\n50 Quiver of Arrows\r\n"),
       {}},
      // Reading matter needs letters taught in the same record, and at 100.
      {"advanced.car",
       veteran("50 Swimming\r\n", "50 Rope\r\n50 Ledger\r\n50 Writing Kit\r\n"),
       {"advanced.car:8: warning: \"Veteran\" gives \"Ledger\" but does not teach \"Reading "
        "and Writing\" at 100"}},
      {"advanced.car",
       veteran("99 Reading and Writing\r\n", "50 Book of Hours\r\n"),
       {"advanced.car:7: warning: \"Veteran\" gives \"Book of Hours\" but does not teach "
        "\"Reading and Writing\" at 100"}},
      {"advanced.car",
       veteran("100 Reading and Writing\r\n", "50 Sea Charts\r\n50 Bookish Air\r\n"),
       {}},
      // A known synonym of a skill or trapping held elsewhere, where it first
      // stands.
      {"advanced.car",
       veteran("50 Smooth Talk\r\n50 Charm\r\n", "50 Looking Glass\r\n50 Hand Mirror\r\n"),
       {"advanced.car:5: warning: \"Smooth Talk\" names what \"Charm\" (advanced.car:6) names: "
        "one thing, one name",
        "advanced.car:8: warning: \"Looking Glass\" names what \"Hand Mirror\" (advanced.car:9) "
        "names: one thing, one name"}},
      // Ammunition in another record does not count.
      {"advanced.car",
       veteran("50 Swimming\r\n", "50 Crossbow\r\n") + Record("Bolt Maker"),
       {"advanced.car:10: warning: \"Bolt Maker\" is never reached: no class table and no exit "
        "leads to it",
        "advanced.car:7: warning: \"Veteran\" gives the missile weapon \"Crossbow\" but nothing "
        "for it to shoot (bolts)"}},
  };
  for (const auto& c : cases) {
    testing::FileContents files = ValidData();
    // Assigned without a test for empty content, unlike in the table above: here an empty text
    // would be an empty file, not a missing one.
    files[c.file] = c.content;
    // Prints the content on failure, since nearly all cases change the same file and its name
    // would not tell them apart.
    EXPECT_EQ(Formatted(CheckData(testing::InMemory(files))), c.findings) << c.content;
  }
}

// Careers the rules reach by their own ways are not reported as unreached: a
// subcareer through its family's bare name, a magickal level through the level
// below it; a career that only an unreached career leads to is.
TEST(CheckData, FollowsEveryWayIntoACareer) {
  testing::FileContents files = ValidData();
  // Level 2 is entered through Level 1's exit. Levels 3 and 4 lead only to each other, so asking
  // merely whether some exit names a career would pass both; the check has to follow exits from
  // careers already reached.
  files["magickal.car"] = testing::Record("Druid - Level 1", "Druid - Level 2  Mag\r\n",
                                          "0 10 0 0 1 0 0 0 0 0 0 0 0 0", TaughtSkills(), "", "1") +
                          Record("Druid - Level 2", "Druid - Level 1  Mag\r\n") +
                          Record("Druid - Level 3", "Druid - Level 4  Mag\r\n") +
                          Record("Druid - Level 4", "Druid - Level 3  Mag\r\n");
  EXPECT_EQ(Formatted(CheckData(testing::InMemory(files))),
            (std::vector<std::string>{"magickal.car:27: warning: \"Druid - Level 3\" is never "
                                      "reached: no class table and no exit leads to it",
                                      "magickal.car:36: warning: \"Druid - Level 4\" is never "
                                      "reached: no class table and no exit leads to it"}));
}

// Reading counts lines as it goes: a list of 100,000 names and a table of
// 80,000 careers are checked in one pass each.
TEST(CheckData, ChecksLongFilesInOnePass) {
  testing::FileContents files = ValidData();
  std::string names;
  // Whole-number division gives each threshold from 1 to 999 to a hundred lines. The first 99
  // lines get 0, which does not rise above the start, and the last line gets 1000, which completes
  // the list. Only 1,000 lines raise the threshold, so 99,000 names can never be drawn.
  for (int i = 1; i <= 100'000; ++i) names += std::to_string(i / 100) + " Name\r\n";
  files["human-m.nam"] = names;
  std::string table;
  // Thief needs no record in this file, so repeating it adds warnings about bounds but no errors.
  for (int i = 1; i < 80'000; ++i) table += "1 1 1 1 1 Thief\r\n";
  // The closing line brings every column to 100 and ends the table. Soldier is no longer in the
  // table but keeps its record, because Veteran's exit would otherwise lead nowhere and count as
  // an error.
  files["warrior.car"] = table + "100 100 100 100 100 Bailiff\r\n" + Record("Bailiff") +
                         Record("Soldier", "Veteran  Adv\r\nArtisan  Art\r\n");
  const DataReport report = CheckData(testing::InMemory(files));
  EXPECT_EQ(report.Count(Finding::Severity::kError), 0);
  // The valid set holds 13 names; the one in human-m.nam gives way to the 100,000.
  EXPECT_EQ(report.Names, 100'000 + 12);
  // Each line whose threshold or bound does not rise is counted; the first
  // hundred findings of a file are told on their lines, then how many more.
  int list_warnings = 0;
  int table_warnings = 0;
  std::vector<std::string> notes;
  for (const Finding& finding : report.Findings) {
    // Notes are collected before the text test below, which skips every message that does not
    // speak of an entry that can never be drawn.
    if (finding.Level == Finding::Severity::kNote) notes.push_back(FormatFinding(finding));
    if (finding.Message.find("can never be drawn") == std::string::npos) continue;
    if (finding.File == "human-m.nam") ++list_warnings;
    if (finding.File == "warrior.car") ++table_warnings;
  }
  EXPECT_EQ(list_warnings, kMostFindingsShownPerFile);
  EXPECT_EQ(table_warnings, kMostFindingsShownPerFile);
  // Count takes in warnings that the list of findings leaves out. This is a lower bound, so
  // further warnings from the shortened table do no harm.
  EXPECT_GE(report.Count(Finding::Severity::kWarning), 99'000 + 79'997);  // those not shown too
  // The notes give what is left after the hundred shown: 99,000 less 100 is 98,900 for the names,
  // and 79,898 stands for 79,998 warnings in warrior.car.
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "human-m.nam: note: and 98900 more warnings in this file, not shown: mend "
                       "these first",
                       "warrior.car: note: and 79898 more warnings in this file, not shown: mend "
                       "these first"}));
}

// A record's skills and trappings are placed on the lines the reader found
// them on, even where the text keeps a trailing blank: 20,000 of them once
// took a search to the record's end each.
TEST(CheckData, PlacesEveryEntryOfALongRecordOnItsLine) {
  testing::FileContents files = ValidData();
  std::string skills;
  // The blank before the line end is deliberate: it stays part of the skill's name, as the
  // expected text "Riding " shows.
  for (int i = 0; i < 20'000; ++i) skills += "1 Riding \r\n";
  skills += "1 riding\r\n";
  // Line 5 is the veteran's first skill.
  files["advanced.car"] = testing::Record(
      "Veteran", "Soldier  War\r\n", "0 10 0 0 1 0 0 0 0 0 0 0 0 0", skills, "50 Rope\r\n", "1");
  EXPECT_EQ(Formatted(CheckData(testing::InMemory(files))),
            (std::vector<std::string>{
                "advanced.car:20005: warning: the skill \"riding\" differs from \"Riding \" "
                "(advanced.car:5) only in case, spacing or punctuation: one thing, one spelling"}));
}

}  // namespace
}  // namespace chargen
