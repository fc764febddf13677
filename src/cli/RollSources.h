#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "model/Dice.h"

namespace chargen {

// Die results typed in or logged earlier: whitespace-separated integers, or
// lines such as "D100 -> 57" as --log-rolls prints them, whose die must then
// be the one rolled. Throws DiceScriptError naming the line of a bad entry.
ScriptedDice ReadRolls(std::istream& in, const std::string& source);

// Passes every roll on and writes it to log as "D100 -> 57".
class LoggingDice final : public Dice {
 public:
  LoggingDice(Dice& dice, std::ostream& log) : dice_(dice), log_(log) {}
  int RollDie(int sides) override;

 private:
  Dice& dice_;
  std::ostream& log_;
};

}  // namespace chargen
