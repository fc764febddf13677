#pragma once

// A data set just big enough for the creation rules: one name per single list,
// two per compound list, and ten skills a list at ten points each for every
// race ("Skill 1" covers rolls 1-10, ..., "Skill 10" 91-100).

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

inline MemoryFiles TinyData() {
  MemoryFiles files;
  files.Add("human-m.nam", "1000 Adam\r\n");
  files.Add("human-f.nam", "1000 Berta\r\n");
  files.Add("human-mc.nam", "500 Carl\r\n1000 Dirk\r\n");
  files.Add("human-fc.nam", "500 Ella\r\n1000 Fay\r\n");
  files.Add("human-mo.nam", "1000 Gustav\r\n");
  files.Add("human-fo.nam", "1000 Hilde\r\n");
  files.Add("Elf-p.nam", "100 Ael\r\n");
  files.Add("Elf-sm.nam", "100 rin\r\n");
  files.Add("Elf-sf.nam", "100 wen\r\n");
  files.Add("Dwarf-m.nam", "1000 Borin\r\n");
  files.Add("Dwarf-f.nam", "1000 Dagna\r\n");
  for (const char* list : {"warrior.skl", "ranger.skl", "rogue.skl", "academic.skl"}) {
    files.Add(list, TenSkills());
  }
  return files;
}

}  // namespace chargen::testing
