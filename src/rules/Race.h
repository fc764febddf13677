#pragma once

#include <string>

#include "model/Character.h"
#include "model/Dice.h"
#include "model/Options.h"
#include "model/Races.h"

namespace chargen {

// Draws a race on a D100 and sets Race only.
void RandomRace(Character& character, Dice& dice);

// Sets Race and RaceIndex from the race choice: "Random" or a race name.
// A random race is drawn again while it could never be of class_choice (a
// chosen Ranger is never a Gnome); "Random" or no class_choice lets any race
// stand. A text that names no race is refused with an Error before anything
// changes.
void GetRace(Character& character, const std::string& race_choice, Dice& dice,
             const std::string& class_choice = kRandom);

// Sets Gender from the gender choice: "Random" draws "Male" or "Female" on a D2;
// any other text is taken as it stands.
void GetGender(Character& character, const std::string& gender_choice, Dice& dice);

}  // namespace chargen
