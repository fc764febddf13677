/*
 * Checks how a character's skills are filled: racial skills first, then draws from the class's
 * list file until the allowance is met. Each list line holds one upper bound per race column and a
 * skill name, and a roll takes the first line whose bound reaches it. Repeats and empty names use
 * up a roll without adding a skill, so the scripts also pin when drawing stops.
 */
#include "rules/Skills.h"

#include <gtest/gtest.h>

#include "model/Error.h"
#include "rules/Race.h"
#include "support/Scripts.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

using testing::Concat;

// RaceIndex has to match the race, because it selects the column of bounds read from the class
// list.
Character Learner(const std::string& race, const std::string& career_class, int allowance) {
  Character c;
  c.Race = race;
  c.RaceIndex = RaceIndexOf(race);
  c.CareerClass = career_class;
  c.SkillAllowance = allowance;
  return c;
}

std::vector<std::string> SkillsOf(const Character& c) {
  std::vector<std::string> skills;
  for (int i = 1; i <= c.SkillCount; ++i) skills.push_back(c.Skills[i]);
  return skills;
}

TEST(GetBasicSkills, GivesTheRacialSkillsFirst) {
  const struct {
    const char* race;
    // The value before the call. The other races gain one that humans do not: the elf with 3 ends
    // with 4 skills, two fixed, Sing for the roll of 3 and Skill 10 for the roll of 100.
    int allowance;
    std::vector<int> rolls;
    std::vector<std::string> skills;
  } cases[] = {
      {"Human", 1, {1}, {"Skill 1"}},
      {"Elf", 1, {}, {"Night Vision", "Excellent Vision"}},  // raised to 2: no third skill
      {"Elf", 2, {2}, {"Night Vision", "Excellent Vision", "Musiscianship"}},
      {"Elf", 3, {3, 100}, {"Night Vision", "Excellent Vision", "Sing", "Skill 10"}},
      {"Dwarf", 2, {1}, {"Night Vision", "Mining", "Metallurgy"}},
      {"Dwarf", 2, {2}, {"Night Vision", "Mining", "Smithing"}},
      {"Halfling", 2, {1}, {"Night Vision", "Cook", "Herb Lore"}},
      {"Halfling", 2, {2}, {"Night Vision", "Cook", "Spec. Weapon - Sling"}},
      {"Halfling", 2, {3}, {"Night Vision", "Cook", "Silent Move - Rural"}},
      {"Gnome", 2, {1}, {"Night Vision", "Smithing", "Jest"}},
      {"Gnome", 2, {2}, {"Night Vision", "Smithing", "Mining"}},
      {"Gnome", 3, {3, 10}, {"Night Vision", "Smithing", "Stone Working", "Skill 1"}},
  };
  const MemoryFiles files = testing::TinyData();
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character = Learner(c.race, "Warrior", c.allowance);
    GetBasicSkills(character, files, dice);
    EXPECT_EQ(SkillsOf(character), c.skills) << c.race << " " << c.allowance;
    // The raised allowance is stored back, so it equals the number of skills whenever the list can
    // fill it.
    EXPECT_EQ(character.SkillAllowance, character.SkillCount) << c.race;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(GetBasicSkills, DrawsClassSkillsByTheRaceColumnAndDropsRepeats) {
  MemoryFiles files;
  // Gnomes never draw Smithing here (their bound does not rise) and draw Riding
  // for any roll up to 50; the empty name and Night Vision are drawn and dropped.
  files.Add("rogue.skl",
            "\r\n 10 10 10 10 10 Night Vision\r\n"
            " 20 20 20 20 50 Riding\r\n"
            " 30 30 30 30 50 Smithing\r\n"
            " 40 40 40 40 60 \r\n"
            "100 100 100 100 100  Swimming\r\n");
  // 1 picks Jest. Then 5 gives Night Vision again, 11 Riding, 50 Riding again, 60 the empty name
  // and 61 Swimming, which makes five. The extra blank before Swimming stays part of the name.
  ScriptedDice gnome_dice({1, 5, 11, 50, 60, 61});
  Character gnome = Learner("Gnome", "Rogue", 4);  // raised to 5
  GetBasicSkills(gnome, files, gnome_dice);
  EXPECT_EQ(SkillsOf(gnome),
            (std::vector<std::string>{"Night Vision", "Smithing", "Jest", "Riding", " Swimming"}));
  EXPECT_ALL_ROLLS_USED(gnome_dice);

  // By the first column 30 is Smithing and 20 is Riding; 21 repeats Smithing and 31 hits the empty
  // name; 41 and 10 fill the last two places. Night Vision counts here, as a human does not have
  // it yet.
  ScriptedDice human_dice({30, 20, 21, 31, 41, 10});
  Character human = Learner("Human", "Rogue", 4);
  GetBasicSkills(human, files, human_dice);
  EXPECT_EQ(SkillsOf(human),
            (std::vector<std::string>{"Smithing", "Riding", " Swimming", "Night Vision"}));
  EXPECT_ALL_ROLLS_USED(human_dice);
}

TEST(GetBasicSkills, StopsWhenTheListCannotFillTheAllowance) {
  MemoryFiles files;
  files.Add("ranger.skl",
            "20 20 20 20 20 Riding\r\n60 60 60 60 60 Swimming\r\n");  // never reaches 100
  // 1 gives Riding, and 61 lies above the last bound of 60, so drawing ends with one skill out of
  // five.
  ScriptedDice short_dice({1, 61});
  Character short_list = Learner("Human", "Ranger", 5);
  GetBasicSkills(short_list, files, short_dice);
  EXPECT_EQ(SkillsOf(short_list), (std::vector<std::string>{"Riding"}));
  EXPECT_ALL_ROLLS_USED(short_dice);

  files.Add("academic.skl", "100 100 100 100 100 Reading and Writing\r\n");  // one skill only
  // The first roll gets the only skill; after that each 100 repeats it, and the limit on fruitless
  // draws ends what would otherwise loop forever.
  ScriptedDice same_dice(Concat({{1}, std::vector<int>(kFruitlessSkillDraws, 100)}));
  Character one_skill = Learner("Human", "Academic", 3);
  GetBasicSkills(one_skill, files, same_dice);
  EXPECT_EQ(SkillsOf(one_skill), (std::vector<std::string>{"Reading and Writing"}));
  EXPECT_ALL_ROLLS_USED(same_dice);
}

TEST(GetBasicSkills, StopsAtAListThatCannotBeRead) {
  MemoryFiles files;
  files.Add("warrior.skl", "10 10 10 10 10 Riding\r\n20 20 x 20 20 Swimming\r\n");
  // 1 is settled by the first line, so the bad second line does no harm yet; 15 has to read on and
  // meets it. The x stands in the third column, so a human's draw fails on a bound it does not
  // use.
  ScriptedDice dice({1, 15});
  Character c = Learner("Human", "Warrior", 3);
  try {
    GetBasicSkills(c, files, dice);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), "warrior.skl:2: Invalid numeric input");
  }
  EXPECT_ALL_ROLLS_USED(dice);

  // A human has no racial roll, so the script is empty: the missing list must stop the call before
  // any draw.
  ScriptedDice no_dice({});
  Character missing = Learner("Human", "Rogue", 3);
  EXPECT_THROW(GetBasicSkills(missing, files, no_dice), Error);
}

}  // namespace
}  // namespace chargen
