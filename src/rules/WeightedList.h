#pragma once

#include <string>

#include "careers/ParsedFile.h"
#include "careers/TextFile.h"
#include "model/Dice.h"

namespace chargen {

// One draw from a weighted list whose lines hold thresholds and a text: the
// roll picks the first line, from the top, whose threshold in column is at
// least the roll. Lines hold columns numbers each (column counts from 1).
//
// A list whose thresholds never reach the roll ends the draw at the end of the
// file: Drawn() then tells so, and Text() is the last line read. A file with no
// line at all is "Read beyond end of file".
class WeightedDraw {
 public:
  WeightedDraw(TextFile file, int roll, int columns = 1, int column = 1);

  // The same draw from the list's lines parsed once: the same text, the same
  // error at the same line.
  WeightedDraw(const NumberedLines& lines, int roll, int column = 1);

  bool Drawn() const { return drawn_; }
  const std::string& Text() const { return text_; }

 private:
  bool drawn_ = false;
  std::string text_;
};

// The text drawn from a name list (one threshold a line) with a fresh roll of
// a die of sides; at the end of the file, the last name read.
std::string DrawName(TextFile file, int sides, Dice& dice);
std::string DrawName(const ParsedFile& file, int sides, Dice& dice);

}  // namespace chargen
