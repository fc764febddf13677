#include "model/Dice.h"

#include <array>
#include <chrono>
#include <string>

#include "model/Error.h"

namespace chargen {

namespace {

void RequireSides(int sides) {
  if (sides < 1)
    throw std::invalid_argument("a die needs at least one side, not " + std::to_string(sides));
}

}  // namespace

int Dice::RollSum(int count, int sides) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += RollDie(sides);
  return total;
}

int RollDice(Dice& dice, int count, int sides, int plus) {
  return plus + dice.RollSum(count, sides);
}

std::uint64_t SeededDice::ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

namespace {

// 2^64 mod n values at the bottom of the engine's range would make the low
// results of a die of n sides likelier; they are drawn again.
constexpr std::uint64_t RejectBelow(std::uint64_t n) {
  return (0 - n) % n;
}

// The bounds of every die up to 1024 sides, worked out when the program is built.
constexpr int kBoundsKept = 1024;
constexpr std::array<std::uint64_t, kBoundsKept + 1> kKeptBounds = [] {
  std::array<std::uint64_t, kBoundsKept + 1> all{};
  for (int n = 1; n <= kBoundsKept; ++n)
    all[static_cast<std::size_t>(n)] = RejectBelow(static_cast<std::uint64_t>(n));
  return all;
}();

// A roll of a die the rules use often: its bound and its division are
// constants, so the division becomes a multiplication. The same results as
// the general roll.
template <std::uint64_t kSides>
int RollCommon(Twister64& engine) {
  constexpr std::uint64_t kRejectBelow = RejectBelow(kSides);
  std::uint64_t draw = engine();
  while (draw < kRejectBelow) draw = engine();
  return static_cast<int>(draw % kSides) + 1;
}

// kDn of a common die, its bound and divisor constant for every die.
template <std::uint64_t kSides>
int SumCommon(Twister64& engine, int count) {
  int total = 0;
  for (int i = 0; i < count; ++i) total += RollCommon<kSides>(engine);
  return total;
}

}  // namespace

int SeededDice::Roll(int sides) {
  switch (sides) {
    case 2:
      return RollCommon<2>(engine_);
    case 3:
      return RollCommon<3>(engine_);
    case 4:
      return RollCommon<4>(engine_);
    case 5:
      return RollCommon<5>(engine_);
    case 6:
      return RollCommon<6>(engine_);
    case 8:
      return RollCommon<8>(engine_);
    case 10:
      return RollCommon<10>(engine_);
    case 12:
      return RollCommon<12>(engine_);
    case 20:
      return RollCommon<20>(engine_);
    case 100:
      return RollCommon<100>(engine_);
    case 1000:
      return RollCommon<1000>(engine_);
    default:
      break;
  }
  RequireSides(sides);
  const auto n = static_cast<std::uint64_t>(sides);
  const std::uint64_t reject_below = sides <= kBoundsKept ? kKeptBounds[n] : RejectBelow(n);
  std::uint64_t draw = engine_();
  while (draw < reject_below) draw = engine_();
  return static_cast<int>(draw % n) + 1;
}

int SeededDice::RollDie(int sides) {
  return Roll(sides);
}

int SeededDice::RollSum(int count, int sides) {
  switch (sides) {
    case 3:
      return SumCommon<3>(engine_, count);
    case 6:
      return SumCommon<6>(engine_, count);
    case 10:
      return SumCommon<10>(engine_, count);
    case 12:
      return SumCommon<12>(engine_, count);
    case 20:
      return SumCommon<20>(engine_, count);
    default:
      break;
  }
  int total = 0;
  for (int i = 0; i < count; ++i) total += Roll(sides);
  return total;
}

namespace dice_script {

std::string RanOut(std::size_t roll, int sides) {
  return "roll " + std::to_string(roll) + " (D" + std::to_string(sides) +
         "): the script of rolls has run out";
}

std::string OtherDie(std::size_t roll, int scripted_die, int sides) {
  return "roll " + std::to_string(roll) + ": the script has a D" + std::to_string(scripted_die) +
         " here, but a D" + std::to_string(sides) + " is rolled";
}

std::string CannotRoll(std::size_t roll, int result, int sides) {
  return "roll " + std::to_string(roll) + ": " + std::to_string(result) +
         " cannot be rolled on a D" + std::to_string(sides);
}

}  // namespace dice_script

int ScriptedDice::RollDie(int sides) {
  RequireSides(sides);
  if (next_ == results_.size()) throw Error(dice_script::RanOut(next_ + 1, sides));
  if (next_ < dice_.size() && dice_[next_] != 0 && dice_[next_] != sides) {
    throw Error(dice_script::OtherDie(next_ + 1, dice_[next_], sides));
  }
  const int result = results_[next_];
  if (result < 1 || result > sides) throw Error(dice_script::CannotRoll(next_ + 1, result, sides));
  sides_asked_.push_back(sides);
  ++next_;
  return result;
}

}  // namespace chargen
