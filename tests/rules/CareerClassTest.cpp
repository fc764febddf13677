/*
 * Drives career class choice and class trappings with dice whose results are known in advance.
 * Scripted dice replay an exact list of rolls, so a test fixes both the result and the number of
 * dice taken; seeded dice feed the range and frequency checks. Each character gets only the fields
 * the call under test reads, plus stale values where the call has to replace them.
 */
#include "rules/CareerClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/Error.h"
#include "support/Scripts.h"

namespace chargen {
namespace {

using testing::AgeRolls;
using testing::Concat;
using testing::ProfileRolls;

// Trappings count from 1, so the copy runs from 1 to TrappingCount; comparing it with a list
// checks number, order and text at once.
std::vector<std::string> TrappingsOf(const Character& c) {
  std::vector<std::string> list;
  for (int i = 1; i <= c.TrappingCount; ++i) list.push_back(c.Trappings[i]);
  return list;
}

// The gnome script 2, 2, 4 holds two Ranger results that are thrown away before 4 gives Academic,
// while a human keeps the first 2.
TEST(RandomCareerClass, TakesTheClassFromAD4AndNeverMakesAGnomeARanger) {
  const struct {
    const char* race;
    std::vector<int> rolls;
    const char* career_class;
  } cases[] = {
      {"Human", {1}, "Warrior"},  {"Human", {2}, "Ranger"},         {"Human", {3}, "Rogue"},
      {"Human", {4}, "Academic"}, {"Gnome", {2, 2, 4}, "Academic"}, {"Gnome", {1}, "Warrior"},
  };
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character;
    character.Race = c.race;
    RandomCareerClass(character, dice);
    EXPECT_EQ(character.CareerClass, c.career_class) << c.race;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(GetCareerClass, RollsTheProfileAgainUntilItQualifies) {
  // A halfling's WS is 2D10+10: it qualifies as a Warrior only at exactly 30.
  ScriptedDice dice(Concat({ProfileRolls(19),
                            {1},
                            AgeRolls("Halfling", 50),
                            {1},  // WS 29
                            ProfileRolls(20),
                            {2},
                            AgeRolls("Halfling", 60),
                            {3}}));  // WS 30
  Character c;
  c.Race = "Halfling";
  // Order is Warrior, Ranger, Rogue, Academic. Warrior is false here, so the call has to roll a
  // new profile before it can accept the class.
  c.ClassEligibility = {false, true, true, false};  // as the first roll of the creation left them
  GetCareerClass(c, "Warrior", dice);
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(c.CareerClass, "Warrior");
  EXPECT_EQ(c.InitialProfile.WS, 30);
  EXPECT_EQ(c.FatePoints, 2);
  EXPECT_EQ(c.Age, 60);
  // The allowance roll of 3 plus 1 for a halfling aged 60; the first pass, with its roll of 1,
  // leaves no trace.
  EXPECT_EQ(c.SkillAllowance, 4);
}

TEST(GetCareerClass, ForcesEveryClassOnTheProfile) {
  const struct {
    const char* race;
    const char* career_class;
    Characteristic tested;
    int lowest;
    int highest;
  } cases[] = {
      {"Halfling", "Warrior", &Profile::WS, 30, 30},
      {"Dwarf", "Ranger", &Profile::BS, 30, 30},
      {"Elf", "Rogue", &Profile::I, 65, 70},
      {"Human", "Academic", &Profile::Int, 30, 40},
  };
  // The fixed seed repeats the same sequence on each run. A halfling Warrior needs a 2D10 total of
  // 20, one profile in 100, so those 300 characters take about 30000 profiles.
  SeededDice dice(5);
  for (const auto& c : cases) {
    for (int i = 0; i < 300; ++i) {
      Character character;
      character.Race = c.race;
      GetCareerClass(character, c.career_class, dice);  // before any CreateStats: no flag set
      EXPECT_GE(character.InitialProfile.*c.tested, c.lowest) << c.race << " " << c.career_class;
      EXPECT_LE(character.InitialProfile.*c.tested, c.highest) << c.race << " " << c.career_class;
      // Both profiles must come from the accepted roll, not from different passes.
      EXPECT_EQ(character.CurrentProfile, character.InitialProfile);
    }
  }
}

// No profile makes a gnome eligible as Ranger, so rolling until one qualifies would never end; the
// choice has to be refused instead. Class names match by exact case, hence the error for
// "warrior".
TEST(GetCareerClass, RefusesAChosenRangerForAGnomeAndWhatIsNoClass) {
  const struct {
    const char* choice;
    const char* message;
  } cases[] = {
      {"Ranger", "A Gnome cannot be a Ranger"},
      {"Wizard", "There is no career class \"Wizard\""},
      {"warrior", "There is no career class \"warrior\""},
  };
  for (const auto& c : cases) {
    Character character;
    character.Race = "Gnome";
    ScriptedDice dice({});
    try {
      GetCareerClass(character, c.choice, dice);
      ADD_FAILURE() << c.choice << " was taken";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

TEST(GetClassTrappings, HandsOutTheClassListAndThreeD6Gold) {
  const struct {
    const char* career_class;
    std::vector<int> rolls;
    // The sides tell which die each roll belongs to: a Warrior rolls the weapon on a D5 and then
    // 3D6 for gold, a Ranger first rolls a D3 for blankets.
    std::vector<int> sides;
    std::vector<std::string> trappings;
    int gold;
  } cases[] = {
      {"Warrior",
       {4, 1, 1, 1},
       {5, 6, 6, 6},
       {"Sturdy, practical clothing", "Backpack or Sack", "Pewter Tankard and Cutlery", "Knife",
        "Helmet", "Tinderbox", "Blanket", "Axe"},
       3},
      {"Warrior",
       {5, 6, 6, 6},
       {5, 6, 6, 6},
       {"Sturdy, practical clothing", "Backpack or Sack", "Pewter Tankard and Cutlery", "Knife",
        "Helmet", "Tinderbox", "Blanket", "Sword"},
       18},
      {"Ranger",
       {1, 3, 2, 3, 4},
       {3, 5, 6, 6, 6},
       {"Good, weatherworn clothing", "Backpack", "Cutlery", "Knife", "Small cooking pot",
        "Tinderbox", "1 Blankets", "Waterflask", "Sword"},
       9},
      {"Ranger",
       {3, 4, 1, 2, 3},
       {3, 5, 6, 6, 6},
       {"Good, weatherworn clothing", "Backpack", "Cutlery", "Knife", "Small cooking pot",
        "Tinderbox", "3 Blankets", "Waterflask", "Axe"},
       6},
      {"Rogue", {2, 2, 2}, {6, 6, 6}, {"Sturdy, worn clothing", "Knife"}, 6},
      {"Academic", {1, 2, 3}, {6, 6, 6}, {"Decent, light-weight clothing", "Knife"}, 6},
  };
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character;
    character.CareerClass = c.career_class;
    // Gold is replaced, not added to: the first Warrior ends with 1+1+1 = 3, not 53.
    character.GoldCrowns = 50;
    GetClassTrappings(character, dice);
    EXPECT_EQ(TrappingsOf(character), c.trappings) << c.career_class;
    EXPECT_EQ(character.GoldCrowns, c.gold) << c.career_class;
    EXPECT_EQ(dice.SidesAsked(), c.sides) << c.career_class;
    EXPECT_ALL_ROLLS_USED(dice);
    // The longest list here has 9 entries, so index 10 also compares a slot past the end in both
    // arrays.
    for (int i = 1; i <= 10; ++i)
      EXPECT_EQ(character.ClassTrappings[i], character.Trappings[i]) << i;
  }
}

TEST(GetClassTrappings, KeepsNothingOfAnEarlierClassList) {
  // The Warrior takes 5 for the weapon and three dice for gold; the Rogue takes the last three for
  // gold alone. Entries 3 to 8 of the Warrior's list must then be gone.
  ScriptedDice dice({5, 1, 1, 1, 1, 1, 1});
  Character c;
  c.CareerClass = "Warrior";
  GetClassTrappings(c, dice);
  c.CareerClass = "Rogue";
  GetClassTrappings(c, dice);
  EXPECT_EQ(c.TrappingCount, 2);
  EXPECT_EQ(c.ClassTrappings[2], "Knife");
  EXPECT_EQ(c.ClassTrappings[3], "");  // the list ends at its first empty entry
}

TEST(RandomCareerClass, GivesAGnomeOneThirdEachAndOthersOneQuarter) {
  SeededDice dice(42);
  constexpr int kDraws = 60000;
  for (const char* race : {"Gnome", "Dwarf"}) {
    std::map<std::string, int> seen;
    Character c;
    c.Race = race;
    for (int i = 0; i < kDraws; ++i) {
      RandomCareerClass(c, dice);
      ++seen[c.CareerClass];
    }
    const bool gnome = std::string(race) == "Gnome";
    // Redrawing each Ranger leaves a gnome three equally likely classes, so 1/3 each.
    const double p = gnome ? 1.0 / 3 : 0.25;
    // Standard deviation of an observed share. For a gnome it is about 0.0019, so five of them
    // allow roughly 0.0096 either way.
    const double sigma = std::sqrt(p * (1 - p) / kDraws);
    for (const char* career_class : {"Warrior", "Rogue", "Academic"}) {
      EXPECT_NEAR(seen[career_class] / double(kDraws), p, 5 * sigma) << race << " " << career_class;
    }
    if (gnome)
      EXPECT_EQ(seen["Ranger"], 0);
    else
      EXPECT_NEAR(seen["Ranger"] / double(kDraws), p, 5 * sigma) << race;
  }
}

}  // namespace
}  // namespace chargen
