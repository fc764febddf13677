#include "model/Character.h"

namespace chargen {

void ResetCharacter(Character& character, ProgramValues& program) {
  character.Name = "Newly Generated";
  // Only the current career is cleared; entries 1 onward are overwritten as
  // careers are entered.
  character.CareerPath.Set(0, "");
  character.CareerExits.Clear();
  character.Skills.Clear();
  character.Trappings.Clear();
  character.ExperienceUsed = 0;
  character.MagickLevel = 0;
  character.CareerCount = 1;
  character.GoldCrowns = 0;
  character.SilverShillings = 0;
  program.SaveFileName.clear();
  program.Saved = false;
}

}  // namespace chargen
