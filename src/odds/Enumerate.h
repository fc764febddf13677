#pragma once

// Exact chances of a rule's results, found by running the rule itself once for
// every result of its dice, so that the odds can never drift from the rolls.

#include <cstddef>
#include <utility>
#include <vector>

#include "model/Dice.h"
#include "model/Error.h"

namespace chargen::odds {

// Dice that give a fixed run of results, then stand-in results that carry the
// rule on to its end; a run that asked beyond the fixed results is a branch to
// enumerate, and SidesBeyond() tells by which die. The stand-ins are 1 for
// every die (kOnes), or each die's results in turn, 1, 2, 3 and on, for a draw
// that rolls one die again until it accepts the result (kInTurn).
class PrefixDice final : public Dice {
 public:
  enum class StandIn { kOnes, kInTurn };

  PrefixDice(const std::vector<int>& results, StandIn stand_in)
      : results_(results), stand_in_(stand_in) {}

  // The next fixed result, else a stand-in. For kInTurn, throws Error when the
  // draw has had every result of its die in turn and asks again: it refuses
  // them all and would never end.
  int RollDie(int sides) override {
    if (next_ < results_.size()) return results_[next_++];
    if (sides_beyond_ == 0) sides_beyond_ = sides;
    const int beyond = beyond_++;
    if (stand_in_ == StandIn::kOnes) return 1;
    if (beyond >= sides) throw Error("A draw refuses every result of its die and would never end");
    return beyond + 1;
  }

  // The size of the first die asked beyond the fixed results; 0 when the rule
  // asked for none.
  int SidesBeyond() const { return sides_beyond_; }

 private:
  const std::vector<int>& results_;
  StandIn stand_in_;
  std::size_t next_ = 0;
  int beyond_ = 0;
  int sides_beyond_ = 0;
};

template <typename Step>
using OutcomeOf = decltype(std::declval<Step&>()(std::declval<Dice&>()));

template <typename Result>
using Outcomes = std::vector<std::pair<Result, double>>;

namespace detail {

// The outcomes of the runs that begin with results, depth first, result 1
// first. A run that asks beyond results has gone on through the branch of ones
// that comes first below it: whatever that branch reads or throws, the run
// read or threw at the same point, so the first error is the same as if the
// branches had been run one by one.
template <typename Step>
void Branch(Step& step, std::vector<int>& results, double chance, Outcomes<OutcomeOf<Step>>& out) {
  PrefixDice dice(results, PrefixDice::StandIn::kOnes);
  auto outcome = step(dice);
  const int sides = dice.SidesBeyond();
  if (sides == 0) {
    out.emplace_back(std::move(outcome), chance);
    return;
  }
  for (int result = 1; result <= sides; ++result) {
    results.push_back(result);
    Branch(step, results, chance / sides, out);
    results.pop_back();
  }
}

}  // namespace detail

// Every result of step (a callable taking Dice& and returning a value) with its
// chance: step runs for each sequence of results of the dice it asks for.
// REQUIRES: step asks for a bounded number of dice (no redraw loop), each of
// at least one side.
template <typename Step>
Outcomes<OutcomeOf<Step>> AllOutcomes(Step step) {
  Outcomes<OutcomeOf<Step>> out;
  std::vector<int> results;
  detail::Branch(step, results, 1.0, out);
  return out;
}

// The results of a draw that rolls one die and rolls it again for as long as
// the result is refused (a Gnome's class, a subcareer that repeats the current
// career). A run that asks for a second die has refused its first result; the
// accepted results share the whole chance equally, as the redraws make them.
// Throws Error when every result is refused: the draw would never end.
template <typename Step>
Outcomes<OutcomeOf<Step>> RedrawnOutcomes(Step step) {
  Outcomes<OutcomeOf<Step>> out;
  std::vector<int> results;
  int sides = 0;
  {
    PrefixDice dice(results, PrefixDice::StandIn::kInTurn);
    auto outcome = step(dice);
    sides = dice.SidesBeyond();
    if (sides == 0) {  // no die at all
      out.emplace_back(std::move(outcome), 1.0);
      return out;
    }
  }
  // The first run met a result it accepts, so every run below ends.
  for (int result = 1; result <= sides; ++result) {
    results.assign(1, result);
    PrefixDice dice(results, PrefixDice::StandIn::kInTurn);
    auto outcome = step(dice);
    if (dice.SidesBeyond() == 0)
      out.emplace_back(std::move(outcome), 1.0);  // else refused: drawn again
  }
  for (auto& outcome : out) outcome.second /= static_cast<double>(out.size());
  return out;
}

}  // namespace chargen::odds
