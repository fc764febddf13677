#pragma once

#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// Rolls the profile, fate points, age and skill allowance for Race and sets the
// class eligibility flags; rolls everything again until the profile qualifies
// for at least one class. Leaves CurrentProfile equal to InitialProfile and
// MagickPoints at 0. REQUIRES: Race names one of the five races.
void CreateStats(Character& character, Dice& dice);

// Which classes a profile of the given race qualifies for.
ClassFlags EligibilityOf(const Profile& profile, const std::string& race);

}  // namespace chargen
