#pragma once

#include <string>

#include "careers/DataFiles.h"
#include "model/Character.h"

class QComboBox;

// The chance behind each career of a dialog's list, shown as the item's
// tooltip. A list whose odds cannot be worked out (a fault in the data, which
// the command itself will report) simply shows none.

// The creation dialog's Initial Career list: "12.50% for a Dwarf Warrior".
void ShowInitialCareerOdds(QComboBox* careers, const chargen::DataFiles& files,
                           const std::string& race_choice, const std::string& career_class);

// The advancement dialog's New Career list of exits: "25.00% of random advancements".
void ShowExitOdds(QComboBox* careers, const chargen::Character& character);

// The advancement dialog's New Career list of a class in New Basic Career
// mode: "8.00% of random Rogue careers for an Elf".
void ShowBasicCareerOdds(QComboBox* careers, const chargen::DataFiles& files,
                         const chargen::Character& character, const std::string& career_class);
