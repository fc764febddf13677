/*
 * Rolls a character's starting numbers from one table row per race and decides which classes they
 * allow. CreateStats picks the row and repeats RollOnce until at least one class flag is set, then
 * copies the accepted profile into the current one. EligibilityOf holds the class thresholds and
 * rolls nothing, so it can also judge a profile made elsewhere.
 */
#include "rules/Characteristics.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/Race.h"

namespace chargen {

namespace {

// kDn+c; a count of 0 rolls nothing and gives c.
struct Roll {
  int count;
  int sides;
  int plus;
};

// Both ends belong to the band.
struct AgeBand {
  int from;
  int to;
};

// The profile rolls are matched to kProfileOrder by position alone, so a change of order in one
// needs the same change in the other.
struct RaceTable {
  // In profile order, M to Fel. A is 1 for every race and rolls nothing.
  std::array<Roll, 14> profile;
  Roll fate;
  // The age is the sum of this roll and the next.
  Roll age_first;
  Roll age_second;
  // Bands lie inside one another and add up: a human of 45 is only in 21 to 50 and gains 1, one of
  // 35 is also in 31 to 40 and gains 2.
  std::vector<AgeBand> allowance_bands;  // +1 skill for each band that holds the age
};

constexpr Roll k2D10(int plus) {
  return {2, 10, plus};
}
// No dice and a plus of 1, so the fixed value passes through the same loop as the rolled ones.
constexpr Roll kA = {0, 0, 1};

// Rows are indexed by RaceIndex - 1.
const std::array<RaceTable, 5>& Tables() {
  // Built on the first call and shared by all later ones.
  static const std::array<RaceTable, 5> kTables = {{
      // Human
      {{{{1, 3, 2},
         k2D10(20),
         k2D10(20),
         {1, 3, 1},
         {1, 3, 1},
         {1, 3, 4},
         k2D10(20),
         kA,
         k2D10(20),
         k2D10(20),
         k2D10(20),
         k2D10(20),
         k2D10(20),
         k2D10(20)}},
       {1, 3, 1},
       {3, 6, 0},
       {3, 10, 0},
       {{21, 50}, {31, 40}}},
      // Elf: fate is D3-1, raised to 1 below (see RollFate).
      {{{{1, 3, 2},
         k2D10(20),
         k2D10(30),
         {1, 3, 1},
         {1, 3, 1},
         {1, 3, 3},
         k2D10(50),
         kA,
         k2D10(30),
         k2D10(30),
         k2D10(40),
         k2D10(40),
         k2D10(30),
         k2D10(30)}},
       {1, 3, -1},
       {5, 12, 0},
       {5, 20, 0},
       {{41, 210}, {91, 200}, {141, 190}}},
      // Dwarf
      {{{{1, 2, 2},
         k2D10(30),
         k2D10(10),
         {1, 3, 1},
         {1, 3, 2},
         {1, 3, 5},
         k2D10(10),
         kA,
         k2D10(10),
         k2D10(40),
         k2D10(20),
         k2D10(40),
         k2D10(40),
         k2D10(10)}},
       {1, 3, 0},
       {4, 12, 0},
       {5, 20, 0},
       {{41, 130}, {71, 100}}},
      // Halfling
      {{{{1, 2, 2},
         k2D10(10),
         k2D10(20),
         {1, 3, 0},
         {1, 3, 0},
         {1, 3, 3},
         k2D10(40),
         kA,
         k2D10(30),
         k2D10(10),
         k2D10(20),
         k2D10(10),
         k2D10(30),
         k2D10(30)}},
       {1, 4, 0},
       {5, 12, 0},
       {5, 6, 0},
       {{41, 70}}},
      // Gnome
      {{{{1, 2, 2},
         k2D10(30),
         k2D10(10),
         {1, 3, 1},
         {1, 3, 0},
         {1, 3, 4},
         k2D10(20),
         kA,
         k2D10(20),
         k2D10(30),
         k2D10(20),
         k2D10(20),
         k2D10(30),
         k2D10(20)}},
       {1, 3, 0},
       {4, 10, 0},
       {4, 20, 0},
       {{31, 120}, {61, 90}}},
  }};
  return kTables;
}

int Rolled(Dice& dice, const Roll& roll) {
  return RollDice(dice, roll.count, roll.sides, roll.plus);
}

// One pass: the profile, fate, age, allowance and flags, all rolled anew.
void RollOnce(Character& character, const RaceTable& table, Dice& dice) {
  // The dice are rolled in table order, so moving an entry also changes which results the later
  // ones get.
  for (std::size_t i = 0; i < kProfileOrder.size(); ++i) {
    character.InitialProfile.*kProfileOrder[i].member = Rolled(dice, table.profile[i]);
  }
  character.InitialMagickPoints = 0;

  // Only an elf's D3-1 can fall below 1; it is raised to 1.
  character.FatePoints = std::max(1, Rolled(dice, table.fate));

  int age = Rolled(dice, table.age_first);
  age += Rolled(dice, table.age_second);
  // A human's 3D6 + 3D10 gives 6 to 48. An age of 10 gains a D10 and becomes 11 to 20; it may
  // still be below 16 and is then kept.
  if (age < 16) age += dice.RollDie(10);  // the young-age die, once only
  character.Age = age;

  // Uses the final age, with any young-age die already added. A human of 35 who rolls 3 here gets
  // 3 + 2 = 5.
  int allowance = dice.RollDie(4);
  for (const AgeBand& band : table.allowance_bands) {
    if (age >= band.from && age <= band.to) ++allowance;
  }
  character.SkillAllowance = allowance;

  // Comes after the profile loop, since the flags are read from the values just rolled.
  character.ClassEligibility = EligibilityOf(character.InitialProfile, character.Race);
}

bool AnyClass(const ClassFlags& flags) {
  return flags.Warrior || flags.Ranger || flags.Rogue || flags.Academic;
}

}  // namespace

ClassFlags EligibilityOf(const Profile& profile, const std::string& race) {
  ClassFlags flags;
  flags.Warrior = profile.WS >= 30;
  flags.Ranger = race != race::kGnome && profile.BS >= 30;
  flags.Rogue = profile.I >= (race == race::kElf ? 65 : 30);
  flags.Academic = profile.Int >= 30 && profile.WP >= 30;
  return flags;
}

void CreateStats(Character& character, Dice& dice) {
  // An unknown race has index 0, and 0 - 1 turns into a huge unsigned number, so at() throws
  // instead of reading outside the table.
  const RaceTable& table = Tables().at(static_cast<std::size_t>(RaceIndexOf(character.Race) - 1));
  do {
    RollOnce(character, table, dice);
  } while (!AnyClass(character.ClassEligibility));
  // Copied only after the loop, so a rejected pass never reaches the current values.
  character.CurrentProfile = character.InitialProfile;
  character.MagickPoints = character.InitialMagickPoints;
}

}  // namespace chargen
