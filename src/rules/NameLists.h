#pragma once

#include <array>

namespace chargen {

// How a name is drawn from a list: once, or twice and joined with a hyphen.
enum class NameForm { kSingle, kCompound };

// A name list: its file and the die its thresholds are rolled on.
struct NameList {
  const char* File;
  int Die;
  NameForm Form;
};

namespace name_list {
inline constexpr int kHumanDie = 1000;  // human and dwarf lists
inline constexpr int kElfDie = 100;

inline constexpr NameList kHumanMale{"human-m.nam", kHumanDie, NameForm::kSingle};
inline constexpr NameList kHumanFemale{"human-f.nam", kHumanDie, NameForm::kSingle};
inline constexpr NameList kCompoundMale{"human-mc.nam", kHumanDie, NameForm::kCompound};
inline constexpr NameList kCompoundFemale{"human-fc.nam", kHumanDie, NameForm::kCompound};
inline constexpr NameList kScholarMale{"human-mo.nam", kHumanDie, NameForm::kSingle};
inline constexpr NameList kScholarFemale{"human-fo.nam", kHumanDie, NameForm::kSingle};
inline constexpr NameList kElfPrefix{"Elf-p.nam", kElfDie, NameForm::kSingle};
inline constexpr NameList kElfMaleSuffix{"Elf-sm.nam", kElfDie, NameForm::kSingle};
inline constexpr NameList kElfFemaleSuffix{"Elf-sf.nam", kElfDie, NameForm::kSingle};
inline constexpr NameList kDwarfMale{"Dwarf-m.nam", kHumanDie, NameForm::kSingle};
inline constexpr NameList kDwarfFemale{"Dwarf-f.nam", kHumanDie, NameForm::kSingle};
}  // namespace name_list

// Every name list the rules read.
inline constexpr std::array<NameList, 11> kNameLists = {
    name_list::kHumanMale,      name_list::kHumanFemale,   name_list::kCompoundMale,
    name_list::kCompoundFemale, name_list::kScholarMale,   name_list::kScholarFemale,
    name_list::kElfPrefix,      name_list::kElfMaleSuffix, name_list::kElfFemaleSuffix,
    name_list::kDwarfMale,      name_list::kDwarfFemale,
};

}  // namespace chargen
