/*
 * Turns race names into table columns and into a list of choices.
 */
#include "model/Races.h"

#include <algorithm>

#include "model/Options.h"

namespace chargen {

int RaceIndexOf(const std::string& race) {
  const auto found = std::find(kRacesByColumn.begin(), kRacesByColumn.end(), race);
  // Columns count from 1: "Elf", at offset 1, gives 2, which leaves 0 for no match.
  return found == kRacesByColumn.end() ? 0 : static_cast<int>(found - kRacesByColumn.begin()) + 1;
}

std::vector<std::string> RaceChoices() {
  std::vector<std::string> choices(kRacesByColumn.begin(), kRacesByColumn.end());
  std::sort(choices.begin(), choices.end());
  choices.insert(choices.begin(), kRandom);
  return choices;
}

}  // namespace chargen
