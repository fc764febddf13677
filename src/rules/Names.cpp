#include "rules/Names.h"

#include "rules/CareerClass.h"
#include "rules/Race.h"
#include "rules/WeightedList.h"

namespace chargen {

namespace {

constexpr int kHumanDie = 1000;  // human and dwarf lists
constexpr int kElfDie = 100;

enum class NameForm { kSingle, kCompound };

struct HumanLists {
  const char* male;
  const char* female;
  NameForm form;
};

constexpr HumanLists kSingleNames{"human-m.nam", "human-f.nam", NameForm::kSingle};
constexpr HumanLists kCompoundNames{"human-mc.nam", "human-fc.nam", NameForm::kCompound};
constexpr HumanLists kAcademicNames{"human-mo.nam", "human-fo.nam", NameForm::kSingle};

// An Academic takes the academic lists on 8 to 10 of a first D10, else rolls a
// second D10 as every other class does: a 10 makes the name compound.
HumanLists ChooseHumanLists(const std::string& career_class, Dice& dice) {
  if (career_class == career_class::kAcademic && dice.RollDie(10) >= 8) return kAcademicNames;
  return dice.RollDie(10) == 10 ? kCompoundNames : kSingleNames;
}

std::string CompoundName(const DataFiles& files, const char* list, Dice& dice) {
  const std::string first = DrawName(*files.Load(list), kHumanDie, dice);
  for (int attempt = 0; attempt < kCompoundNameAttempts; ++attempt) {
    const std::string second = DrawName(*files.Load(list), kHumanDie, dice);
    if (second != first) return first + "-" + second;
  }
  return first;
}

std::string HumanStyleName(const Character& character, const DataFiles& files, Dice& dice) {
  const HumanLists lists = ChooseHumanLists(character.CareerClass, dice);
  const char* list = character.Gender == "Male" ? lists.male : lists.female;
  if (lists.form == NameForm::kCompound) return CompoundName(files, list, dice);
  return DrawName(*files.Load(list), kHumanDie, dice);
}

}  // namespace

void GetName(Character& character, const DataFiles& files, Dice& dice) {
  const bool male = character.Gender == "Male";
  if (character.Race == race::kElf) {
    std::string prefix = DrawName(*files.Load("Elf-p.nam"), kElfDie, dice);
    character.Name = prefix + DrawName(*files.Load(male ? "Elf-sm.nam" : "Elf-sf.nam"), kElfDie, dice);
  } else if (character.Race == race::kDwarf) {
    character.Name = DrawName(*files.Load(male ? "Dwarf-m.nam" : "Dwarf-f.nam"), kHumanDie, dice);
  } else {
    character.Name = HumanStyleName(character, files, dice);
  }
}

}  // namespace chargen
