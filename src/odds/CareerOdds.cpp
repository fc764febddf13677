#include "odds/CareerOdds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "careers/CareerEntry.h"
#include "careers/CareerFiles.h"
#include "careers/CareerSelection.h"
#include "careers/Families.h"
#include "careers/ParsedFile.h"
#include "model/Error.h"
#include "model/Options.h"
#include "rules/CareerClass.h"
#include "rules/Race.h"
#include "sequences/Advancement.h"

namespace chargen::odds {

namespace {

using Chances = std::map<CareerPlace, double>;

std::vector<CareerChance> Sorted(const Chances& chances) {
  std::vector<CareerChance> list;
  for (const auto& [place, chance] : chances) list.push_back({place.Career, place.File, chance});
  SortByChance(list);
  return list;
}

void RequireRace(const std::string& race) {
  if (RaceIndexOf(race) == 0) throw Error("There is no race \"" + race + "\"");
}

bool IsClassFile(const std::string& file) {
  for (const std::string* career_class : {&career_class::kWarrior, &career_class::kRanger,
                                          &career_class::kRogue, &career_class::kAcademic}) {
    if (ClassFileOf(*career_class) == file) return true;
  }
  return false;
}

Character Leaving(const std::string& current) {
  Character character;
  character.CareerCount = 2;  // an advancement: the path already holds a career
  character.CareerPath.Set(0, current);
  return character;
}

}  // namespace

void SortByChance(std::vector<CareerChance>& chances) {
  // Chances summed in different orders may differ in their last bits; they
  // count as equal, so that equal chances stand in name order.
  auto rounded = [](double chance) { return std::round(chance * 1e12); };
  std::sort(chances.begin(), chances.end(), [&](const CareerChance& a, const CareerChance& b) {
    if (rounded(a.Probability) != rounded(b.Probability)) {
      return rounded(a.Probability) > rounded(b.Probability);
    }
    if (a.Career != b.Career) return a.Career < b.Career;
    return a.File < b.File;
  });
}

struct CareerOdds::Impl {
  explicit Impl(const DataFiles& data) : files(data) {}

  CommandFiles files;  // every file loaded once and kept to the object's end
  std::map<std::pair<std::string, int>, std::map<std::string, double>>
      draws;  // (class, race index)
  std::map<CareerPlace, std::vector<std::string>> exits;
  std::map<std::pair<std::string, std::string>, Outcomes<std::pair<std::string, std::string>>>
      basic_draws;

  // The races of race_choice, with the redraw that keeps a chosen Ranger from
  // being a Gnome.
  Outcomes<std::string> Races(const std::string& race_choice, const std::string& class_choice) {
    return RedrawnOutcomes([&](Dice& dice) {
      Character character;
      GetRace(character, race_choice, dice, class_choice);
      return character.Race;
    });
  }

  Outcomes<std::string> Classes(const std::string& race, const std::string& class_choice) {
    if (class_choice != kRandom) return {{class_choice, 1.0}};
    return RedrawnOutcomes([&](Dice& dice) {
      Character character;
      character.Race = race;
      RandomCareerClass(character, dice);
      return character.CareerClass;
    });
  }

  // The careers a random draw from the class's table gives, by name.
  const std::map<std::string, double>& Draws(const std::string& career_class, int race_index) {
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
    for (const auto& [career, chance] : outcomes) by_name[career] += chance;
    return draws.emplace(key, std::move(by_name)).first->second;
  }

