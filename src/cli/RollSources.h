#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

#include "model/Dice.h"

namespace chargen {

// Die results typed in or logged earlier, read from a stream one at a time as
// the rolls need them, so that an endless source works and a person typing
// sees each character as soon as its rolls are in. The results are
// whitespace-separated integers, or lines such as "D100 -> 57" as --log-rolls
// prints them, whose die must then be the one rolled.
//
// A bad entry is an Error naming the source and its line; a roll that does not
// fit, or one asked for after the last result, an Error naming the source and
// the roll, in ScriptedDice's words.
class StreamDice final : public Dice {
 public:
  // counted: reading the source to its end never waits (a file, not a pipe
  // or a terminal), so that LeftOver() may count what was not used.
  StreamDice(std::istream& in, std::string source, bool counted);
  StreamDice(std::unique_ptr<std::istream> owned, std::string source, bool counted);

  int RollDie(int sides) override;

  // The results not used, up to the first unusable entry; 0 for a source
  // that is not counted.
  std::size_t LeftOver();

 private:
  struct Entry {
    int result = 0;
    int die = 0;  // 0: any die
  };
  // The next entry; false at the end of the source.
  bool Next(Entry& entry);
  // The next token, at most kLongestToken characters; empty at the end.
  std::string Token();
  [[noreturn]] void Refuse(const std::string& what) const;

  std::unique_ptr<std::istream> owned_;
  std::istream& in_;
  std::string source_;
  bool counted_;
  int line_ = 1;
  int token_line_ = 1;
  bool line_started_ = false;  // a token was read on the current line
  bool logged_line_ = false;   // the current line held a logged roll, "D100 -> 57"
  std::size_t used_ = 0;
};

// Passes every roll on and writes it to log as "D100 -> 57". A write that
// fails throws Error: a log cut short could not be replayed.
class LoggingDice final : public Dice {
 public:
  LoggingDice(Dice& dice, std::ostream& log) : dice_(dice), log_(log) {}
  int RollDie(int sides) override;

 private:
  Dice& dice_;
  std::ostream& log_;
};

}  // namespace chargen
