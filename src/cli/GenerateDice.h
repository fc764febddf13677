#pragma once

#include <iosfwd>
#include <memory>

#include "cli/GenerateRequest.h"
#include "model/Dice.h"

namespace chargen {

// The dice of one `generate` run, as the request chooses them: die results
// read from --rolls (a file, or in for "-"), else dice seeded by --seed or by
// the clock (the seed then told on err, to make the run again); with
// --log-rolls each roll is written to err as it is made.
class GenerateDice {
 public:
  // Throws Error when the file of rolls cannot be opened.
  GenerateDice(const CharacterRun& run, std::istream& in, std::ostream& err);

  Dice& Rolls() { return logged_ ? *logged_ : *source_; }

  // Tells on err how many die results a file of rolls held beyond those used;
  // nothing for seeded dice, an uncounted source, or none left over.
  void TellLeftOver(std::ostream& err);

 private:
  std::unique_ptr<Dice> source_;
  std::unique_ptr<Dice> logged_;
};

}  // namespace chargen
