#pragma once

#include <string>

#include "careers/DataFiles.h"
#include "careers/ParsedFile.h"
#include "careers/TextFile.h"
#include "model/Character.h"
#include "model/Dice.h"

namespace chargen {

// Draws a basic career from a class file's career table with a D100: the first
// line is passed over, and the draw takes the first line after it whose bound
// in the race's column is at least the roll. A table that runs out before the
// roll is reached reads on into what follows it ("Invalid numeric input"), or
// ends at the end of the file ("Read beyond end of file").
std::string DrawBasicCareer(TextFile class_file, int race_index, Dice& dice);

// The same draw from the class file parsed once: the same career, the same
// error at the same line.
std::string DrawBasicCareer(const ParsedFile& class_file, int race_index, Dice& dice);

// The initial career of a new character: NewCareer from the table of CareerClass.
void RandomCareer(Character& character, const DataFiles& files, Dice& dice);

// A new basic career during an advancement: NewCareer from the table of NewCareerClass.
void RandomNewBasicCareer(Character& character, const DataFiles& files, Dice& dice);

// When NewCareer is a bare family name ("Thief", "Entertainer", "Artisan"),
// completes it with a subcareer, chosen (subcareer_choice) or drawn, gives 50
// experience points back for a move within the family, and returns the
// family's file. Otherwise changes nothing and returns an empty text.
//
// A drawn subcareer that repeats the current career is drawn again until it
// differs, so an advancement always changes career.
std::string ResolveSubcareer(Character& character, const std::string& subcareer_choice, Dice& dice);

}  // namespace chargen
