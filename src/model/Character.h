#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/NumberedList.h"
#include "model/Profile.h"

namespace chargen {

// Which career classes a rolled profile qualifies for.
struct ClassFlags {
  bool Warrior = false;
  bool Ranger = false;
  bool Rogue = false;
  bool Academic = false;

  bool operator==(const ClassFlags&) const = default;
};

// The flag of each class, in the order of kCareerClasses (Warrior, Ranger,
// Rogue, Academic).
inline constexpr std::array<bool ClassFlags::*, 4> kClassFlags = {
    &ClassFlags::Warrior, &ClassFlags::Ranger, &ClassFlags::Rogue, &ClassFlags::Academic};

// The one character the program works on. Lists are numbered from 1 and each
// has a count of the leading entries in use; entries above the count are ignored.
// A field added here goes into operator== (Character.cpp) and, when a later
// command reads it, into the character file's members (sheet/CharacterJsonMembers.h).
struct Character {
  // Identity.
  std::string Name;
  std::string Gender;
  std::string Race;
  std::int32_t RaceIndex = 0;  // column in per-race tables: Human 1 ... Gnome 5
  std::string CareerClass;

  // Profiles and points.
  Profile InitialProfile;
  std::int32_t InitialMagickPoints = 0;
  Profile CurrentProfile;
  std::int32_t MagickPoints = 0;
  Profile Advances;  // CurrentProfile - InitialProfile, recomputed at every refresh
  std::int32_t FatePoints = 0;
  std::int32_t Age = 0;
  std::int32_t ExperienceUsed = 0;
  std::int32_t GoldCrowns = 0;
  std::int32_t SilverShillings = 0;
  std::int32_t MagickLevel = 0;

  // Careers. CareerPath entry 0 is the current career, 1 the initial one.
  NumberedList CareerPath;
  std::int32_t CareerCount = 0;
  NumberedList CareerExits;
  std::int32_t ExitCount = 0;

  // Skills and trappings. ClassTrappings has no count: it ends at its first empty entry.
  NumberedList Skills;
  std::int32_t SkillCount = 0;
  NumberedList ClassTrappings;
  NumberedList Trappings;
  std::int32_t TrappingCount = 0;

  // Creation working state.
  std::int32_t SkillAllowance = 0;
  ClassFlags ClassEligibility;

  // The career being entered.
  std::string NewCareer;
  std::string NewCareerClass;
  std::string CareerFileCode;

  // The same character: every field alike, each list in the entries it uses
  // (0 or 1 to its count; the class kit to its first empty entry). What lies
  // beyond is never read, so two characters that differ only there are one.
  bool operator==(const Character&) const;
};

// Values of the running program, beside the character.
struct ProgramValues {
  std::string StartDirectory;  // every data file is read from here
  std::string SaveFileName;
  bool Saved = false;

  bool operator==(const ProgramValues&) const = default;
};

// Prepares the record for a new character. Fields it does not name keep their
// values until the creation sequence assigns them.
void ResetCharacter(Character& character, ProgramValues& program);

}  // namespace chargen
