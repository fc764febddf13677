#pragma once

// The rules' own steps that every report of CareerOdds is made of, each run
// once for every result of its dice (odds/Enumerate.h), and the helpers the
// reports share. Private to the odds: the reports include it, nothing else.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "odds/CareerOdds.h"
#include "odds/Enumerate.h"

namespace chargen::odds {

// Chances by career, summed over the ways to reach each.
using Chances = std::map<CareerPlace, double>;

// The chances as a list, SortByChance's order.
std::vector<CareerChance> Sorted(const Chances& chances);

// Throws Error unless race names a race.
void RequireRace(const std::string& race);

// A character in current, about to advance: its path already holds a career.
Character Leaving(const std::string& current);

struct CareerOdds::Impl {
  explicit Impl(const DataFiles& data) : files(data) {}

  // The data as this object sees it: every file loaded once and kept to its end.
  CommandFiles files;
  std::map<std::pair<std::string, int>, std::map<std::string, double>>
      draws;  // by (class, race index)
  std::map<CareerPlace, std::vector<std::string>> exits;
  std::map<std::pair<std::string, std::string>, Outcomes<std::pair<std::string, std::string>>>
      basic_draws;  // by (race, class choice)

  // The races of race_choice, with the redraw that keeps a chosen Ranger from
  // being a Gnome.
  Outcomes<std::string> Races(const std::string& race_choice, const std::string& class_choice);

  // The classes of class_choice ("Random": the D4, a Gnome's redrawn) for race.
  Outcomes<std::string> Classes(const std::string& race, const std::string& class_choice);

  // The careers a random draw from the class's table gives, by name.
  const std::map<std::string, double>& Draws(const std::string& career_class, int race_index);

  // The class and career of a New Basic Career, before its subcareer: they
  // do not depend on the career left.
  const Outcomes<std::pair<std::string, std::string>>& BasicDraws(const std::string& race,
                                                                  const std::string& class_choice);

  // The exits of a career's record, read as its entry reads it. Throws the
  // Error the entry would throw.
  const std::vector<std::string>& Record(const CareerPlace& place);

  // The careers an entry of NewCareer settles into: the file it chooses, then
  // the subcareer of a family; each record is read.
  Chances Enter(const Character& before, bool true_advancement);

  // The items of the class's table, in table order, each with its chance in
  // by_name (0 when absent).
  std::vector<ItemChance> Items(const std::string& career_class,
                                const std::map<std::string, double>& by_name);
};

}  // namespace chargen::odds
