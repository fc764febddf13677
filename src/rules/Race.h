#pragma once

#include <string>

#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

namespace race {
inline const std::string kHuman = "Human";
inline const std::string kElf = "Elf";
inline const std::string kDwarf = "Dwarf";
inline const std::string kHalfling = "Halfling";
inline const std::string kGnome = "Gnome";
}  // namespace race

// The race's column in every per-race table: Human 1, Elf 2, Dwarf 3,
// Halfling 4, Gnome 5; 0 for a text that names no race.
int RaceIndexOf(const std::string& race);

// Draws a race on a D100 and sets Race only.
void RandomRace(Character& character, Dice& dice);

// Sets Race and RaceIndex from the race choice: "Random" or a race name.
// With no_gnome, a random race is drawn again while it comes out "Gnome" (for a
// chosen Ranger, which a Gnome can never be). A text that names no race is
// refused with a Error before anything changes.
void GetRace(Character& character, const std::string& race_choice, Dice& dice, bool no_gnome = false);

// Sets Gender from the gender choice: "Random" draws "Male" or "Female" on a D2;
// any other text is taken as it stands.
void GetGender(Character& character, const std::string& gender_choice, Dice& dice);

}  // namespace chargen
