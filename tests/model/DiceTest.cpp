/*
 * Holds the dice to exact results. Twister64 is compared with std::mt19937_64, and SeededDice with
 * the rejection step written out or with a second SeededDice of the same seed. Such pairs run in
 * step, so one draw too many or too few also upsets the rolls after it. ScriptedDice, which
 * returns a given list of rolls, is tested for its order, its bookkeeping and its errors.
 */
#include "model/Dice.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <random>

#include "support/Scripts.h"

namespace chargen {
namespace {

TEST(Twister64, DrawsWhatTheStandardEngineDraws) {
  // Several blocks of draws, so every refill after the first is compared too;
  // seeds with their top bits set and unset.
  for (std::uint64_t seed :
       {0ULL, 1ULL, 5489ULL, 20261215ULL, 0xFFFFFFFFFFFFFFFFULL, 0x8000000000000001ULL}) {
    std::mt19937_64 standard(seed);
    Twister64 ours(seed);
    // The standard engine refills 312 words at a time, so 5000 draws reach into the seventeenth
    // block.
    for (int i = 0; i < 5000; ++i)
      ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
  }
}

TEST(SeededDice, SameSeedGivesTheSameRollsOnEveryMachine) {
  // mt19937_64 and the rejection step are both fixed, so these values hold
  // under any standard library.
  SeededDice dice(20261215);
  // One generator serves the whole list, so each value depends on the rolls before it; adding or
  // moving a die changes those that follow.
  std::vector<int> rolls;
  for (int sides : {100, 2, 10, 10, 3, 6, 20, 1000}) rolls.push_back(dice.RollDie(sides));
  EXPECT_EQ(rolls, (std::vector<int>{86, 1, 7, 1, 2, 6, 9, 681}));
}

TEST(SeededDice, EveryDieRollsAsTheRejectionStepSays) {
  // The engine's draw, drawn again below 2^64 mod n, then mapped to 1..n: the
  // dice with their own fast roll and the rest alike.
  std::mt19937_64 engine(5);
  SeededDice dice(5);
  for (int round = 0; round < 200; ++round) {
    for (int sides :
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 20, 37, 100, 999, 1000, 1024, 1025, 65537, INT_MAX}) {
      const auto n = static_cast<std::uint64_t>(sides);
      // Unsigned wrap-around makes (0 - n) % n equal 2^64 mod n. For a D6 that is 4: draws 0 to 3
      // are repeated, the remaining count divides evenly by 6, and a draw of 10 gives 10 % 6 + 1 =
      // 5. For a power of two it is 0, so nothing is repeated.
      std::uint64_t draw = engine();
      while (draw < (0 - n) % n) draw = engine();
      ASSERT_EQ(dice.RollDie(sides), static_cast<int>(draw % n) + 1)
          << "D" << sides << " round " << round;
    }
  }
}

TEST(SeededDice, ASumIsItsDiceRolledOneByOne) {
  SeededDice summed(8);
  SeededDice single(8);
  // A count of 0 must total 0 and use no draw, or the two generators would be out of step for the
  // sums after it.
  for (int count : {0, 1, 2, 3, 10}) {
    for (int sides : {3, 6, 7, 10, 100}) {
      int total = 0;
      for (int i = 0; i < count; ++i) total += single.RollDie(sides);
      EXPECT_EQ(summed.RollSum(count, sides), total) << count << "D" << sides;
    }
  }
}

TEST(SeededDice, StaysWithinTheDie) {
  SeededDice dice(7);
  // INT_MAX is the upper edge: the largest remainder is INT_MAX - 1, so adding 1 still fits an
  // int.
  for (int sides : {1, 2, 3, 6, 100, INT_MAX}) {
    for (int i = 0; i < 2000; ++i) {
      const int roll = dice.RollDie(sides);
      ASSERT_GE(roll, 1) << "D" << sides;
      ASSERT_LE(roll, sides) << "D" << sides;
    }
  }
}

TEST(SeededDice, EveryFaceIsEquallyLikely) {
  SeededDice dice(99);
  constexpr int kRolls = 600000;
  // Seven slots let a face be its own index; slot 0 stays unused. The fixed seed makes the counts
  // the same on each run.
  std::array<int, 7> seen{};
  for (int i = 0; i < kRolls; ++i) ++seen[static_cast<std::size_t>(dice.RollDie(6))];
  // 100000 expected per face; 5 standard deviations is about 1450.
  for (int face = 1; face <= 6; ++face)
    EXPECT_NEAR(seen[static_cast<std::size_t>(face)], 100000, 1450) << face;
}

TEST(SeededDice, RefusesADieWithoutSides) {
  SeededDice dice(1);
  EXPECT_THROW(dice.RollDie(0), std::invalid_argument);
}

TEST(RollDice, AddsEveryDieAndTheConstant) {
  ScriptedDice dice({3, 4, 5});
  // 3 + 4 + 5 - 1 = 11, which also spends the whole script, so a stray roll in the call with no
  // dice would throw.
  EXPECT_EQ(RollDice(dice, 3, 6, -1), 11);
  EXPECT_EQ(dice.SidesAsked(), (std::vector<int>{6, 6, 6}));
  EXPECT_EQ(RollDice(dice, 0, 6, 1), 1);  // nothing rolled
  EXPECT_ALL_ROLLS_USED(dice);
}

TEST(ScriptedDice, ReturnsTheScriptInOrderAndRecordsTheDice) {
  ScriptedDice dice({2, 100, 1});
  EXPECT_EQ(dice.RollDie(2), 2);
  EXPECT_EQ(dice.RollDie(100), 100);
  EXPECT_FALSE(dice.AllUsed());
  EXPECT_EQ(dice.Unused(), 1u);
  EXPECT_EQ(dice.RollDie(3), 1);
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(dice.SidesAsked(), (std::vector<int>{2, 100, 3}));
}

TEST(ScriptedDice, RefusesAResultTheDieCannotShowNamingItsPosition) {
  // 0 and 7 lie just outside a D6 on either side; the valid 4 before them puts the bad result at
  // position 2, counted from 1.
  for (int bad : {0, 7, -1}) {
    ScriptedDice dice({4, bad});
    dice.RollDie(6);
    try {
      dice.RollDie(6);
      FAIL() << bad << " was accepted on a D6";
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(),
                   ("roll 2: " + std::to_string(bad) + " cannot be rolled on a D6").c_str());
    }
    // The refused result is not counted as used; only the 4 is.
    EXPECT_EQ(dice.Used(), 1u);
  }
}

TEST(ScriptedDice, FailsWhenTheScriptRunsOut) {
  ScriptedDice dice({1});
  dice.RollDie(4);
  try {
    dice.RollDie(10);
    FAIL() << "an empty script gave a roll";
  } catch (const Error& error) {
    // The message names the roll that was asked for and its die, though the script held just one
    // result.
    EXPECT_STREQ(error.what(), "roll 2 (D10): the script of rolls has run out");
  }
}

}  // namespace
}  // namespace chargen
