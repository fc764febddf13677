/*
 * Checks how race and gender are settled, by a roll or by the caller's choice. A random race comes
 * from one D100 looked up in a table, a named one takes no dice, and both must leave the race name
 * and its column number in step. Wrong names must raise an error and leave the character as it
 * was.
 */
#include "rules/Race.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/Error.h"
#include "support/Scripts.h"

namespace chargen {
namespace {

TEST(RandomRace, TakesTheRaceFromTheD100TableWithInclusiveBounds) {
  const struct {
    int roll;
    const char* race;
    // The column number does not follow the table's order: Dwarf comes second by roll but has
    // column 3, and Elf has column 2.
    int index;
  } cases[] = {
      {1, "Human", 1},     {70, "Human", 1},    {71, "Dwarf", 3}, {85, "Dwarf", 3},
      {86, "Halfling", 4}, {90, "Halfling", 4}, {91, "Elf", 2},   {95, "Elf", 2},
      {96, "Gnome", 5},    {100, "Gnome", 5},
  };
  for (const auto& c : cases) {
    ScriptedDice dice({c.roll});
    Character character;
    GetRace(character, "Random", dice);
    EXPECT_EQ(character.Race, c.race) << "roll " << c.roll;
    EXPECT_EQ(character.RaceIndex, c.index) << "roll " << c.roll;
    EXPECT_EQ(dice.SidesAsked(), std::vector<int>{100});
  }
}

TEST(GetRace, TakesAChosenRaceWithoutRollingAndSetsItsColumn) {
  Character character;
  // A stale column that the call must overwrite, or the gnome would keep the human's.
  character.RaceIndex = 1;
  ScriptedDice dice({});
  GetRace(character, "Gnome", dice);
  EXPECT_EQ(character.Race, "Gnome");
  EXPECT_EQ(character.RaceIndex, 5);
  GetRace(character, "Human", dice);
  EXPECT_EQ(character.RaceIndex, 1);
}

// Only an exact name counts: case, a trailing blank and the empty text each lead to refusal.
TEST(GetRace, RefusesATextThatNamesNoRace) {
  for (const char* choice : {"Orc", "human", "Human ", ""}) {
    Character character;
    ScriptedDice dice({});
    try {
      GetRace(character, choice, dice);
      ADD_FAILURE() << "\"" << choice << "\" was taken as a race";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), std::string("There is no race \"") + choice + "\"");
    }
    // Equality with a fresh character shows that nothing was written before the error.
    EXPECT_EQ(character, Character{});
  }
}

// A gnome cannot be a Ranger, so 96 and 100 are both thrown away and 91 gives the elf.
TEST(GetRace, ForARangerDrawsAgainWhileTheRaceIsAGnome) {
  ScriptedDice dice({96, 100, 91});
  Character character;
  GetRace(character, "Random", dice, "Ranger");
  EXPECT_EQ(character.Race, "Elf");
  EXPECT_EQ(character.RaceIndex, 2);
  EXPECT_ALL_ROLLS_USED(dice);
}

TEST(GetGender, DrawsOnAD2OrTakesTheChoiceAsItStands) {
  const struct {
    const char* choice;
    std::vector<int> rolls;
    const char* gender;
  } cases[] = {
      {"Random", {1}, "Male"},
      {"Random", {2}, "Female"},
      {"Female", {}, "Female"},
      {"Male", {}, "Male"},
  };
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character;
    GetGender(character, c.choice, dice);
    EXPECT_EQ(character.Gender, c.gender) << c.choice;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(RandomRace, FollowsTheTableOverManyDraws) {
  SeededDice dice(2026);
  constexpr int kDraws = 200000;
  std::map<std::string, int> seen;
  Character character;
  for (int i = 0; i < kDraws; ++i) {
    RandomRace(character, dice);
    ++seen[character.Race];
  }
  const std::map<std::string, double> expected = {
      {"Human", 0.70}, {"Dwarf", 0.15}, {"Halfling", 0.05}, {"Elf", 0.05}, {"Gnome", 0.05}};
  // The tolerance shrinks with the share: about 0.0051 for humans, 0.0024 for a race at 0.05.
  for (const auto& [race, p] : expected) {
    const double sigma = std::sqrt(p * (1 - p) / kDraws);
    EXPECT_NEAR(seen[race] / double(kDraws), p, 5 * sigma) << race;
  }
}

}  // namespace
}  // namespace chargen
