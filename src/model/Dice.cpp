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
  auto position = [&] { return "roll " + std::to_string(next_ + 1); };
  if (next_ == results_.size()) {
    throw DiceScriptError(position() + " (D" + std::to_string(sides) + "): the script of rolls has run out");
  }
  if (next_ < dice_.size() && dice_[next_] != 0 && dice_[next_] != sides) {
    throw DiceScriptError(position() + ": the script has a D" + std::to_string(dice_[next_]) +
                          " here, but a D" + std::to_string(sides) + " is rolled");
  }
  const int result = results_[next_];
  if (result < 1 || result > sides) {
    throw DiceScriptError(position() + ": " + std::to_string(result) + " cannot be rolled on a D" +
                          std::to_string(sides));
  }
  sides_asked_.push_back(sides);
  ++next_;
  return result;
}

}  // namespace chargen
