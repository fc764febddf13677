/*
 * Runs RunCreation on scripted dice, so that the order and number of its rolls are tested along
 * with the character they give. Each script is joined from one piece per stage of creation, and a
 * stage moved or left out would take numbers meant for another. The failure tests compare the
 * character with a second Earlier(), which shows that a throw leaves the caller's character as it
 * was. The last test trades the script for seeded dice and checks rules that must hold whatever is
 * rolled.
 */
#include "sequences/Creation.h"

#include <gtest/gtest.h>

#include "model/Error.h"
#include "support/Scripts.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

using testing::AgeRolls;
using testing::Concat;
using testing::ProfileRolls;

const MemoryFiles kData = testing::TinyData();

// A character as New Character leaves it, with traces of an earlier one.
Character Earlier() {
  Character c;
  ProgramValues program;
  ResetCharacter(c, program);
  c.Name = "Earlier";
  c.Race = "Dwarf";
  c.RaceIndex = 3;
  // Three gold rolls cannot reach 99, so gold kept or added to would show: the first test expects
  // 1 + 2 + 3 = 6, not 105.
  c.GoldCrowns = 99;
  return c;
}

TEST(RunCreation, RollsRaceGenderProfileClassAndTrappingsInOrder) {
  ScriptedDice dice(Concat({{50},  // race: Human
                            {2},   // gender: Female
                            ProfileRolls(20),
                            {3},
                            AgeRolls("Human", 35),
                            {2},
                            {3},                   // class: Rogue
                            {1, 2, 3},             // gold
                            {9, 1000},             // single name
                            {5, 15, 95, 100, 25},  // skills, one twice
                            {1}}));                // career: Smuggler
  Character c = Earlier();
  RunCreation(c, CreationChoices{}, GenerationOptions{}, kData, dice);
  // RunCreation throws when the script runs out, so this check for leftover rolls pins their exact
  // number.
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(c.Race, "Human");
  EXPECT_EQ(c.RaceIndex, 1);
  EXPECT_EQ(c.Gender, "Female");
  EXPECT_EQ(c.Age, 35);
  EXPECT_EQ(c.SkillAllowance, 4);
  EXPECT_EQ(c.CareerClass, "Rogue");
  EXPECT_EQ(c.TrappingCount, 0);  // the class trappings go as the career is entered
  EXPECT_EQ(c.GoldCrowns, 6);
  EXPECT_EQ(c.Name, "Berta");
  EXPECT_EQ(c.CareerPath[0], "Smuggler");
  // Place 0 repeats the current career, and the path itself starts at place 1.
  EXPECT_EQ(c.CareerPath[1], "Smuggler");
  EXPECT_EQ(c.SkillCount, 4);
  // Five rolls fill four places, as the repeated skill is rolled again. The last place therefore
  // holds what the fifth roll, 25, drew.
  EXPECT_EQ(c.Skills[4], "Skill 3");
}

TEST(RunCreation, DrawsTheRaceAgainRatherThanMakeARangerAGnome) {
  // The first two race rolls, 96 and 100, are rejected because the class is already set to Ranger,
  // and the third, 1, gives Human.
  ScriptedDice dice(Concat({{96, 100, 1},
                            {1},
                            ProfileRolls(20),
                            {1},
                            AgeRolls("Human", 20),
                            {1},
                            {2, 5, 1, 1, 1},  // blankets, weapon, gold
                            {10, 1, 1000},    // compound name
                            {1}}));           // one skill
  Character c;
  ProgramValues program;
  ResetCharacter(c, program);
  CreationChoices choices;
  choices.CareerClass = "Ranger";
  choices.Career = "Scout";
  GenerationOptions options;
  // Without this option the class trappings are dropped as the career is entered, as the first
  // test shows, and the blankets below would be gone.
  options.KeepTrappings = true;
  RunCreation(c, choices, options, kData, dice);
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(c.Race, "Human");
  EXPECT_EQ(c.CareerClass, "Ranger");
  EXPECT_EQ(c.Trappings[7], "2 Blankets");
  EXPECT_EQ(c.Name, "Carl-Dirk");
}

TEST(RunCreation, ChangesNothingWhenItFails) {
  // Each script holds just the rolls made before the throw. An empty one shows that the choices
  // are refused before any die is cast, and a long one that the failure comes late, when much of a
  // character has been made.
  const struct {
    const char* what;
    CreationChoices choices;
    std::vector<int> rolls;
    const char* message;
  } cases[] = {
      {"a chosen Gnome Ranger, before any roll",
       {"Gnome", "Male", "Ranger"},
       {},
       "A Gnome cannot be a Ranger"},
      {"a race that does not exist", {"Orc"}, {}, "There is no race \"Orc\""},
      {"a class that does not exist, after the rolls",
       {"Human", "Male", "Knight"},
       Concat({ProfileRolls(20), {1}, AgeRolls("Human", 20), {1}}),
       "There is no career class \"Knight\""},
      {"an initial career without a record, after every other step",
       {"Human", "Male", "Rogue", "Knight"},
       Concat({ProfileRolls(20), {1}, AgeRolls("Human", 20), {2}, {1, 1, 1}, {1, 1}, {1, 11}}),
       "There is no career \"Knight\" in \"rogue.car\""},
      {"a missing career file",
       {"Human", "Male", "Academic"},
       Concat({ProfileRolls(20), {1}, AgeRolls("Human", 20), {2}, {1, 1, 1}, {1, 1, 1}, {1, 11}}),
       "File not found"},
  };
  // One set of files serves every case, since the last is the sole one to choose the Academic
  // class.
  testing::FileContents without_academic = testing::TinyContents();
  without_academic.erase("academic.car");
  const MemoryFiles files = testing::InMemory(without_academic);
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character = Earlier();
    try {
      RunCreation(character, c.choices, GenerationOptions{}, files, dice);
      ADD_FAILURE() << c.what << " was made";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message) << c.what;
    }
    EXPECT_EQ(character, Earlier()) << c.what;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(RunCreation, LeavesTheCharacterAsItWasWhenTheDiceGiveOut) {
  ScriptedDice dice({50, 1});  // race and gender, then nothing
  Character c = Earlier();
  EXPECT_THROW(RunCreation(c, CreationChoices{}, GenerationOptions{}, kData, dice), Error);
  EXPECT_EQ(c, Earlier());
}

TEST(RunCreation, MakesAQualifiedCharacterFromAnySeed) {
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    // Fresh dice and a fresh character for each seed let a failure be repeated from the seed
    // number alone.
    SeededDice dice(seed);
    Character c = Earlier();
    RunCreation(c, CreationChoices{}, GenerationOptions{}, kData, dice);
    ASSERT_GE(c.RaceIndex, 1) << "seed " << seed;
    ASSERT_NE(c.CareerClass, "") << "seed " << seed;
    ASSERT_FALSE(c.Race == "Gnome" && c.CareerClass == "Ranger") << "seed " << seed;
    // The bounds are three gold rolls of 1 and three of 6.
    ASSERT_GE(c.GoldCrowns, 3);
    ASSERT_LE(c.GoldCrowns, 18);
    ASSERT_EQ(c.CurrentProfile, c.InitialProfile);
    ASSERT_EQ(c.SkillCount, c.SkillAllowance) << "seed " << seed;
  }
}

}  // namespace
}  // namespace chargen
