// The enumeration of a step's dice on small steps whose chances are plain:
// the branches, their order and chances, redraws, and which error comes first.

#include "odds/Enumerate.h"

#include <gtest/gtest.h>

#include <string>

#include "model/Error.h"

namespace chargen::odds {
namespace {

using Texts = Outcomes<std::string>;

// The outcomes with their chances as one text, in the order given.
std::string Shown(const Texts& outcomes) {
  std::string shown;
  for (const auto& [text, chance] : outcomes) {
    shown += text + "=" + std::to_string(chance) + " ";
  }
  return shown;
}

TEST(AllOutcomes, BranchesOnEveryDieDepthFirstWithTheChanceOfItsPath) {
  // A D2; on a 1 a D3 follows, on a 2 a D2 and then a D4 on a 1.
  const Texts outcomes = AllOutcomes([](Dice& dice) {
    const int first = dice.RollDie(2);
    if (first == 1) return "1" + std::to_string(dice.RollDie(3));
    const int second = dice.RollDie(2);
    if (second == 2) return std::string("22");
    return "21" + std::to_string(dice.RollDie(4));
  });
  EXPECT_EQ(Shown(outcomes), Shown({{"11", 1.0 / 6},
                                    {"12", 1.0 / 6},
                                    {"13", 1.0 / 6},
                                    {"211", 1.0 / 16},
                                    {"212", 1.0 / 16},
                                    {"213", 1.0 / 16},
                                    {"214", 1.0 / 16},
                                    {"22", 1.0 / 4}}));
  EXPECT_EQ(Shown(AllOutcomes([](Dice&) { return std::string("none"); })), Shown({{"none", 1.0}}));
}

TEST(AllOutcomes, ThrowsTheErrorOfTheFirstBranchThatMeetsOne) {
  // The first branch to fail is 1 then 2; the failures of a 2 first come later.
  try {
    AllOutcomes([](Dice& dice) {
      const int first = dice.RollDie(3);
      const int second = dice.RollDie(2);
      if (first == 2) throw Error("a 2 first");
      if (second == 2) throw Error("1 then 2");
      return first;
    });
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), "1 then 2");
  }
}

TEST(RedrawnOutcomes, TheResultsAcceptedShareTheChance) {
  const struct {
    const char* what;
    int refused;  // 0: none
    const char* shown;
  } cases[] = {
      {"none refused", 0, "1=0.250000 2=0.250000 3=0.250000 4=0.250000 "},
      {"the first result refused", 1, "2=0.333333 3=0.333333 4=0.333333 "},
      {"a middle result refused", 2, "1=0.333333 3=0.333333 4=0.333333 "},
      {"the last result refused", 4, "1=0.333333 2=0.333333 3=0.333333 "},
  };
  for (const auto& c : cases) {
    const Texts outcomes = RedrawnOutcomes([&](Dice& dice) {
      int result = dice.RollDie(4);
      while (result == c.refused) result = dice.RollDie(4);
      return std::to_string(result);
    });
    EXPECT_EQ(Shown(outcomes), c.shown) << c.what;
  }
  // Refusing all but one leaves that one, whichever it is.
  for (int kept = 1; kept <= 6; ++kept) {
    const Texts outcomes = RedrawnOutcomes([&](Dice& dice) {
      int result = dice.RollDie(6);
      while (result != kept) result = dice.RollDie(6);
      return std::to_string(result);
    });
    EXPECT_EQ(Shown(outcomes), Shown({{std::to_string(kept), 1.0}})) << kept;
  }
}

TEST(RedrawnOutcomes, ADrawThatRefusesEveryResultIsAnError) {
  for (const int sides : {1, 2, 5}) {
    try {
      RedrawnOutcomes([&](Dice& dice) {
        for (;;) dice.RollDie(sides);
        return 0;
      });
      ADD_FAILURE() << "D" << sides << ": no error";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), "A draw refuses every result of its die and would never end")
          << sides;
    }
  }
  EXPECT_EQ(RedrawnOutcomes([](Dice&) { return 7; }).size(), 1u);
}

}  // namespace
}  // namespace chargen::odds
