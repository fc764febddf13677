/*
 * Compares two characters and prepares the record for a new one. Both operations treat list
 * entries beyond the part in use as meaningless: comparison stops at the counts, and the reset
 * leaves old careers in place.
 */
#include "model/Character.h"

namespace chargen {

namespace {

// Both ends are included. A last below first compares nothing and gives true, so two lists with a
// count of 0 are alike.
bool SameEntries(const NumberedList& a, const NumberedList& b, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The entries from 1 up to the first empty one.
bool SameKit(const NumberedList& a, const NumberedList& b) {
  for (int i = 1;; ++i) {
    if (a[i] != b[i]) return false;
    // Testing one list is enough, as the line above has shown the entries equal. An empty entry is
    // the sole end of this loop.
    if (a[i].empty()) return true;
  }
}

}  // namespace

// Each count is compared before its list, and && stops at the first difference, so one count can
// bound both lists. With a CareerCount of 2, entries 0, 1 and 2 of CareerPath are compared.
bool Character::operator==(const Character& o) const {
  return Name == o.Name && Gender == o.Gender && Race == o.Race && RaceIndex == o.RaceIndex &&
         CareerClass == o.CareerClass && InitialProfile == o.InitialProfile &&
         InitialMagickPoints == o.InitialMagickPoints && CurrentProfile == o.CurrentProfile &&
         MagickPoints == o.MagickPoints && Advances == o.Advances && FatePoints == o.FatePoints &&
         Age == o.Age && ExperienceUsed == o.ExperienceUsed && GoldCrowns == o.GoldCrowns &&
         SilverShillings == o.SilverShillings && MagickLevel == o.MagickLevel &&
         CareerCount == o.CareerCount && SameEntries(CareerPath, o.CareerPath, 0, CareerCount) &&
         ExitCount == o.ExitCount && SameEntries(CareerExits, o.CareerExits, 1, ExitCount) &&
         SkillCount == o.SkillCount && SameEntries(Skills, o.Skills, 1, SkillCount) &&
         SameKit(ClassTrappings, o.ClassTrappings) && TrappingCount == o.TrappingCount &&
         SameEntries(Trappings, o.Trappings, 1, TrappingCount) &&
         SkillAllowance == o.SkillAllowance && ClassEligibility == o.ClassEligibility &&
         NewCareer == o.NewCareer && NewCareerClass == o.NewCareerClass &&
         CareerFileCode == o.CareerFileCode;
}

void ResetCharacter(Character& character, ProgramValues& program) {
  character.Name = "Newly Generated";
  // Nothing is being entered yet, whatever the last character entered.
  character.NewCareer.clear();
  character.NewCareerClass.clear();
  character.CareerFileCode.clear();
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
  // Forgets the last character's file, so that the new one is not taken as saved there.
  program.SaveFileName.clear();
  program.Saved = false;
}

}  // namespace chargen
