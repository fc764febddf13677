#pragma once

// A data set just big enough for the creation rules: one name per single list,
// two per compound list, ten skills a list at ten points each for every race
// ("Skill 1" covers rolls 1-10, ..., "Skill 10" 91-100), and class files of two
// careers each, whose records give nothing, so that entering them rolls no die.

#include <map>
#include <string>

#include "careers/DataFiles.h"

namespace chargen::testing {

inline std::string TenSkills() {
  std::string list;
  for (int i = 1; i <= 10; ++i) {
    const std::string bound = std::to_string(10 * i);
    list += bound + " " + bound + " " + bound + " " + bound + " " + bound + " Skill " +
            std::to_string(i) + "\r\n";
  }
  return list;
}

// A career record with the given exits; by default it gives nothing at all.
inline std::string Record(const std::string& name, const std::string& exits = "nil\r\n",
                          const std::string& scheme = "0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                          const std::string& skills = "", const std::string& trappings = "",
                          const std::string& money = "0") {
  return "*" + name + "\r\n" + exits + "xx\r\n" + scheme + "\r\n" + skills + "0 xx\r\n" +
         trappings + "0 xx\r\n" + money + "\r\n";
}

// A class file whose table offers first (never drawn) and second (always drawn).
inline std::string ClassFile(const std::string& first, const std::string& second) {
  return "10 10 10 10 10 " + first + "\r\n100 100 100 100 100 " + second + "\r\n\r\n" +
         Record(first) + Record(second);
}

using FileContents = std::map<std::string, std::string>;

inline FileContents TinyContents() {
  FileContents files = {
      {"human-m.nam", "1000 Adam\r\n"},
      {"human-f.nam", "1000 Berta\r\n"},
      {"human-mc.nam", "500 Carl\r\n1000 Dirk\r\n"},
      {"human-fc.nam", "500 Ella\r\n1000 Fay\r\n"},
      {"human-mo.nam", "1000 Gustav\r\n"},
      {"human-fo.nam", "1000 Hilde\r\n"},
      {"Elf-p.nam", "100 Ael\r\n"},
      {"Elf-sm.nam", "100 rin\r\n"},
      {"Elf-sf.nam", "100 wen\r\n"},
      {"Dwarf-m.nam", "1000 Borin\r\n"},
      {"Dwarf-f.nam", "1000 Dagna\r\n"},
  };
  for (const char* list : {"warrior.skl", "ranger.skl", "rogue.skl", "academic.skl"})
    files[list] = TenSkills();
  files["warrior.car"] = ClassFile("Bailiff", "Soldier");
  files["ranger.car"] = ClassFile("Scout", "Hunter");
  files["rogue.car"] = ClassFile("Beggar", "Smuggler");
  files["academic.car"] = ClassFile("Scribe", "Student");
  return files;
}

inline MemoryFiles InMemory(const FileContents& contents) {
  MemoryFiles files;
  for (const auto& [name, content] : contents) files.Add(name, content);
  return files;
}

inline MemoryFiles TinyData() {
  return InMemory(TinyContents());
}

}  // namespace chargen::testing
