/*
 * Checks how a race's dice become a profile, fate points, age, skill allowance and class flags.
 * One pass of CreateStats takes its dice in a fixed order, profile first, then fate, age and
 * allowance, and a pass that qualifies for no class is rolled again as a whole. The scripts are
 * therefore built in that same order, and a die added, dropped or moved shifts each later value.
 * The class thresholds are also tested directly, without dice.
 */
#include "rules/Characteristics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Scripts.h"

namespace chargen {
namespace {

using testing::AgeRolls;
using testing::Concat;
using testing::ProfileRolls;

// Sets the race alone, since CreateStats fills in the rest from it and the dice.
Character OfRace(const std::string& race) {
  Character c;
  c.Race = race;
  return c;
}

TEST(CreateStats, RollsAHumanInTheFixedOrder) {
  ScriptedDice dice({2,                                            // M   D3+2
                     1, 2, 3, 4,                                   // WS, BS  2D10+20
                     3, 1, 2,                                      // S, T, W
                     5, 6, 7, 8,  9,  10, 1, 2, 3, 4, 5, 6, 7, 8,  // I, Dex, Ld, Int, Cl, WP, Fel
                     1,                                            // fate D3+1
                     6, 6, 6, 10, 10, 10,                          // age 3D6 + 3D10 = 48
                     3});                                          // allowance D4
  Character c = OfRace("Human");
  c.MagickPoints = 9;  // left by an earlier character
  c.InitialMagickPoints = 9;
  CreateStats(c, dice);

  EXPECT_ALL_ROLLS_USED(dice);
  // The rolled values alone would not show a D3 swapped for a D10, so the sides are pinned too.
  // The profile takes 22 dice; A is fixed and takes none.
  EXPECT_EQ(dice.SidesAsked(),
            (std::vector<int>{3,  10, 10, 10, 10, 3,  3,  3, 10, 10, 10, 10, 10, 10, 10,
                              10, 10, 10, 10, 10, 10, 10, 3, 6,  6,  6,  10, 10, 10, 4}));
  const Profile expected = {4, 23, 27, 4, 2, 6, 31, 1, 35, 39, 23, 27, 31, 35};
  EXPECT_EQ(c.InitialProfile, expected);
  EXPECT_EQ(c.CurrentProfile, expected);
  EXPECT_EQ(c.FatePoints, 2);
  EXPECT_EQ(c.Age, 48);
  EXPECT_EQ(c.SkillAllowance, 4);  // 3, +1 for 21-50
  EXPECT_EQ(c.ClassEligibility, (ClassFlags{false, false, true, false}));
  EXPECT_EQ(c.MagickPoints, 0);
  EXPECT_EQ(c.InitialMagickPoints, 0);
}

TEST(CreateStats, GivesEachRaceItsDice) {
  // Every single die shows 1 and every 2D10 shows 2, so each value is the
  // bottom of its range. (The human's order is pinned above.)
  const struct {
    const char* race;
    Profile lowest;
    int fate;
  } cases[] = {
      {"Elf", {3, 22, 32, 2, 2, 4, 52, 1, 32, 32, 42, 42, 32, 32}, 1},
      {"Dwarf", {3, 32, 12, 2, 3, 6, 12, 1, 12, 42, 22, 42, 42, 12}, 1},
      {"Halfling", {3, 12, 22, 1, 1, 4, 42, 1, 32, 12, 22, 12, 32, 32}, 1},
      {"Gnome", {3, 32, 12, 2, 1, 5, 22, 1, 22, 32, 22, 22, 32, 22}, 1},
  };
  // One pass per script is enough here because each race clears a threshold even at its lowest:
  // the halfling by I 42, the dwarf and the gnome by WS 32, the elf by BS 32.
  for (const auto& c : cases) {
    // The lowest profile of every race but the human qualifies for some class.
    ScriptedDice dice(Concat({ProfileRolls(2), {1}, AgeRolls(c.race, 40), {1}}));
    Character character = OfRace(c.race);
    CreateStats(character, dice);
    EXPECT_ALL_ROLLS_USED(dice);
    EXPECT_EQ(character.InitialProfile, c.lowest) << c.race;
    EXPECT_EQ(character.FatePoints, c.fate) << c.race;
  }
}

TEST(CreateStats, AnElfsFateIsD3MinusOneAtLeastOne) {
  // A roll of 1 would give 0 and is lifted to 1, so 1 and 2 both end at one fate point.
  for (const auto& [roll, fate] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
    ScriptedDice dice(Concat({ProfileRolls(11), {roll}, AgeRolls("Elf", 100), {1}}));
    Character c = OfRace("Elf");
    CreateStats(c, dice);
    EXPECT_EQ(c.FatePoints, fate) << "D3 showed " << roll;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(CreateStats, AddsOneYoungAgeD10BelowSixteenOnly) {
  const struct {
    std::vector<int> age_rolls;
    int age;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1}, 7},    // 6, then the D10 shows 1: still young, no more dice
      {{2, 2, 2, 3, 3, 3, 10}, 25},  // 15 + 10
      {{6, 1, 1, 3, 3, 2}, 16},      // 16 needs no further die
  };
  for (const auto& c : cases) {
    // A 2D10 total of 20 puts WS at 40, so the first pass qualifies. In the 16-year-old's case an
    // unwanted seventh age die would eat the allowance roll and make the age 17.
    ScriptedDice dice(Concat({ProfileRolls(20), {1}, c.age_rolls, {1}}));
    Character character = OfRace("Human");
    CreateStats(character, dice);
    EXPECT_EQ(character.Age, c.age);
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

// Bands overlap and their bonuses add up, so the bonus can fall again with age: a human has 1 at
// 30, 2 from 31 to 40 and 1 at 41. The ages sit mostly on the edges, where an off-by-one would
// show.
TEST(CreateStats, AddsASkillForEveryAgeBandThatHoldsTheAge) {
  const struct {
    const char* race;
    int age;
    int bonus;
  } cases[] = {
      {"Human", 20, 0},    {"Human", 21, 1},    {"Human", 30, 1},    {"Human", 31, 2},
      {"Human", 40, 2},    {"Human", 41, 1},    {"Human", 48, 1},    {"Elf", 40, 0},
      {"Elf", 41, 1},      {"Elf", 91, 2},      {"Elf", 141, 3},     {"Elf", 150, 3},
      {"Elf", 160, 3},     {"Dwarf", 40, 0},    {"Dwarf", 71, 2},    {"Dwarf", 100, 2},
      {"Dwarf", 101, 1},   {"Dwarf", 130, 1},   {"Dwarf", 131, 0},   {"Halfling", 40, 0},
      {"Halfling", 41, 1}, {"Halfling", 70, 1}, {"Halfling", 71, 0}, {"Gnome", 30, 0},
      {"Gnome", 31, 1},    {"Gnome", 61, 2},    {"Gnome", 90, 2},    {"Gnome", 91, 1},
      {"Gnome", 120, 1},
  };
  for (const auto& c : cases) {
    ScriptedDice dice(Concat({ProfileRolls(20), {1}, AgeRolls(c.race, c.age), {2}}));
    Character character = OfRace(c.race);
    CreateStats(character, dice);
    // Confirms that the scripted dice really produced the intended age; without that the bonus
    // check below would prove nothing.
    EXPECT_EQ(character.Age, c.age) << c.race;
    EXPECT_EQ(character.SkillAllowance, 2 + c.bonus) << c.race << " of " << c.age;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(CreateStats, RollsAHumanWhoQualifiesForNothingAgainEntirely) {
  // First pass: every 2D10 totals 9, so WS, BS, I and Int are 29.
  ScriptedDice dice(Concat({ProfileRolls(9),
                            {3},
                            AgeRolls("Human", 35),
                            {4},
                            ProfileRolls(10),
                            {1},
                            AgeRolls("Human", 20),
                            {1}}));
  Character c = OfRace("Human");
  CreateStats(c, dice);
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(c.InitialProfile.WS, 30);
  // From the second pass, D3 of 1 plus 1. The discarded pass would have left fate 4, age 35 and an
  // allowance of 4+2 = 6.
  EXPECT_EQ(c.FatePoints, 2);
  EXPECT_EQ(c.Age, 20);
  EXPECT_EQ(c.SkillAllowance, 1);
  EXPECT_EQ(c.ClassEligibility, (ClassFlags{true, true, true, true}));
}

TEST(EligibilityOf, AppliesEachClassThresholdInclusively) {
  const struct {
    const char* what;
    const char* race;
    int ws, bs, i, intelligence, wp;
    // Order is Warrior (WS), Ranger (BS), Rogue (I), Academic (Int and WP). The threshold is 30,
    // except that an elf needs I 65 to be a Rogue.
    ClassFlags flags;
  } cases[] = {
      {"all at 29", "Human", 29, 29, 29, 29, 29, {false, false, false, false}},
      {"all at 30", "Human", 30, 30, 30, 30, 30, {true, true, true, true}},
      {"academic needs both Int and WP", "Human", 0, 0, 0, 30, 29, {false, false, false, false}},
      {"a gnome is never a ranger", "Gnome", 32, 50, 22, 22, 32, {true, false, false, false}},
      {"an elf with I 64 is no rogue", "Elf", 22, 32, 64, 42, 32, {false, true, false, true}},
      {"an elf with I 65 is a rogue", "Elf", 22, 32, 65, 42, 32, {false, true, true, true}},
      {"a dwarf with I 30 is a rogue", "Dwarf", 32, 12, 30, 22, 42, {true, false, true, false}},
  };
  for (const auto& c : cases) {
    Profile p;
    p.WS = c.ws;
    p.BS = c.bs;
    p.I = c.i;
    p.Int = c.intelligence;
    p.WP = c.wp;
    EXPECT_EQ(EligibilityOf(p, c.race), c.flags) << c.what;
  }
}

TEST(CreateStats, GivesTwoThirdsOfElvesOneFatePoint) {
  SeededDice dice(11);
  constexpr int kElves = 30000;
  int one = 0;
  for (int i = 0; i < kElves; ++i) {
    Character c = OfRace("Elf");
    CreateStats(c, dice);
    // ASSERT ends the test at the first bad elf instead of reporting up to 30000 of them.
    ASSERT_TRUE(c.FatePoints == 1 || c.FatePoints == 2) << c.FatePoints;
    ASSERT_EQ(c.InitialProfile.A, 1);
    if (c.FatePoints == 1) ++one;
  }
  // The variance of one draw is 2/3 * 1/3 = 2/9, so five deviations come to about 0.0136.
  const double sigma = std::sqrt(2.0 / 9 / kElves);
  EXPECT_NEAR(one / double(kElves), 2.0 / 3, 5 * sigma);
}

}  // namespace
}  // namespace chargen
