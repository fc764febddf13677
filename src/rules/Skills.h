#pragma once

#include <string>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// Gives the new character its racial skills (every race but Human also gets one
// more skill allowance) and then class skills drawn from the class's skill list
// until it holds SkillAllowance skills; sets SkillCount.
//
// A list that cannot fill the allowance does not stop creation: drawing ends
// when a roll finds no line for the race (the column stays below 100), or after
// kFruitlessSkillDraws draws in a row that give nothing new, and the character
// keeps the skills it has.
void GetBasicSkills(Character& character, const DataFiles& files, Dice& dice);

inline constexpr int kFruitlessSkillDraws = 1000;

// The skill list of a career class: "warrior.skl" for "Warrior", and so on;
// empty for a text that names no class.
std::string SkillListOf(const std::string& career_class);

// The skill names the rules hand out by race, spelled as the data files must
// spell them.
namespace racial_skill {
inline const std::string kNightVision = "Night Vision";
}  // namespace racial_skill

}  // namespace chargen
