#pragma once

#include <string>
#include <vector>

#include "odds/CareerOdds.h"

namespace chargen::odds {

inline constexpr int kLongRunCareers = 20;

struct CareerShare {
  std::string Career;
  std::string File;
  double Share = 0;
};

struct FileShare {
  std::string File;
  double Share = 0;
};

// Where characters made at random spend their careers.
struct LongRun {
  int Careers = kLongRunCareers;
  // Every career reached or named by the data, highest share first; the
  // careers never reached close the list with share 0.
  std::vector<CareerShare> Shares;
  // Every career file of those careers, highest share first.
  std::vector<FileShare> Files;
  // The careers of share 0, in file-code order.
  std::vector<CareerPlace> Unreached;
};

// A character created with every choice "Random" and then advanced again and
// again by a True Advancement with "Random": the share of each career among the
// first `careers` careers of its path, carried forward exactly as a
// distribution. A career without exits ends the path there, so a path may hold
// fewer careers; a share is the expected number of times the career is held
// divided by the expected length of the path, and the shares add up to 1.
// REQUIRES: careers >= 1. Throws as CareerOdds does.
LongRun LongRunShares(CareerOdds& odds, int careers = kLongRunCareers);

}  // namespace chargen::odds
