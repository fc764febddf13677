#pragma once

// Helpers that build scripts of die results for the creation rules.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/Dice.h"

namespace chargen::testing {

// Every scripted result must have been used, in order.
#define EXPECT_ALL_ROLLS_USED(dice) \
  EXPECT_TRUE((dice).AllUsed()) << (dice).Unused() << " scripted results were never rolled"

inline std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// count results on dice of sides that add up to total.
inline std::vector<int> Split(int total, int count, int sides) {
  EXPECT_GE(total, count);
  EXPECT_LE(total, count * sides);
  std::vector<int> results(static_cast<std::size_t>(count), 1);
  int left = total - count;
  for (int& result : results) {
    const int extra = std::min(left, sides - 1);
    result += extra;
    left -= extra;
  }
  return results;
}

// The 22 characteristic rolls of any race (M, WS, BS, S, T, W, I, Dex, Ld,
// Int, Cl, WP, Fel; A rolls nothing). Single dice roll 1; every 2D10 totals
// two_d10.
inline std::vector<int> ProfileRolls(int two_d10) {
  const std::vector<int> pair = Split(two_d10, 2, 10);
  std::vector<int> rolls = {1};                                                     // M
  for (int i = 0; i < 2; ++i) rolls.insert(rolls.end(), pair.begin(), pair.end());  // WS, BS
  rolls.insert(rolls.end(), {1, 1, 1});                                             // S, T, W
  for (int i = 0; i < 7; ++i)
    rolls.insert(rolls.end(), pair.begin(), pair.end());  // I, Dex ... Fel
  return rolls;
}

struct AgeDice {
  int first_count, first_sides, second_count, second_sides;
};

inline AgeDice AgeDiceOf(const std::string& race) {
  if (race == "Human") return {3, 6, 3, 10};
  if (race == "Elf") return {5, 12, 5, 20};
  if (race == "Dwarf") return {4, 12, 5, 20};
  if (race == "Halfling") return {5, 12, 5, 6};
  return {4, 10, 4, 20};
}

// The age rolls that give exactly age (16 or more, so no young-age die).
inline std::vector<int> AgeRolls(const std::string& race, int age) {
  const AgeDice d = AgeDiceOf(race);
  const int first = std::clamp(age - d.second_count, d.first_count, d.first_count * d.first_sides);
  return Concat({Split(first, d.first_count, d.first_sides),
                 Split(age - first, d.second_count, d.second_sides)});
}

}  // namespace chargen::testing
