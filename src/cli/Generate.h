#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "careers/DataFiles.h"
#include "cli/GenerateRequest.h"
#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// Throws UsageError for a career the user named that the data lacks: a basic
// career not in its class's table (--career, --advance basic=CLASS/NAME), a
// subcareer its family does not have. choices: the creation's, if any.
void RequireKnownCareers(const CharacterRun& run, const DataFiles& files,
                         const CreationChoices* choices);

// Applies run's advancements in order to character, a named exit checked
// against the current career's first, and brings Advances up to date.
// Throws Error as RunAdvancement does, leaving character as the last
// advancement that succeeded left it.
void ApplyAdvances(Character& character, const CharacterRun& run, const DataFiles& files,
                   Dice& dice);

// Makes the characters and writes them. Returns the exit status: 0, or 1 when
// a character could not be made or written (the reason goes to err). in gives
// the die results of --rolls -.
int RunGenerate(const GenerateRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err);

// `chargen generate`: args are the arguments after "generate". Returns the
// exit status: that of RunGenerate, or kUsageStatus for wrong arguments, told
// on err as "chargen generate: " and what is wrong.
int GenerateCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace chargen
