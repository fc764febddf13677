#pragma once

// Exact chances of a rule's results, found by running the rule itself once for
// every result of its dice, so that the odds can never drift from the rolls.

#include <cstddef>
#include <utility>
#include <vector>

#include "model/Error.h"
#include "model/Dice.h"

namespace chargen::odds {

// Thrown through a rule that asks for a die beyond the results given.
struct MoreDice {
  int Sides = 0;
};

// Dice that give a fixed run of results and then stop the rule.
class PrefixDice final : public Dice {
 public:
  explicit PrefixDice(const std::vector<int>& results) : results_(results) {}

  int RollDie(int sides) override {
    if (next_ < results_.size()) return results_[next_++];
    throw MoreDice{sides};
  }

 private:
  const std::vector<int>& results_;
  std::size_t next_ = 0;
};

template <typename Step>
using OutcomeOf = decltype(std::declval<Step&>()(std::declval<Dice&>()));

template <typename Result>
using Outcomes = std::vector<std::pair<Result, double>>;

namespace detail {

template <typename Step>
void Branch(Step& step, std::vector<int>& results, double chance, Outcomes<OutcomeOf<Step>>& out) {
  int sides = 0;
  try {
    PrefixDice dice(results);
    out.emplace_back(step(dice), chance);
    return;
  } catch (const MoreDice& more) {
    sides = more.Sides;
  }
  for (int result = 1; result <= sides; ++result) {
    results.push_back(result);
    Branch(step, results, chance / sides, out);
    results.pop_back();
  }
}

}  // namespace detail

// Every result of step (a callable taking Dice& and returning a value) with its
// chance: step runs once for each sequence of results of the dice it asks for.
// REQUIRES: step asks for a bounded number of dice (no redraw loop).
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
  try {
    PrefixDice dice(results);
    out.emplace_back(step(dice), 1.0);
    return out;
  } catch (const MoreDice& more) {
    sides = more.Sides;
  }
  for (int result = 1; result <= sides; ++result) {
    results.assign(1, result);
    try {
      PrefixDice dice(results);
      out.emplace_back(step(dice), 1.0);
    } catch (const MoreDice&) {
      // refused: drawn again
    }
  }
  if (out.empty()) throw Error("A draw refuses every result of its die and would never end");
  for (auto& outcome : out) outcome.second /= static_cast<double>(out.size());
  return out;
}

}  // namespace chargen::odds
