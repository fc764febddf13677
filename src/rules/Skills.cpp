/*
 * Fills a new character's skills: first those of its race, then draws from its class's weighted
 * list until the allowance is met. Race, RaceIndex, CareerClass and SkillAllowance must be settled
 * beforehand, as they choose the racial row, the column, the list and the target. Positions count
 * from 1, and the racial skills take the first ones.
 */
#include "rules/Skills.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/CareerClasses.h"
#include "model/Error.h"
#include "rules/CareerClass.h"
#include "rules/Race.h"
#include "rules/WeightedList.h"

namespace chargen {

namespace {

// Each line of a skill list holds this many thresholds, and RaceIndex picks the one that counts.
constexpr int kRaceColumns = 5;

struct RacialSkills {
  const std::string& race;
  const char* second;
  std::vector<const char*> third;  // drawn with a die of this many sides
};

const std::array<RacialSkills, 4> kRacialSkills = {{
    {race::kElf, "Excellent Vision", {"Dance", "Musiscianship", "Sing"}},
    {race::kDwarf, "Mining", {"Metallurgy", "Smithing"}},
    {race::kHalfling, "Cook", {"Herb Lore", "Spec. Weapon - Sling", "Silent Move - Rural"}},
    {race::kGnome, "Smithing", {"Jest", "Mining", "Stone Working"}},
}};

bool Holds(const Character& character, int up_to, const std::string& skill) {
  for (int i = 1; i <= up_to; ++i) {
    if (character.Skills[i] == skill) return true;
  }
  return false;
}

// Fills positions 1 to 3 for a non-human and returns the next free position.
int GiveRacialSkills(Character& character, Dice& dice) {
  const auto racial = std::find_if(kRacialSkills.begin(), kRacialSkills.end(),
                                   [&](const RacialSkills& r) { return r.race == character.Race; });
  // Human has no row, so its allowance stays as it was and class skills start at position 1.
  if (racial == kRacialSkills.end()) return 1;
  character.SkillAllowance += 1;
  character.Skills.Set(1, racial_skill::kNightVision);
  character.Skills.Set(2, racial->second);
  // Tested after the increase: an allowance of 1 is now 2, which the two fixed skills use up, so
  // no die is rolled.
  if (character.SkillAllowance <= 2) return 3;
  const int roll = dice.RollDie(static_cast<int>(racial->third.size()));
  character.Skills.Set(3, racial->third[static_cast<std::size_t>(roll - 1)]);
  return 4;
}

}  // namespace

std::string SkillListOf(const std::string& career_class) {
  const CareerClassFacts* facts = FindCareerClass(career_class);
  return facts ? facts->SkillList : std::string();
}

void GetBasicSkills(Character& character, const DataFiles& files, Dice& dice) {
  const std::string list = SkillListOf(character.CareerClass);
  if (list.empty())
    throw Error("There is no skill list for the class \"" + character.CareerClass + "\"");

  int next = GiveRacialSkills(character, dice);
  for (int fruitless = 0; next <= character.SkillAllowance && fruitless < kFruitlessSkillDraws;) {
    const std::shared_ptr<const ParsedFile> file = files.Load(list);
    const int roll = dice.RollDie(100);
    const WeightedDraw draw(file->Lines(kRaceColumns), roll, character.RaceIndex);
    if (!draw.Drawn()) break;
    // Position next - 1 is the last one filled, so racial skills count as repeats too: a Dwarf
    // holding Mining gains nothing by drawing it.
    if (draw.Text().empty() || Holds(character, next - 1, draw.Text())) {
      ++fruitless;
      continue;
    }
    character.Skills.Set(next++, draw.Text());
    fruitless = 0;
  }
  character.SkillCount = next - 1;
}

}  // namespace chargen
