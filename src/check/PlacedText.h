#pragma once

// The skills and trappings the data check gathers as it reads, each where it
// stands, for the checks that look across files.

#include <string>
#include <vector>

namespace chargen {

// A skill or trapping as it stands in a file.
struct PlacedText {
  std::string Text;
  std::string File;  // as the file was found
  int Line = 0;
  int Chance = 0;  // a record's entry: its chance in 100; a list's: 0
};

// A career record's skills and trappings, each where it stands.
struct RecordTexts {
  std::string Career;
  std::string File;
  int Line = 0;  // of the name line
  std::vector<PlacedText> Skills;
  std::vector<PlacedText> Trappings;
};

}  // namespace chargen
