#pragma once

// A data set small enough to work its odds out by hand:
// - warrior.car: Bailiff (first line, never drawn), Soldier, Thief; the races'
//   columns differ (Soldier up to Human 60, Elf 50, Dwarf 100, Halfling 40,
//   Gnome 80; Thief the rest);
// - ranger.car, rogue.car and academic.car each draw their second line only:
//   Hunter, Smuggler, Student;
// - Soldier's exits hold Mercenary twice and the family Thief;
//   Thief - General leads on into its own family, which redraws a General;
//   Thief - Burglar's only exit is its own family;
// - Hunter, Scribe, Hermit and three of the thieves have no exits ("nil");
// - Bailiff, Scout, Beggar and Duke are named but never reached.

#include "support/TinyData.h"

namespace chargen::testing {

inline FileContents OddsContents() {
  FileContents files = TinyContents();
  files["warrior.car"] =
      "10 10 10 10 10 Bailiff\r\n60 50 100 40 80 Soldier\r\n100 100 100 100 100 Thief\r\n\r\n" +
      Record("Bailiff", "Soldier  War\r\n") +
      Record("Soldier", "Mercenary  Adv\r\nMercenary  Adv\r\nThief  Thi\r\n");
  files["ranger.car"] = ClassFile("Scout", "Hunter");
  files["rogue.car"] = "10 10 10 10 10 Beggar\r\n100 100 100 100 100 Smuggler\r\n\r\n" +
                       Record("Beggar") + Record("Smuggler", "Thief  Thi\r\n");
  files["academic.car"] = "10 10 10 10 10 Scribe\r\n100 100 100 100 100 Student\r\n\r\n" +
                          Record("Scribe") + Record("Student", "Scribe  Aca\r\nMercenary  Adv\r\n");
  files["advanced.car"] = Record("Mercenary", "Soldier  War\r\nThief  Thi\r\nHermit  Adv\r\n") +
                          Record("Hermit") + Record("Duke");
  files["thieves.car"] = Record("Thief - General", "Mercenary  Adv\r\nThief  Thi\r\n") +
                         Record("Thief - Burglar", "Thief  Thi\r\n") + Record("Thief - Clipper") +
                         Record("Thief - Embezzler") + Record("Thief - Pickpocket");
  return files;
}

inline MemoryFiles OddsData() {
  return InMemory(OddsContents());
}

}  // namespace chargen::testing
