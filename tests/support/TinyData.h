#pragma once

// A data set just big enough for the creation rules: one name per single list,
// two per compound list, and ten skills a list at ten points each for every
// race ("Skill 1" covers rolls 1-10, ..., "Skill 10" 91-100).

#include <map>
#include <string>

#include "careers/DataFiles.h"

namespace chargen::testing {

inline std::string TenSkills() {
  std::string list;
  for (int i = 1; i <= 10; ++i) {
    const std::string bound = std::to_string(10 * i);
    list += bound + " " + bound + " " + bound + " " + bound + " " + bound + " Skill " + std::to_string(i) + "\r\n";
  }
  return list;
}

using FileContents = std::map<std::string, std::string>;

inline FileContents TinyContents() {
  FileContents files = {
      {"human-m.nam", "1000 Adam\r\n"},      {"human-f.nam", "1000 Berta\r\n"},
      {"human-mc.nam", "500 Carl\r\n1000 Dirk\r\n"}, {"human-fc.nam", "500 Ella\r\n1000 Fay\r\n"},
      {"human-mo.nam", "1000 Gustav\r\n"},   {"human-fo.nam", "1000 Hilde\r\n"},
      {"Elf-p.nam", "100 Ael\r\n"},          {"Elf-sm.nam", "100 rin\r\n"},
      {"Elf-sf.nam", "100 wen\r\n"},         {"Dwarf-m.nam", "1000 Borin\r\n"},
      {"Dwarf-f.nam", "1000 Dagna\r\n"},
  };
  for (const char* list : {"warrior.skl", "ranger.skl", "rogue.skl", "academic.skl"}) files[list] = TenSkills();
  return files;
}

inline MemoryFiles InMemory(const FileContents& contents) {
  MemoryFiles files;
  for (const auto& [name, content] : contents) files.Add(name, content);
  return files;
}

inline MemoryFiles TinyData() { return InMemory(TinyContents()); }

}  // namespace chargen::testing
