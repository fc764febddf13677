/*
 * Runs the rules' own steps under enumerated dice and turns their outcomes into chances. Each step
 * fills a bare Character with just the fields set here, calls the rule and reads back what it
 * wrote. The reports chain these steps: race, class, draw, then Enter, which settles a career and
 * its file. Draws, basic draws and exits are kept in maps in Impl, so a repeated question costs
 * only a lookup.
 */
#include "odds/OddsSteps.h"

#include "careers/CareerEntry.h"
#include "careers/CareerFiles.h"
#include "careers/CareerSelection.h"
#include "careers/ParsedFile.h"
#include "model/Error.h"
#include "model/Options.h"
#include "rules/CareerClass.h"
#include "rules/Race.h"
#include "sequences/Advancement.h"

namespace chargen::odds {

std::vector<CareerChance> Sorted(const Chances& chances) {
  std::vector<CareerChance> list;
  for (const auto& [place, chance] : chances) list.push_back({place.Career, place.File, chance});
  SortByChance(list);
  return list;
}

// RaceIndexOf gives 0 for a text that is no race; real races count from 1.
void RequireRace(const std::string& race) {
  if (RaceIndexOf(race) == 0) throw Error("There is no race \"" + race + "\"");
}

Character Leaving(const std::string& current) {
  Character character;
  character.CareerCount = 2;  // an advancement: the path already holds a career
  character.CareerPath.Set(0, current);
  return character;
}

// The chosen class goes into the rule as well, because it can make the rule refuse a race and roll
// again. RedrawnOutcomes then shares the whole chance among the races accepted.
Outcomes<std::string> CareerOdds::Impl::Races(const std::string& race_choice,
                                              const std::string& class_choice) {
  return RedrawnOutcomes([&](Dice& dice) {
    Character character;
    GetRace(character, race_choice, dice, class_choice);
    return character.Race;
  });
}

Outcomes<std::string> CareerOdds::Impl::Classes(const std::string& race,
                                                const std::string& class_choice) {
  // A named class takes no die, so it is certain.
  if (class_choice != kRandom) return {{class_choice, 1.0}};
  return RedrawnOutcomes([&](Dice& dice) {
    Character character;
    character.Race = race;
    RandomCareerClass(character, dice);
    return character.CareerClass;
  });
}

// The reference returned stays good while other keys are added, since a std::map does not move its
// entries and nothing here erases one.
const std::map<std::string, double>& CareerOdds::Impl::Draws(const std::string& career_class,
                                                             int race_index) {
  const auto key = std::make_pair(career_class, race_index);
  if (auto found = draws.find(key); found != draws.end()) return found->second;
  std::map<std::string, double> by_name;
  const auto outcomes = AllOutcomes([&](Dice& dice) {
    Character character;
    character.CareerClass = career_class;
    character.RaceIndex = race_index;
    RandomCareer(character, files, dice);
    return character.NewCareer;
  });
  // Several results of the dice can give one career, so their chances are summed: a career on 7
  // results of a D100 would get 0.07.
  for (const auto& [career, chance] : outcomes) by_name[career] += chance;
  return draws.emplace(key, std::move(by_name)).first->second;
}

// The pairs are kept as enumerated, one for each sequence of dice, so the same class and career
// may appear more than once and a caller must add them up.
const Outcomes<std::pair<std::string, std::string>>& CareerOdds::Impl::BasicDraws(
    const std::string& race, const std::string& class_choice) {
  const auto key = std::make_pair(race, class_choice);
  if (auto found = basic_draws.find(key); found != basic_draws.end()) return found->second;
  Character character;
  character.Race = race;
  character.RaceIndex = RaceIndexOf(race);
  AdvancementChoices choices;
  choices.Mode = AdvanceMode::kNewBasicCareer;
  choices.CareerClass = class_choice;
  auto chosen = AllOutcomes([&](Dice& dice) {
    Character choosing = character;
    ChooseBasicCareer(choosing, choices, files, dice);
    return std::make_pair(choosing.NewCareerClass, choosing.NewCareer);
  });
  return basic_draws.emplace(key, std::move(chosen)).first->second;
}

// The exits are copied out of the loaded record into the map, and later calls for the same place
// do not load the file again.
const std::vector<std::string>& CareerOdds::Impl::Record(const CareerPlace& place) {
  if (auto found = exits.find(place); found != exits.end()) return found->second;
  std::vector<std::string> record_exits = files.Load(place.File)->Record(place.Career).Exits;
  return exits.emplace(place, std::move(record_exits)).first->second;
}

Chances CareerOdds::Impl::Enter(const Character& before, bool true_advancement) {
  EntryChoices choices;
  choices.TrueAdvancement = true_advancement;
  // Choosing the file takes no dice, so it is done once, outside the enumeration.
  const std::string file = CareerFileOfEntry(before, choices, files);
  const auto outcomes = RedrawnOutcomes([&](Dice& dice) {
    Character character = before;
    const std::string family_file = ResolveSubcareer(character, kRandom, dice);
    // An empty name means that the subcareer step brought no file of its own, and the file chosen
    // above stands.
    return CareerPlace{character.NewCareer, family_file.empty() ? file : family_file};
  });
  Chances chances;
  for (const auto& [place, chance] : outcomes) {
    // The result is dropped on purpose: reading the record raises the error that a real entry
    // would meet, and keeps the exits for later.
    Record(place);
    chances[place] += chance;
  }
  return chances;
}

std::vector<ItemChance> CareerOdds::Impl::Items(const std::string& career_class,
                                                const std::map<std::string, double>& by_name) {
  std::vector<ItemChance> items;
  for (std::string& career : ListBasicCareers(files.Open(ClassFileOf(career_class)))) {
    const auto found = by_name.find(career);
    // The lookup is done before the move, which may leave career without its text.
    items.push_back(
        {std::move(career), found == by_name.end() ? 0.0 : found->second, career_class});
  }
  return items;
}

}  // namespace chargen::odds
