#include "sequences/Creation.h"

#include "careers/CareerEntry.h"
#include "rules/CareerClass.h"
#include "rules/Characteristics.h"
#include "rules/Names.h"
#include "rules/Race.h"
#include "rules/Skills.h"

namespace chargen {

void RunCreation(Character& character, const CreationChoices& choices,
                 const GenerationOptions& options, const DataFiles& source, Dice& dice) {
  // Each data file is read at most once in the command.
  const CommandFiles files(source);
  // A chosen Gnome Ranger is refused before a die is rolled; a chosen Ranger of
  // random race draws the race again rather than become a Gnome.
  RefuseImpossibleClass(choices.Race, choices.CareerClass);

  Character draft = character;
  GetRace(draft, choices.Race, dice, choices.CareerClass);
  GetGender(draft, choices.Gender, dice);
  CreateStats(draft, dice);
  GetCareerClass(draft, choices.CareerClass, dice);
  GetClassTrappings(draft, dice);
  GetName(draft, files, dice);
  GetBasicSkills(draft, files, dice);
  GetCareer(draft, choices.Career, EntryChoices{options, false, choices.Subcareer}, files, dice);
  character = std::move(draft);
}

}  // namespace chargen
