// A career file: its table listed and drawn from, and a career entered from
// it, the initial one or an advancement, with the options and dice taken from
// the input. Whatever the file holds, the command ends with the career
// entered or an error.

#include "FuzzInput.h"
#include "careers/CareerEntry.h"
#include "careers/CareerFiles.h"
#include "careers/CareerSelection.h"
#include "careers/Families.h"
#include "model/Races.h"

namespace {

using namespace chargen;

Character Entering(fuzz::FuzzInput& input) {
  Character c;
  ProgramValues program;
  ResetCharacter(c, program);
  c.RaceIndex = input.Next(5);
  c.Race = kRacesByColumn[static_cast<std::size_t>(c.RaceIndex - 1)];
  c.CareerClass = "Warrior";
  c.NewCareerClass = "Warrior";
  c.InitialProfile = {4, 31, 25, 3, 3, 6, 30, 1, 29, 30, 30, 30, 30, 30};
  c.CurrentProfile = c.InitialProfile;
  c.Trappings.Set(1, "Sword");
  c.TrappingCount = 1;
  c.ClassTrappings.Set(1, "Sword");
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  try {
    const std::vector<std::string> careers =
        ListBasicCareers(TextFile("warrior.car", input.Text()));
    fuzz::FuzzDice dice(input);
    Character c = Entering(input);
    c.NewCareer =
        input.Next(2) == 1 || careers.empty()
            ? DrawBasicCareer(TextFile("warrior.car", input.Text()), c.RaceIndex, dice)
            : careers[static_cast<std::size_t>(input.Next(static_cast<int>(careers.size())) - 1)];
    MemoryFiles files;
    for (const char* name : {"warrior.car", "advanced.car", "magickal.car"})
      files.Add(name, input.Text());
    for (const CareerFamily& family : CareerFamilies()) files.Add(family.File, input.Text());

    EntryChoices choices;
    choices.Options.CompleteInitialCareer = input.Next(2) == 1;
    choices.Options.StarterTrappings = input.Next(2) == 1;
    choices.Options.KeepTrappings = input.Next(2) == 1;
    if (input.Next(2) == 1) {  // an advancement rather than the initial career
      c.CareerPath.Set(0, careers.empty() ? "" : careers.front());
      c.CareerCount = 2;
      choices.TrueAdvancement = input.Next(2) == 1;
      static const char* const kCodes[] = {"War", "Adv", "Mag", "Thi", "Xyz"};
      c.CareerFileCode = kCodes[input.Next(5) - 1];
    }
    AdvanceCareer(c, choices, files, dice);
  } catch (const Error&) {
  } catch (const fuzz::FuzzInputExhausted&) {
  }
  return 0;
}
