#include "model/Dice.h"

#include <chrono>
#include <string>

namespace chargen {

namespace {

void RequireSides(int sides) {
  if (sides < 1) throw std::invalid_argument("a die needs at least one side, not " + std::to_string(sides));
}

}  // namespace

int RollDice(Dice& dice, int count, int sides, int plus) {
  int total = plus;
  for (int i = 0; i < count; ++i) total += dice.RollDie(sides);
  return total;
}

std::uint64_t SeededDice::ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int SeededDice::RollDie(int sides) {
  RequireSides(sides);
  const auto n = static_cast<std::uint64_t>(sides);
  // 2^64 mod n values at the bottom of the range would make the low results
  // likelier; they are drawn again.
  const std::uint64_t reject_below = (0 - n) % n;
  std::uint64_t draw = engine_();
  while (draw < reject_below) draw = engine_();
  return static_cast<int>(draw % n) + 1;
}

int ScriptedDice::RollDie(int sides) {
  RequireSides(sides);
  const std::string position = "roll " + std::to_string(next_ + 1);
  const std::string die = "D" + std::to_string(sides);
  if (next_ == results_.size()) {
    throw DiceScriptError(position + " (" + die + "): the script of rolls has run out");
  }
  const int result = results_[next_];
  if (result < 1 || result > sides) {
    throw DiceScriptError(position + ": " + std::to_string(result) + " cannot be rolled on a " + die);
  }
  sides_asked_.push_back(sides);
  ++next_;
  return result;
}

}  // namespace chargen
