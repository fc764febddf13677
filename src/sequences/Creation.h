#pragma once

#include "model/Character.h"
#include "model/Dice.h"
#include "model/Options.h"

namespace chargen {

// Generate: makes a new character from the creation choices, in the fixed order
// race, gender, characteristics, class (re-rolling the characteristics until
// they qualify), class trappings.
//
// All or nothing: the steps work on a copy that replaces character only when
// every step has succeeded. A step that fails throws (a CommandError, or an
// IoError for a data file) and leaves character exactly as it was.
void RunCreation(Character& character, const CreationChoices& choices, Dice& dice);

}  // namespace chargen
