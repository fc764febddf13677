/*
 * Draws a name from weighted list files picked by race, gender and, for human-style names, career
 * class. GetName is the entry: Elves join a prefix and a suffix, Dwarfs take one draw, and the
 * other races go through HumanStyleName. Race, Gender and CareerClass must therefore be set before
 * it is called.
 */
#include "rules/Names.h"

#include "rules/CareerClass.h"
#include "rules/NameLists.h"
#include "rules/Race.h"
#include "rules/WeightedList.h"

namespace chargen {

namespace {

struct HumanLists {
  NameList male;
  NameList female;
};

constexpr HumanLists kSingleNames{name_list::kHumanMale, name_list::kHumanFemale};
constexpr HumanLists kCompoundNames{name_list::kCompoundMale, name_list::kCompoundFemale};
constexpr HumanLists kAcademicNames{name_list::kScholarMale, name_list::kScholarFemale};

// An Academic takes the academic lists on 8 to 10 of a first D10, else rolls a
// second D10 as every other class does: a 10 makes the name compound.
HumanLists ChooseHumanLists(const std::string& career_class, Dice& dice) {
  // The && keeps the first D10 for Academics alone. They get an academic name in 30% of cases, a
  // compound one in 0.7 x 0.1 = 7% and a single one in 63%.
  if (career_class == career_class::kAcademic && dice.RollDie(10) >= 8) return kAcademicNames;
  return dice.RollDie(10) == 10 ? kCompoundNames : kSingleNames;
}

std::string Draw(const DataFiles& files, const NameList& list, Dice& dice) {
  return DrawName(*files.Load(list.File), list.Die, dice);
}

std::string CompoundName(const DataFiles& files, const NameList& list, Dice& dice) {
  const std::string first = Draw(files, list, dice);
  // Only the second half is drawn again when it equals the first. The limit ends the loop for a
  // list that keeps giving one name, and that name is then used alone.
  for (int attempt = 0; attempt < kCompoundNameAttempts; ++attempt) {
    const std::string second = Draw(files, list, dice);
    if (second != first) return first + "-" + second;
  }
  return first;
}

std::string HumanStyleName(const Character& character, const DataFiles& files, Dice& dice) {
  const HumanLists lists = ChooseHumanLists(character.CareerClass, dice);
  const NameList& list = character.Gender == gender::kMale ? lists.male : lists.female;
  if (list.Form == NameForm::kCompound) return CompoundName(files, list, dice);
  return Draw(files, list, dice);
}

}  // namespace

void GetName(Character& character, const DataFiles& files, Dice& dice) {
  const bool male = character.Gender == gender::kMale;
  if (character.Race == race::kElf) {
    // Drawn in a statement of its own so that its dice come before the suffix's; C++ does not fix
    // the order of the two sides of a +.
    std::string prefix = Draw(files, name_list::kElfPrefix, dice);
    character.Name =
        prefix + Draw(files, male ? name_list::kElfMaleSuffix : name_list::kElfFemaleSuffix, dice);
  } else if (character.Race == race::kDwarf) {
    character.Name = Draw(files, male ? name_list::kDwarfMale : name_list::kDwarfFemale, dice);
  } else {
    character.Name = HumanStyleName(character, files, dice);
  }
}

}  // namespace chargen
