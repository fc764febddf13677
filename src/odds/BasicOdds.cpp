// The odds of a New Basic Career with "Random" career, and of each item of
// the advancement dialog's list in that mode.

#include <algorithm>

#include "careers/CareerFiles.h"
#include "model/Options.h"
#include "model/Races.h"
#include "odds/CareerOdds.h"
#include "odds/OddsSteps.h"

namespace chargen::odds {

// Weighs every place a basic career can lead to by the chance of drawing that career, and sums by
// place. A career drawn with chance 0.1 that leads to a place with chance 0.5 adds 0.05 to it;
// other draws ending there add to the same entry.
std::vector<CareerChance> CareerOdds::BasicCareers(const std::string& race,
                                                   const std::string& current,
                                                   const std::string& class_choice) {
  RequireRace(race);
  if (class_choice != kRandom) ClassFileOf(class_choice);
  Character leaving = Leaving(current);
  // The name and its column are set together, so that the two agree on the race asked for.
  leaving.Race = race;
  leaving.RaceIndex = RaceIndexOf(race);
  const auto& chosen = impl_->BasicDraws(race, class_choice);
  Chances total;
  for (const auto& [basic, basic_chance] : chosen) {
    // A fresh copy for each draw, so that nothing done to one entering character carries over to
    // the next.
    Character entering = leaving;
    entering.NewCareerClass = basic.first;
    entering.NewCareer = basic.second;
    for (const auto& [place, chance] : impl_->Enter(entering, false))
      total[place] += basic_chance * chance;
  }
  return Sorted(total);
}

std::vector<ItemChance> CareerOdds::BasicItems(const std::string& race,
                                               const std::string& class_choice) {
  RequireRace(race);
  if (class_choice != kRandom) ClassFileOf(class_choice);
  const auto& chosen = impl_->BasicDraws(race, class_choice);
  // Kept beside by_class because a std::map runs in key order, which would put "Academic" before
  // "Warrior".
  std::vector<std::string> classes;  // in the order the dice give them
  std::map<std::string, std::map<std::string, double>> by_class;
  for (const auto& [basic, chance] : chosen) {
    if (std::find(classes.begin(), classes.end(), basic.first) == classes.end())
      classes.push_back(basic.first);
    by_class[basic.first][basic.second] += chance;
  }
  std::vector<ItemChance> items;
  for (const std::string& career_class : classes) {
    for (ItemChance& item : impl_->Items(career_class, by_class[career_class]))
      items.push_back(std::move(item));
  }
  return items;
}

}  // namespace chargen::odds
