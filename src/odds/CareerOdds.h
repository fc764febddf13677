#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "careers/DataFiles.h"
#include "model/Character.h"
#include "odds/Enumerate.h"

namespace chargen::odds {

// A career as the rules enter it: its record's name and the career file it is
// read from ("Soldier" in "warrior.car"). Two records of one name in two files
// are two careers.
struct CareerPlace {
  std::string Career;
  std::string File;

  auto operator<=>(const CareerPlace&) const = default;
};

// A career reached, with its chance.
struct CareerChance {
  std::string Career;
  std::string File;
  double Probability = 0;
};

// An item of a dialog's list (a career of a class table, family names such as
// "Thief" unresolved; or an exit's name), with the chance that a random choice
// of that list gives it.
struct ItemChance {
  std::string Item;
  double Probability = 0;
  std::string CareerClass;  // the class whose table lists the item; empty for an exit
};

// Sorted by probability, highest first; equal ones by career, then file.
void SortByChance(std::vector<CareerChance>& chances);

// The exact chances of the careers a character can enter at random, worked out
// by running the rules' own steps (the race, class, career table, exit and
// subcareer draws) once for every result of their dice, on the records the rules
// would read. A data fault in what those steps read throws the Error (or
// Error) that generating such a character would throw. Nothing depends on
// characteristics, names or skills, so those files are not read.
//
// Each object sees the data as one command does (a CommandFiles view over the
// files given): every file loaded at most once, and parsed once, to the
// object's end; make a new one to see changes.
class CareerOdds {
 public:
  explicit CareerOdds(const DataFiles& files);
  ~CareerOdds();

  // The initial careers of a character created with race_choice and
  // class_choice (each "Random" or a name) and a random career, subcareers
  // resolved; the chances add up to 1. A chosen Ranger of random race is never
  // a Gnome. Throws Error for a name that is no race or class, and for a
  // Gnome Ranger.
  std::vector<CareerChance> InitialCareers(const std::string& race_choice,
                                           const std::string& class_choice);

  // The creation dialog's career list of career_class (a class name): each
  // item of the class's table, in table order, with the chance that a random
  // career for race_choice ("Random" or a race) gives it. An item named on two
  // lines carries the chance of its name.
  std::vector<ItemChance> InitialItems(const std::string& race_choice,
                                       const std::string& career_class);

  // A True Advancement with "Random" from current (the career being left),
  // whose exit entries are exits: each entry equally likely, families resolved
  // with the redraw that keeps them from repeating current. Empty when the
  // career has no exits ("nil" first).
  std::vector<CareerChance> ExitCareers(const std::string& current,
                                        const std::vector<std::string>& exits);
  std::vector<CareerChance> ExitCareers(const Character& character);

  // The advancement dialog's New Career list in True Advancement mode: one item
  // per exit entry, in entry order, named as the list shows it, with the
  // chance that "Random" takes that name (duplicates add up). Empty for "nil".
  static std::vector<ItemChance> ExitItems(const std::vector<std::string>& exits);
  static std::vector<ItemChance> ExitItems(const Character& character);

  // A New Basic Career with "Random" career for a character of race (a race
  // name) leaving current: a class by class_choice ("Random": a D4, any race
  // any class), then that class's table for the race, families resolved.
  std::vector<CareerChance> BasicCareers(const std::string& race, const std::string& current,
                                         const std::string& class_choice = "Random");

  // The advancement dialog's New Career list in New Basic Career mode for
  // class_choice: each item of the class's table, in table order, with the
  // chance that a random career of that class gives it to race. For "Random",
  // the four tables one after the other in the order of the D4 (Warrior,
  // Ranger, Rogue, Academic), each item with the chance of the D4 and the table
  // together.
  std::vector<ItemChance> BasicItems(const std::string& race, const std::string& class_choice);

  // The career files holding a record of career, in file-code order; a file
  // that cannot be read is passed over.
  std::vector<CareerPlace> FindCareer(const std::string& career);

  // The exit entries of a career's record.
  const std::vector<std::string>& ExitsOf(const CareerPlace& place);

  // Every career the data names: each record of each career file and each
  // career of a class table that is no family, in file-code order. Files that
  // cannot be read are passed over, and a file's records end at the first one
  // that cannot be read.
  std::vector<CareerPlace> AllCareers();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace chargen::odds
