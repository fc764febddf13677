#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Options.h"

namespace chargen {

// The races in the order of their columns in every per-race table of the
// data files: Human 1, Elf 2, Dwarf 3, Halfling 4, Gnome 5.
inline const std::array<std::string, 5> kRacesByColumn = {"Human", "Elf", "Dwarf", "Halfling",
                                                          "Gnome"};

namespace race {
inline const std::string& kHuman = kRacesByColumn[0];
inline const std::string& kElf = kRacesByColumn[1];
inline const std::string& kDwarf = kRacesByColumn[2];
inline const std::string& kHalfling = kRacesByColumn[3];
inline const std::string& kGnome = kRacesByColumn[4];
}  // namespace race

// The race's column in every per-race table; 0 for a text that names no race.
int RaceIndexOf(const std::string& race);

namespace gender {
inline const std::string kMale = "Male";
inline const std::string kFemale = "Female";
}  // namespace gender

// What a gender choice may be, as the dialogs and the command line offer it.
inline const std::vector<std::string> kGenderChoices = {kRandom, gender::kFemale, gender::kMale};

// What a race choice may be, as the dialogs and the command line offer it:
// "Random", then the races in alphabetical order.
std::vector<std::string> RaceChoices();

}  // namespace chargen
