// The odds of a new character's initial career, and of each item of the
// creation dialog's career list.

#include "careers/CareerFiles.h"
#include "model/Options.h"
#include "model/Races.h"
#include "odds/CareerOdds.h"
#include "odds/OddsSteps.h"
#include "rules/CareerClass.h"

namespace chargen::odds {

// The choices are checked before anything is enumerated, since a race and class that can never
// meet would leave a redraw without end. After that each level multiplies in its chance, and the
// ways to reach one career are summed.
std::vector<CareerChance> CareerOdds::InitialCareers(const std::string& race_choice,
                                                     const std::string& class_choice) {
  if (race_choice != kRandom) RequireRace(race_choice);
  if (class_choice != kRandom) ClassFileOf(class_choice);  // refuses a text that names no class
  RefuseImpossibleClass(race_choice, class_choice);
  Chances total;
  for (const auto& [race, race_chance] : impl_->Races(race_choice, class_choice)) {
    // Classes are worked out per race because a refused class changes the shares: four classes
    // have 1/4 each, but a Gnome's three have 1/3 each.
    for (const auto& [career_class, class_chance] : impl_->Classes(race, class_choice)) {
      for (const auto& [drawn, draw_chance] : impl_->Draws(career_class, RaceIndexOf(race))) {
        Character character;
        // A count of 1 marks a first career, where Leaving sets 2 for an advancement.
        character.CareerCount = 1;
        character.CareerClass = career_class;
        character.RaceIndex = RaceIndexOf(race);
        character.NewCareer = drawn;
        for (const auto& [place, chance] : impl_->Enter(character, false)) {
          total[place] += race_chance * class_chance * draw_chance * chance;
        }
      }
    }
  }
  return Sorted(total);
}

// Enter is not called here, so the chances belong to the names in the class's table, before a
// family settles into a subcareer.
std::vector<ItemChance> CareerOdds::InitialItems(const std::string& race_choice,
                                                 const std::string& career_class) {
  if (race_choice != kRandom) RequireRace(race_choice);
  ClassFileOf(career_class);
  RefuseImpossibleClass(race_choice, career_class);
  std::map<std::string, double> by_name;
  for (const auto& [race, race_chance] : impl_->Races(race_choice, career_class)) {
    for (const auto& [career, chance] : impl_->Draws(career_class, RaceIndexOf(race))) {
      by_name[career] += race_chance * chance;
    }
  }
  return impl_->Items(career_class, by_name);
}

}  // namespace chargen::odds
