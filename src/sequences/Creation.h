#pragma once

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"
#include "model/Options.h"

namespace chargen {

// Generate: makes a new character from the creation choices, in the fixed order
// race, gender, characteristics, class (re-rolling the characteristics until
// they qualify), class trappings, name, basic skills, and the initial career,
// entered as the options direct. Data files are read from files. The character
// is expected as New Character leaves it (ResetCharacter).
//
// All or nothing: the steps work on a copy that replaces character only when
// every step has succeeded. A step that fails throws an Error (with the file
// and line for a data file) and leaves character exactly as it was.
void RunCreation(Character& character, const CreationChoices& choices,
                 const GenerationOptions& options, const DataFiles& files, Dice& dice);

}  // namespace chargen
