#pragma once

#include <string>

#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// The few careers that give more than their record says, applied at fixed
// points of the career entry. Each works on NewCareer, the career being entered.

// A magickal career's level: 1 to 4 from a name ending "Level 1" to "Level 4";
// 0 for any other name.
int CareerLevel(const std::string& career);

// A magickal career entered through an exit: when its level ("Level 1" to
// "Level 4" at the end of its name) is above MagickLevel, MagickLevel rises by
// one and magick points are added. A name without a level gives nothing.
void AddMagickalCareerPoints(Character& character, Dice& dice);

// "Wizard's Apprentice": D4 magick points, D4 more for a Human or an Elf.
void AddApprenticePoints(Character& character, Dice& dice);

// The fixed or rolled extra trappings of a few careers, and the merchant's gold.
void AddCareerTrappings(Character& character, Dice& dice);

// The servant's and the beggar's purse: no gold, some silver.
void ApplyMoneyExceptions(Character& character, Dice& dice);

}  // namespace chargen
