#pragma once

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// Draws Name from the name lists of the race, gender and (for the lists humans,
// halflings and gnomes share) career class. Name changes only when the whole
// name has been drawn.
void GetName(Character& character, const DataFiles& files, Dice& dice);

// A compound name draws its second part again until it differs from the
// first; after this many draws that all repeat it, the first part stands alone.
inline constexpr int kCompoundNameAttempts = 100;

}  // namespace chargen
