/*
 * Answers questions about career classes by searching the fixed table kCareerClasses, from which
 * the list of choices is built too.
 */
#include "model/CareerClasses.h"

#include <algorithm>

#include "model/Options.h"
#include "model/Races.h"

namespace chargen {

// The pointer leads into the table itself, so the caller must not free it.
const CareerClassFacts* FindCareerClass(const std::string& name) {
  for (const CareerClassFacts& facts : kCareerClasses) {
    if (facts.Name == name) return &facts;
  }
  return nullptr;
}

bool IsCareerClass(const std::string& text) {
  return FindCareerClass(text) != nullptr;
}

bool RaceMayTakeClass(const std::string& race, const std::string& career_class) {
  return !(race == race::kGnome && career_class == career_class::kRanger);
}

std::vector<std::string> CareerClassChoices() {
  std::vector<std::string> choices;
  for (const CareerClassFacts& facts : kCareerClasses) choices.push_back(facts.Name);
  std::sort(choices.begin(), choices.end());
  // Put in after the sort, which would place it second, between Academic and Ranger.
  choices.insert(choices.begin(), kRandom);
  return choices;
}

}  // namespace chargen
