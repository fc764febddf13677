// The odds of a True Advancement with "Random": where a career's exits lead,
// and each item of the advancement dialog's list of exits.

#include <algorithm>

#include "model/ExitEntry.h"
#include "model/Options.h"
#include "odds/CareerOdds.h"
#include "odds/OddsSteps.h"
#include "sequences/Advancement.h"

namespace chargen::odds {

// Each exit is stored at the count just raised for it, so ExitCount ends as the position of the
// last one, the form the other overload copies.
std::vector<CareerChance> CareerOdds::ExitCareers(const std::string& current,
                                                  const std::vector<std::string>& exits) {
  Character leaving = Leaving(current);
  for (const std::string& exit : exits) leaving.CareerExits.Set(++leaving.ExitCount, exit);
  return ExitCareers(leaving);
}

// Works in two stages: the rule's own choice of exit is enumerated first, then Enter spreads each
// chosen exit over the careers it can settle into. An exit chosen with chance 1/4 whose entry
// splits evenly in two adds 1/8 to each.
std::vector<CareerChance> CareerOdds::ExitCareers(const Character& character) {
  if (!HasTrueAdvancements(character)) return {};
  Character leaving = Leaving(character.CareerPath[0]);
  leaving.CareerExits = character.CareerExits;
  leaving.ExitCount = character.ExitCount;
  const auto chosen = AllOutcomes([&](Dice& dice) {
    // ChooseExit writes its choice into the character, so each run needs a fresh copy of the same
    // start.
    Character choosing = leaving;
    ChooseExit(choosing, kRandom, dice);
    return std::make_pair(choosing.NewCareer, choosing.CareerFileCode);
  });
  Chances total;
  for (const auto& [exit, exit_chance] : chosen) {
    Character entering = leaving;
    entering.NewCareer = exit.first;
    entering.CareerFileCode = exit.second;
    for (const auto& [place, chance] : impl_->Enter(entering, true))
      total[place] += exit_chance * chance;
  }
  return Sorted(total);
}

std::vector<ItemChance> CareerOdds::ExitItems(const std::vector<std::string>& exits) {
  // The empty test must come first, because front() needs an element.
  if (exits.empty() || !LeadsSomewhere(exits.front(), static_cast<int>(exits.size()))) return {};
  std::vector<ItemChance> items;
  const double each = 1.0 / static_cast<double>(exits.size());
  for (const std::string& entry : exits) {
    // Exits that name the same career each show their joint chance: if two of four entries do,
    // both items say 2/4, so the list can add up to more than 1.
    const std::string_view career = ExitCareerName(entry);
    const auto same = std::count_if(exits.begin(), exits.end(), [&](const std::string& other) {
      return ExitCareerName(other) == career;
    });
    // The list shows an entry too short to split as it stands.
    items.push_back({std::string(ShownExit(entry)), each * static_cast<double>(same), {}});
  }
  return items;
}

std::vector<ItemChance> CareerOdds::ExitItems(const Character& character) {
  std::vector<std::string> exits;
  for (int i = 1; i <= character.ExitCount; ++i) exits.push_back(character.CareerExits[i]);
  return ExitItems(exits);
}

}  // namespace chargen::odds
