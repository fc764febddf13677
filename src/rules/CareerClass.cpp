#include "rules/CareerClass.h"

#include <vector>

#include "model/CommandError.h"
#include "model/Options.h"
#include "rules/Characteristics.h"
#include "rules/Race.h"

namespace chargen {

namespace {

bool Qualifies(const ClassFlags& flags, const std::string& career_class) {
  if (career_class == career_class::kWarrior) return flags.Warrior;
  if (career_class == career_class::kRanger) return flags.Ranger;
  if (career_class == career_class::kRogue) return flags.Rogue;
  return flags.Academic;
}

// A D5: 4 is an axe, anything else a sword.
std::string Weapon(Dice& dice) { return dice.RollDie(5) == 4 ? "Axe" : "Sword"; }

std::vector<std::string> StartingTrappings(const std::string& career_class, Dice& dice) {
  if (career_class == career_class::kWarrior) {
    return {"Sturdy, practical clothing", "Backpack or Sack", "Pewter Tankard and Cutlery", "Knife",
            "Helmet", "Tinderbox", "Blanket", Weapon(dice)};
  }
  if (career_class == career_class::kRanger) {
    // The blankets are rolled before the weapon; the word stays plural for one.
    std::string blankets = std::to_string(dice.RollDie(3)) + " Blankets";
    std::string weapon = Weapon(dice);
    return {"Good, weatherworn clothing", "Backpack", "Cutlery", "Knife", "Small cooking pot",
            "Tinderbox", blankets, "Waterflask", weapon};
  }
  if (career_class == career_class::kRogue) return {"Sturdy, worn clothing", "Knife"};
  return {"Decent, light-weight clothing", "Knife"};
}

}  // namespace

bool IsCareerClass(const std::string& text) {
  return text == career_class::kWarrior || text == career_class::kRanger ||
         text == career_class::kRogue || text == career_class::kAcademic;
}

void RefuseImpossibleClass(const std::string& race, const std::string& career_class) {
  if (race == race::kGnome && career_class == career_class::kRanger) {
    throw CommandError("A Gnome cannot be a Ranger");
  }
}

void RandomCareerClass(Character& character, Dice& dice) {
  int roll = dice.RollDie(4);
  while (character.Race == race::kGnome && roll == 2) roll = dice.RollDie(4);
  static const std::string* const kByRoll[] = {&career_class::kWarrior, &career_class::kRanger,
                                               &career_class::kRogue, &career_class::kAcademic};
  character.CareerClass = *kByRoll[roll - 1];
}

void GetCareerClass(Character& character, const std::string& class_choice, Dice& dice) {
  if (class_choice == kRandom) {
    RandomCareerClass(character, dice);
  } else {
    if (!IsCareerClass(class_choice)) throw CommandError("There is no career class \"" + class_choice + "\"");
    RefuseImpossibleClass(character.Race, class_choice);
    character.CareerClass = class_choice;
  }
  while (!Qualifies(character.ClassEligibility, character.CareerClass)) CreateStats(character, dice);
}

void GetClassTrappings(Character& character, Dice& dice) {
  character.ClassTrappings.Clear();
  const std::vector<std::string> trappings = StartingTrappings(character.CareerClass, dice);
  character.GoldCrowns = RollDice(dice, 3, 6);
  int position = 0;
  for (const std::string& trapping : trappings) {
    ++position;
    character.ClassTrappings.Set(position, trapping);
    character.Trappings.Set(position, trapping);
  }
  character.TrappingCount = position;
}

}  // namespace chargen