  // The class and career of a New Basic Career, before its subcareer: they
  // do not depend on the career left.
  const Outcomes<std::pair<std::string, std::string>>& BasicDraws(const std::string& race,
                                                                  const std::string& class_choice) {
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

  // The exits of a career's record, read as its entry reads it.
  const std::vector<std::string>& Record(const CareerPlace& place) {
    if (auto found = exits.find(place); found != exits.end()) return found->second;
    std::vector<std::string> record_exits = files.Load(place.File)->Record(place.Career).Exits;
    return exits.emplace(place, std::move(record_exits)).first->second;
  }

  // The careers an entry of NewCareer settles into: the file it chooses, then
  // the subcareer of a family; each record is read.
  Chances Enter(const Character& before, bool true_advancement) {
    EntryChoices choices;
    choices.TrueAdvancement = true_advancement;
    const std::string file = CareerFileOfEntry(before, choices);
    const auto outcomes = RedrawnOutcomes([&](Dice& dice) {
      Character character = before;
      const std::string family_file = ResolveSubcareer(character, kRandom, dice);
      return CareerPlace{character.NewCareer, family_file.empty() ? file : family_file};
    });
    Chances chances;
    for (const auto& [place, chance] : outcomes) {
      Record(place);
      chances[place] += chance;
    }
    return chances;
  }

  std::vector<ItemChance> Items(const std::string& career_class,
                                const std::map<std::string, double>& by_name) {
    std::vector<ItemChance> items;
    for (std::string& career : ListBasicCareers(files.Open(ClassFileOf(career_class)))) {
      const auto found = by_name.find(career);
      items.push_back(
          {std::move(career), found == by_name.end() ? 0.0 : found->second, career_class});
    }
    return items;
  }
};

CareerOdds::CareerOdds(const DataFiles& files) : impl_(std::make_unique<Impl>(files)) {}

CareerOdds::~CareerOdds() = default;

std::vector<CareerChance> CareerOdds::InitialCareers(const std::string& race_choice,
                                                     const std::string& class_choice) {
  if (race_choice != kRandom) RequireRace(race_choice);
  if (class_choice != kRandom) ClassFileOf(class_choice);  // refuses a text that names no class
  RefuseImpossibleClass(race_choice, class_choice);
  Chances total;
  for (const auto& [race, race_chance] : impl_->Races(race_choice, class_choice)) {
    for (const auto& [career_class, class_chance] : impl_->Classes(race, class_choice)) {
      for (const auto& [drawn, draw_chance] : impl_->Draws(career_class, RaceIndexOf(race))) {
        Character character;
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

std::vector<CareerChance> CareerOdds::ExitCareers(const std::string& current,
                                                  const std::vector<std::string>& exits) {
  Character leaving = Leaving(current);
  for (const std::string& exit : exits) leaving.CareerExits.Set(++leaving.ExitCount, exit);
  return ExitCareers(leaving);
}

std::vector<CareerChance> CareerOdds::ExitCareers(const Character& character) {
  if (!HasTrueAdvancements(character)) return {};
  Character leaving = Leaving(character.CareerPath[0]);
  leaving.CareerExits = character.CareerExits;
  leaving.ExitCount = character.ExitCount;
  const auto chosen = AllOutcomes([&](Dice& dice) {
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
  if (exits.empty() || !LeadsSomewhere(exits.front(), static_cast<int>(exits.size()))) return {};
  std::vector<ItemChance> items;
  const double each = 1.0 / static_cast<double>(exits.size());
  for (const std::string& entry : exits) {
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

std::vector<CareerChance> CareerOdds::BasicCareers(const std::string& race,
                                                   const std::string& current,
                                                   const std::string& class_choice) {
  RequireRace(race);
  if (class_choice != kRandom) ClassFileOf(class_choice);
  Character leaving = Leaving(current);
  leaving.Race = race;
  leaving.RaceIndex = RaceIndexOf(race);
  const auto& chosen = impl_->BasicDraws(race, class_choice);
  Chances total;
  for (const auto& [basic, basic_chance] : chosen) {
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

std::vector<CareerPlace> CareerOdds::FindCareer(const std::string& career) {
  std::vector<CareerPlace> places;
  const std::string name_line = "*" + career;
  for (const std::string& code : AllFileCodes()) {
    const std::string file_name = FileOfCode(code);
    try {
      TextFile file = impl_->files.Open(file_name);
      while (!file.AtEnd()) {
        if (file.WholeLine() == name_line) {
          places.push_back({career, file_name});
          break;
        }
      }
    } catch (const Error&) {
      // a file that cannot be read holds nothing the rules could enter
    }
  }
  return places;
}

const std::vector<std::string>& CareerOdds::ExitsOf(const CareerPlace& place) {
  return impl_->Record(place);
}

std::vector<CareerPlace> CareerOdds::AllCareers() {
  std::vector<CareerPlace> all;
  std::set<CareerPlace> seen;
  auto add = [&](const std::string& file, const std::string& career) {
    if (seen.insert({career, file}).second) all.push_back({career, file});
  };
  for (const std::string& code : AllFileCodes()) {
    const std::string file_name = FileOfCode(code);
    std::optional<TextFile> file;
    try {
      file = impl_->files.Open(file_name);
    } catch (const Error&) {
      continue;  // a file that cannot be read names no careers
    }
    if (IsClassFile(file_name)) {
      try {
        for (const TableLine& line : ReadCareerTable(*file)) {
          if (FamilyNamed(line.Career) == nullptr) add(file_name, line.Career);
        }
      } catch (const Error&) {
        // a table that cannot be read names nothing; its records still do
      }
    }
    try {
      while (!file->AtEnd()) {
        const std::string_view line = file->WholeLine();
        if (line.empty() || line.front() != '*') continue;
        const std::string career(line.substr(1));
        add(file_name, career);
        ReadRecordBody(*file, career);  // a record's own lines name no career
      }
    } catch (const Error&) {
      // where the next record starts is unknown
    }
  }
  return all;
}

}  // namespace chargen::odds
