#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Options.h"

namespace chargen {

// What the data files know of a career class: its career file's code (whose
// table lists the class's basic careers) and its skill list.
struct CareerClassFacts {
  std::string Name;
  std::string FileCode;
  std::string SkillList;
};

// The classes in the order of the D4 that draws one: 1 Warrior, 2 Ranger,
// 3 Rogue, 4 Academic.
inline const std::array<CareerClassFacts, 4> kCareerClasses = {{
    {"Warrior", "War", "warrior.skl"},
    {"Ranger", "Ran", "ranger.skl"},
    {"Rogue", "Rog", "rogue.skl"},
    {"Academic", "Aca", "academic.skl"},
}};

namespace career_class {
inline const std::string& kWarrior = kCareerClasses[0].Name;
inline const std::string& kRanger = kCareerClasses[1].Name;
inline const std::string& kRogue = kCareerClasses[2].Name;
inline const std::string& kAcademic = kCareerClasses[3].Name;
}  // namespace career_class

// The class of that name; nullptr for a text that names no class.
const CareerClassFacts* FindCareerClass(const std::string& name);

bool IsCareerClass(const std::string& text);

// Whether a character of race may ever be of career_class: a Gnome never
// qualifies as a Ranger. Any other pair may.
bool RaceMayTakeClass(const std::string& race, const std::string& career_class);

// What a class choice may be, as the dialogs and the command line offer it:
// "Random", then the classes in alphabetical order.
std::vector<std::string> CareerClassChoices();

}  // namespace chargen
