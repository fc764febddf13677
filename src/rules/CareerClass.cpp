/*
 * Picks a character's career class and hands out the class's starting trappings and gold. A class
 * is either drawn on a D4 or taken by name, and the profile is then rolled again until it fits, so
 * the class bends the profile and not the reverse. GetClassTrappings relies on CareerClass being
 * set by then. The order of the dice calls is part of the result: with the same dice, another
 * order gives another character.
 */
#include "rules/CareerClass.h"

#include <vector>

#include "model/CareerClasses.h"
#include "model/Error.h"
#include "model/Options.h"
#include "rules/Characteristics.h"
#include "rules/Race.h"

namespace chargen {

namespace {

bool Qualifies(const ClassFlags& flags, const std::string& career_class) {
  const CareerClassFacts* facts = FindCareerClass(career_class);
  if (facts == nullptr) facts = &kCareerClasses.back();  // the academic's, as ever
  // The row of the class in kCareerClasses is also the index into kClassFlags, so the two tables
  // must keep the same order.
  return flags.*kClassFlags[static_cast<std::size_t>(facts - kCareerClasses.data())];
}

// A D5: 4 is an axe, anything else a sword.
std::string Weapon(Dice& dice) {
  return dice.RollDie(5) == 4 ? "Axe" : "Sword";
}

// The class's trappings in order, into list from its first entry on; returns
// how many.
int PutStartingTrappings(const std::string& career_class, Dice& dice, NumberedList& list) {
  // The count doubles as the position of the latest entry, so the list starts at 1 without gaps. A
  // Warrior ends with 8 entries, a Ranger with 9.
  int count = 0;
  auto put = [&](std::string trapping) { list.Set(++count, std::move(trapping)); };
  if (career_class == career_class::kWarrior) {
    for (const char* trapping :
         {"Sturdy, practical clothing", "Backpack or Sack", "Pewter Tankard and Cutlery", "Knife",
          "Helmet", "Tinderbox", "Blanket"}) {
      put(trapping);
    }
    put(Weapon(dice));
  } else if (career_class == career_class::kRanger) {
    // The blankets are rolled before the weapon; the word stays plural for one.
    std::string blankets = std::to_string(dice.RollDie(3)) + " Blankets";
    std::string weapon = Weapon(dice);
    for (const char* trapping : {"Good, weatherworn clothing", "Backpack", "Cutlery", "Knife",
                                 "Small cooking pot", "Tinderbox"}) {
      put(trapping);
    }
    put(std::move(blankets));
    put("Waterflask");
    put(std::move(weapon));
  } else if (career_class == career_class::kRogue) {
    put("Sturdy, worn clothing");
    put("Knife");
  } else {
    put("Decent, light-weight clothing");
    put("Knife");
  }
  return count;
}

}  // namespace

void RefuseImpossibleClass(const std::string& race, const std::string& career_class) {
  if (!RaceMayTakeClass(race, career_class))
    throw Error("A " + race + " cannot be a " + career_class);
}

void RandomCareerClass(Character& character, Dice& dice) {
  // The roll less 1 is the row in kCareerClasses, so the order of that table decides what each
  // result means. Each draw takes exactly one die, which RedrawnOutcomes needs to tell a refusal
  // from an accepted result.
  int roll = dice.RollDie(4);
  // A race that can never be of the class drawn rolls again.
  while (
      !RaceMayTakeClass(character.Race, kCareerClasses[static_cast<std::size_t>(roll - 1)].Name)) {
    roll = dice.RollDie(4);
  }
  character.CareerClass = kCareerClasses[static_cast<std::size_t>(roll - 1)].Name;
}

void GetCareerClass(Character& character, const std::string& class_choice, Dice& dice) {
  if (class_choice == kRandom) {
    RandomCareerClass(character, dice);
  } else {
    if (!IsCareerClass(class_choice))
      throw Error("There is no career class \"" + class_choice + "\"");
    // Must come before the loop below, which would never end for a class the race cannot take.
    RefuseImpossibleClass(character.Race, class_choice);
    character.CareerClass = class_choice;
  }
  // The first test reads the flags already on the character, so CreateStats must have run before.
  // It stops at a profile fit for some class, and this loop goes on until it fits the chosen one;
  // fate, age and skill allowance are rolled anew each time.
  while (!Qualifies(character.ClassEligibility, character.CareerClass))
    CreateStats(character, dice);
}

void GetClassTrappings(Character& character, Dice& dice) {
  character.ClassTrappings.Clear();
  const int count = PutStartingTrappings(character.CareerClass, dice, character.ClassTrappings);
  // The gold is rolled after the trappings, so a Ranger's dice run D3, D5, then 3D6.
  character.GoldCrowns = RollDice(dice, 3, 6);
  for (int position = 1; position <= count; ++position) {
    character.Trappings.Set(position, character.ClassTrappings[position]);
  }
  character.TrappingCount = count;
}

}  // namespace chargen
