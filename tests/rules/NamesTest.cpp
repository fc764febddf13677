#include "rules/Names.h"

#include <gtest/gtest.h>

#include "model/Error.h"
#include "support/Scripts.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

using testing::Concat;

// Lists with blank lines, extra blanks and a trailing blank, so that the
// boundaries and the one dropped separator show.
MemoryFiles Lists() {
  MemoryFiles files = testing::TinyData();
  files.Add("human-m.nam", "\r\n  \r\n 300 Adam\r\n700  Bert\r\n1000 Carl \r\n");
  files.Add("human-mc.nam", "500 Hans\r\n1000 Peter\r\n");
  files.Add("Elf-p.nam", "50 Ael\r\n100 Cal\r\n");
  files.Add("Elf-sf.nam", "100 wen\r\n");
  return files;
}

Character Named(const char* race, const char* gender, const char* career_class) {
  Character c;
  c.Race = race;
  c.Gender = gender;
  c.CareerClass = career_class;
  c.Name = "Newly Generated";
  return c;
}

TEST(GetName, DrawsFromTheListsOfRaceGenderAndClass) {
  const struct {
    const char* race;
    const char* gender;
    const char* career_class;
    std::vector<int> rolls;
    const char* name;
  } cases[] = {
      // The first D10 picks the form: 10 compound, else single.
      {"Human", "Male", "Warrior", {9, 1}, "Adam"},
      {"Human", "Male", "Warrior", {1, 300}, "Adam"},  // a roll equal to a threshold
      {"Human", "Male", "Rogue", {1, 301}, " Bert"},   // one above: next; two blanks keep one
      {"Human", "Male", "Rogue", {1, 1000}, "Carl "},  // a trailing blank belongs to the name
      {"Halfling", "Male", "Ranger", {1, 1}, "Adam"},  // halflings and gnomes use the human lists
      {"Gnome", "Female", "Warrior", {1, 1}, "Berta"},
      {"Human", "Other", "Warrior", {1, 1}, "Berta"},  // any gender but Male takes the female list
      {"Human", "Male", "Warrior", {10, 500, 501}, "Hans-Peter"},
      {"Human", "Female", "Rogue", {10, 1000, 1}, "Fay-Ella"},
      // An Academic: a first D10 of 8 to 10 takes the academic lists, else a
      // second D10 picks the form as for every class.
      {"Human", "Male", "Academic", {8, 1}, "Gustav"},
      {"Halfling", "Female", "Academic", {10, 1000}, "Hilde"},
      {"Human", "Male", "Academic", {7, 9, 1}, "Adam"},
      {"Gnome", "Male", "Academic", {1, 10, 1, 1000}, "Hans-Peter"},
      // Elves join a prefix and a suffix; dwarfs have lists of their own.
      {"Elf", "Male", "Academic", {50, 100}, "Aelrin"},
      {"Elf", "Female", "Warrior", {51, 1}, "Calwen"},
      {"Dwarf", "Male", "Academic", {1000}, "Borin"},
      {"Dwarf", "Female", "Rogue", {1}, "Dagna"},
  };
  const MemoryFiles files = Lists();
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character = Named(c.race, c.gender, c.career_class);
    GetName(character, files, dice);
    EXPECT_EQ(character.Name, c.name) << c.race << " " << c.gender << " " << c.career_class;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

TEST(GetName, DrawsTheSecondPartOfACompoundNameUntilItDiffers) {
  ScriptedDice dice({10, 1, 2, 499, 500, 1000});
  Character c = Named("Human", "Male", "Warrior");
  GetName(c, Lists(), dice);
  EXPECT_EQ(c.Name, "Hans-Peter");
  EXPECT_ALL_ROLLS_USED(dice);
}

TEST(GetName, NeverHangsOnAListThatCannotGiveWhatItShould) {
  MemoryFiles files = Lists();
  files.Add("Dwarf-m.nam", "100 Grim\r\n600 Thrain\r\n");  // stops short of 1000
  files.Add("human-mc.nam", "1000 Hans\r\n");              // one name cannot make two parts

  ScriptedDice short_list({601});
  Character dwarf = Named("Dwarf", "Male", "Warrior");
  GetName(dwarf, files, short_list);
  EXPECT_EQ(dwarf.Name, "Thrain");  // the last name read
  EXPECT_ALL_ROLLS_USED(short_list);

  ScriptedDice one_name(Concat({{10, 1}, std::vector<int>(kCompoundNameAttempts, 1000)}));
  Character human = Named("Human", "Male", "Warrior");
  GetName(human, files, one_name);
  EXPECT_EQ(human.Name, "Hans");  // the first part alone
  EXPECT_ALL_ROLLS_USED(one_name);
}

TEST(GetName, KeepsTheOldNameWhenAListCannotBeRead) {
  const struct {
    const char* what;
    const char* file;
    const char* content;  // nullptr: the file is missing
    std::vector<int> rolls;
    const char* message;
  } cases[] = {
      {"a missing list", "Dwarf-f.nam", nullptr, {}, "File not found"},
      {"a list without a name", "Dwarf-f.nam", "\r\n \r\n", {5}, "Read beyond end of file"},
      {"a threshold that is no number",
       "Dwarf-f.nam",
       "10 Una\r\nmany Ulla\r\n",
       {50},
       "Invalid numeric input"},
      {"an elf suffix list missing after the prefix", "Elf-sf.nam", nullptr, {1}, "File not found"},
  };
  for (const auto& c : cases) {
    MemoryFiles files;
    for (const char* list : {"Dwarf-f.nam", "Elf-p.nam", "Elf-sf.nam"}) {
      if (c.file != std::string(list)) files.Add(list, "1000 Anyone\r\n");
    }
    if (c.content != nullptr) files.Add(c.file, c.content);
    ScriptedDice dice(c.rolls);
    Character character = Named(c.file[0] == 'E' ? "Elf" : "Dwarf", "Female", "Rogue");
    try {
      GetName(character, files, dice);
      ADD_FAILURE() << c.what << " gave a name";
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message) << c.what;
      EXPECT_EQ(error.File(), c.file) << c.what;
    }
    EXPECT_EQ(character.Name, "Newly Generated") << c.what;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

}  // namespace
}  // namespace chargen
