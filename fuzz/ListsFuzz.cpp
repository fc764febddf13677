// Name lists and skill lists: the text serves as every list, and a name and
// the basic skills are drawn from it for a race and class from the input.

#include "FuzzInput.h"
#include "careers/DataFiles.h"
#include "model/CareerClasses.h"
#include "model/Races.h"
#include "rules/Names.h"
#include "rules/Skills.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  fuzz::FuzzInput input(data, size);
  MemoryFiles files;
  for (const char* name :
       {"human-m.nam", "human-f.nam", "human-mc.nam", "human-fc.nam", "human-mo.nam",
        "human-fo.nam", "Elf-p.nam", "Elf-sm.nam", "Elf-sf.nam", "Dwarf-m.nam", "Dwarf-f.nam",
        "warrior.skl", "ranger.skl", "rogue.skl", "academic.skl"}) {
    files.Add(name, input.Text());
  }
  try {
    const CommandFiles command(files);  // as a command reads them: each list parsed once
    fuzz::FuzzDice dice(input);
    Character c;
    c.RaceIndex = input.Next(5);
    c.Race = kRacesByColumn[static_cast<std::size_t>(c.RaceIndex - 1)];
    c.Gender = input.Next(2) == 1 ? "Male" : "Female";
    c.CareerClass = kCareerClasses[static_cast<std::size_t>(input.Next(4) - 1)].Name;
    c.SkillAllowance = input.Next(8);
    GetName(c, command, dice);
    GetBasicSkills(c, command, dice);
  } catch (const Error&) {
  } catch (const fuzz::FuzzInputExhausted&) {
  }
  return 0;
}
