#pragma once

#include <string>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "model/Dice.h"
#include "model/Options.h"

namespace chargen {

// What a career entry reads besides the character: the options and, for an
// advancement, the dialog's choices.
struct EntryChoices {
  GenerationOptions Options;
  // An advancement into one of the current career's exits: the record is in
  // the file CareerFileCode names. Otherwise it is in NewCareerClass's file.
  bool TrueAdvancement = false;
  // "Random" or the subcareer of a family ("Burglar" for "Thief").
  std::string Subcareer = kRandom;
};

// Enters the character into NewCareer: the initial career when CareerCount is
// 1, else the career of an advancement (CareerCount already raised). Chooses
// the file, settles the subcareer, then applies the record in file order:
// career path, exits, advance scheme, skills, trappings, money, with the
// magick points, extra trappings and money exceptions of a few careers.
//
// Throws Error (with the file and line for a data file). The character may then be
// part-changed: callers work on a copy.
void AdvanceCareer(Character& character, const EntryChoices& choices, const DataFiles& files,
                   Dice& dice);

// The career file an entry reads before its subcareer is settled: the class
// file of CareerClass for the initial career, else the file of CareerFileCode
// (True Advancement) or of NewCareerClass. Throws Error for a code or a
// class that names no file; for a code, at the file and line of the exit
// entry that gave it, where files hold the current career's record.
std::string CareerFileOfEntry(const Character& character, const EntryChoices& choices,
                              const DataFiles& files);

// The initial career: career_choice ("Random" draws it from the class's table)
// becomes NewCareer and is entered with CareerCount 1.
void GetCareer(Character& character, const std::string& career_choice, const EntryChoices& choices,
               const DataFiles& files, Dice& dice);

}  // namespace chargen
