#pragma once

#include <string>
#include <vector>

namespace chargen {

// A career family: a bare career name ("Thief") whose entry enters one of its
// subcareers ("Thief - Burglar"), each with a record in the family's file.
struct CareerFamily {
  std::string Name;
  // A current career that starts with this is one of the family, which makes
  // a move into the family cheaper.
  std::string Prefix;
  std::string File;
  // The subcareers in the order of the family's die: roll r gives entry r-1.
  std::vector<std::string> DieFaces;
  // The same, each once, in die order.
  std::vector<std::string> Subcareers;
};

// The three families, in the order they are tested.
const std::vector<CareerFamily>& CareerFamilies();

// The family whose bare name is career, or nullptr.
const CareerFamily* FamilyNamed(const std::string& career);

// The distinct subcareers of a family, in die order.
const std::vector<std::string>& SubcareersOf(const CareerFamily& family);

// The same by the names a user chooses them by, without the family's
// ("Burglar" for "Thief - Burglar").
std::vector<std::string> SubcareerChoicesOf(const CareerFamily& family);

}  // namespace chargen
