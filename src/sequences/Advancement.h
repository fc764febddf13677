#pragma once

#include <string>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"
#include "model/Options.h"

namespace chargen {

enum class AdvanceMode {
  kTrueAdvancement,  // into one of the current career's exits
  kNewBasicCareer,   // into a basic career of any class
};

// What the advancement dialog hands to the advancement sequence: each text is
// "Random" or the value itself.
struct AdvancementChoices {
  AdvanceMode Mode = AdvanceMode::kTrueAdvancement;
  std::string NewCareer = kRandom;
  std::string CareerClass = kRandom;  // New Basic Career only
  std::string Subcareer = kRandom;
};

// The message for a True Advancement from a career without exits.
inline const std::string kNoTrueAdvancements = "Career has no true advancements";

// Advance: takes the character into its next career. Settles the career (a
// random exit by one roll over all exits; a random class by a D4 with no race
// restriction, then a random career from its table), charges 100 experience
// points and, with aging on, 4 years, and enters the career.
//
// All or nothing: a run that fails throws an Error and leaves the character
// exactly as it was. A True Advancement from a career without
// exits is refused with kNoTrueAdvancements and the career's name.
void RunAdvancement(Character& character, const AdvancementChoices& choices,
                    const GenerationOptions& options, const DataFiles& files, Dice& dice);

// Whether the current career has exits to take ("nil" marks none).
bool HasTrueAdvancements(const Character& character);

// The first step of a True Advancement: NewCareer from the exit choice ("Random"
// rolls one die over all ExitCount exits) and CareerFileCode from the last exit
// of that name. REQUIRES: HasTrueAdvancements(character).
void ChooseExit(Character& character, const std::string& career_choice, Dice& dice);

// The first step of a New Basic Career: NewCareerClass ("Random" rolls a D4),
// then NewCareer ("Random" draws from that class's table for RaceIndex).
void ChooseBasicCareer(Character& character, const AdvancementChoices& choices,
                       const DataFiles& files, Dice& dice);

}  // namespace chargen
