#pragma once

#include <string>

#include "model/CareerClasses.h"
#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// Refuses, with an Error, a race and class that can never go together:
// a Gnome never qualifies as a Ranger, so re-rolling for it would never end.
void RefuseImpossibleClass(const std::string& race, const std::string& career_class);

// Draws a class on a D4: 1 Warrior, 2 Ranger, 3 Rogue, 4 Academic; a Gnome
// rolls again on a 2.
void RandomCareerClass(Character& character, Dice& dice);

// Sets CareerClass from the class choice ("Random" or a class name), then rolls
// the whole profile again until it qualifies for that class.
void GetCareerClass(Character& character, const std::string& class_choice, Dice& dice);

// The class's starting trappings (with the Ranger's blankets and the weapon
// rolled), copied into Trappings from position 1, and 3D6 gold crowns.
void GetClassTrappings(Character& character, Dice& dice);

}  // namespace chargen
