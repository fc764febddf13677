/*
 * Settles a character's race and gender, from a given choice or by dice, and stores the race both
 * as a name and as the index that picks its column in the skill lists.
 */
#include "rules/Race.h"

#include "model/CareerClasses.h"
#include "model/Error.h"
#include "model/Options.h"

namespace chargen {

void RandomRace(Character& character, Dice& dice) {
  const int roll = dice.RollDie(100);
  // The bounds are cumulative, giving shares of 70, 15, 5, 5 and 5 in 100: a roll of 86 is a
  // Halfling.
  if (roll <= 70) {
    character.Race = race::kHuman;
  } else if (roll <= 85) {
    character.Race = race::kDwarf;
  } else if (roll <= 90) {
    character.Race = race::kHalfling;
  } else if (roll <= 95) {
    character.Race = race::kElf;
  } else {
    character.Race = race::kGnome;
  }
}

void GetRace(Character& character, const std::string& race_choice, Dice& dice,
             const std::string& class_choice) {
  if (race_choice == kRandom) {
    // Ends only once a drawn race may take class_choice.
    do {
      RandomRace(character, dice);
    } while (!RaceMayTakeClass(character.Race, class_choice));
  } else {
    if (RaceIndexOf(race_choice) == 0) throw Error("There is no race \"" + race_choice + "\"");
    character.Race = race_choice;
  }
  character.RaceIndex = RaceIndexOf(character.Race);
}

void GetGender(Character& character, const std::string& gender_choice, Dice& dice) {
  if (gender_choice == kRandom) {
    character.Gender = dice.RollDie(2) == 1 ? gender::kMale : gender::kFemale;
  } else {
    character.Gender = gender_choice;
  }
}

}  // namespace chargen
