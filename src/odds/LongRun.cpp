/*
 * Follows a whole population of random characters through their careers as one distribution, with
 * no sampling. The starting chances come from CareerOdds, and each step adds them to the running
 * totals and then pushes them through the exits to form the next step. The totals are turned into
 * shares at the end, by career and by file.
 */
#include "odds/LongRun.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/Options.h"

namespace chargen::odds {

LongRun LongRunShares(CareerOdds& odds, int careers) {
  std::map<CareerPlace, double> now;
  for (const CareerChance& initial : odds.InitialCareers(kRandom, kRandom)) {
    now[{initial.Career, initial.File}] += initial.Probability;
  }
  std::map<CareerPlace, std::vector<CareerChance>> exits;  // each career's exits, worked out once
  std::map<CareerPlace, double> held;                      // expected times each career is held
  double path_length = 0;
  for (int step = 1; step <= careers; ++step) {
    for (const auto& [place, chance] : now) {
      held[place] += chance;
      // The chances of a step add up to the part of the paths still going. If half the paths end
      // after one career and the rest after two, the length is 1 + 0.5 = 1.5.
      path_length += chance;
    }
    // The last step needs no exits, so none are worked out for it.
    if (step == careers) break;
    std::map<CareerPlace, double> next;
    for (const auto& [place, chance] : now) {
      auto found = exits.find(place);
      if (found == exits.end()) {
        found = exits.emplace(place, odds.ExitCareers(place.Career, odds.ExitsOf(place))).first;
      }
      // A career without exits has none: the path ends and its chance goes nowhere.
      for (const CareerChance& exit : found->second)
        next[{exit.Career, exit.File}] += chance * exit.Probability;
    }
    now = std::move(next);
  }

  LongRun run;
  run.Careers = careers;
  std::map<std::string, double> by_file;
  std::vector<CareerChance> reached;
  for (const auto& [place, times] : held) {
    reached.push_back({place.Career, place.File, times / path_length});
    by_file[place.File] += times / path_length;
  }
  SortByChance(reached);
  for (const CareerChance& career : reached)
    run.Shares.push_back({career.Career, career.File, career.Probability});
  // Added after the sort, so the careers of share 0 stay at the end.
  for (const CareerPlace& place : odds.AllCareers()) {
    if (held.count(place) != 0) continue;
    run.Unreached.push_back(place);
    run.Shares.push_back({place.Career, place.File, 0.0});
    // emplace leaves a file that already has a share untouched.
    by_file.emplace(place.File, 0.0);
  }
  for (const auto& [file, share] : by_file) run.Files.push_back({file, share});
  std::stable_sort(run.Files.begin(), run.Files.end(),
                   [](const FileShare& a, const FileShare& b) { return a.Share > b.Share; });
  return run;
}

}  // namespace chargen::odds
