#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Twister.h"

namespace chargen {

// The one source of every die roll.
class Dice {
 public:
  virtual ~Dice() = default;

  // A uniformly distributed integer from 1 to sides. REQUIRES: sides >= 1.
  virtual int RollDie(int sides) = 0;

  // The sum of count separate RollDie(sides) results, rolled in order; 0 for
  // a count of 0 or less.
  virtual int RollSum(int count, int sides);
};

// kDn+c: the sum of count separate RollDie(sides) results, plus c.
int RollDice(Dice& dice, int count, int sides, int plus = 0);

// Dice from a seeded 64-bit Mersenne Twister (the sequence of std::mt19937_64,
// which the standard fixes), mapped to 1..n by rejection rather than
// std::uniform_int_distribution (which differs between standard libraries):
// one seed gives the same rolls on every machine.
class SeededDice final : public Dice {
 public:
  explicit SeededDice(std::uint64_t seed) : engine_(seed) {}

  // A seed taken from the clock, for a run that need not be reproduced.
  static std::uint64_t ClockSeed();

  int RollDie(int sides) override;
  int RollSum(int count, int sides) override;

 private:
  int Roll(int sides);

  Twister64 engine_;
};

// What a script of results says when it cannot give roll number roll (from
// 1) on a die of sides: it has run out, it names another die there, or its
// result does not fit the die.
namespace dice_script {
std::string RanOut(std::size_t roll, int sides);
std::string OtherDie(std::size_t roll, int scripted_die, int sides);
std::string CannotRoll(std::size_t roll, int result, int sides);
}  // namespace dice_script

// Dice that return a script of results, in order, for tests and for replaying
// rolls made at the table. Every roll is checked against the die asked.
class ScriptedDice final : public Dice {
 public:
  explicit ScriptedDice(std::vector<int> results) : results_(std::move(results)) {}

  // Results that each name the die they were rolled on (0: any die); a result
  // asked for on another die is refused.
  ScriptedDice(std::vector<int> results, std::vector<int> dice)
      : results_(std::move(results)), dice_(std::move(dice)) {}

  // Throws an Error naming the roll's position when the script has run out or
  // its next result does not fit the die.
  int RollDie(int sides) override;

  std::size_t Used() const { return next_; }
  std::size_t Unused() const { return results_.size() - next_; }
  bool AllUsed() const { return next_ == results_.size(); }

  // The size of every die asked so far, in order.
  const std::vector<int>& SidesAsked() const { return sides_asked_; }

 private:
  std::vector<int> results_;
  std::vector<int> dice_;
  std::vector<int> sides_asked_;
  std::size_t next_ = 0;
};

}  // namespace chargen
