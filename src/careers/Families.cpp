/*
 * Holds the careers that split into subcareers and finds a family by its bare name. The table is
 * built once, at the first call of CareerFamilies, and does not change afterwards, so the
 * references and pointers given out stay valid while the program runs. Each family lists the faces
 * of its die, and the list of distinct subcareers is derived from them.
 */
#include "careers/Families.h"

#include <algorithm>

namespace chargen {

const std::vector<CareerFamily>& CareerFamilies() {
  static const std::vector<CareerFamily> families = [] {
    // The number of faces is the number of sides ResolveSubcareer rolls, so adding or removing one
    // changes the odds of the whole family. "Thief - General" stands twice among six faces and
    // comes up two times in six. The last, empty list is filled below.
    std::vector<CareerFamily> all = {
        {"Thief",
         "Thief",
         "thieves.car",
         {"Thief - General", "Thief - General", "Thief - Burglar", "Thief - Clipper",
          "Thief - Embezzler", "Thief - Pickpocket"},
         {}},
        {"Entertainer",
         "Entertainer",
         "entertai.car",
         {"Entertainer - Acrobat",
          "Entertainer - Actor",
          "Entertainer - Animal Act",
          "Entertainer - Bunko Artist",
          "Entertainer - Comic",
          "Entertainer - Escapologist",
          "Entertainer - Fire Eater",
          "Entertainer - Fortune Teller",
          "Entertainer - Hypnotist",
          "Entertainer - Impressionist",
          "Entertainer - Juggler",
          "Entertainer - Knife Thrower",
          "Entertainer - Pavement Artist",
          "Entertainer - Poet",
          "Entertainer - Singer",
          "Entertainer - Strongman",
          "Entertainer - Tight Rope Walker",
          "Entertainer - Troubadour",
          "Entertainer - Ventriloquist",
          "Entertainer - Wrestler"},
         {}},
        {"Artisan",
         "Artisan -",
         "artisans.car",
         {"Artisan - Armourer",     "Artisan - Blacksmith",   "Artisan - Brewer",
          "Artisan - Builder",      "Artisan - Calligrapher", "Artisan - Carpenter",
          "Artisan - Cartographer", "Artisan - Cartwright",   "Artisan - Chandler",
          "Artisan - Cobbler",      "Artisan - Cooper",       "Artisan - Engraver",
          "Artisan - Glass Maker",  "Artisan - Jeweller",     "Artisan - Potter",
          "Artisan - Printer",      "Artisan - Shipwright",   "Artisan - Stonemason",
          "Artisan - Tailor",       "Artisan - Tanner"},
         {}},
    };
    for (CareerFamily& family : all) {
      for (const std::string& face : family.DieFaces) {
        // The first of equal faces is kept, in die order: the thief's six faces give five
        // subcareers.
        if (std::find(family.Subcareers.begin(), family.Subcareers.end(), face) ==
            family.Subcareers.end()) {
          family.Subcareers.push_back(face);
        }
      }
    }
    return all;
  }();
  return families;
}

const CareerFamily* FamilyNamed(const std::string& career) {
  for (const CareerFamily& family : CareerFamilies()) {
    // The whole name must match: "Thief" finds its family, while "Thief - Burglar" is already
    // complete and gives null.
    if (family.Name == career) return &family;
  }
  return nullptr;
}

const std::vector<std::string>& SubcareersOf(const CareerFamily& family) {
  return family.Subcareers;
}

std::vector<std::string> SubcareerChoicesOf(const CareerFamily& family) {
  std::vector<std::string> choices;
  // The 3 is the length of " - ": "Thief - Burglar" is cut at 8 and leaves "Burglar", the form
  // ResolveSubcareer takes as a choice. Every face must therefore start with the family's name and
  // that separator.
  for (const std::string& subcareer : family.Subcareers)
    choices.push_back(subcareer.substr(family.Name.size() + 3));  // after "<family> - "
  return choices;
}

}  // namespace chargen
