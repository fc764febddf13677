#include "sequences/Advancement.h"

#include "model/QuotedText.h"

#include "careers/CareerEntry.h"
#include "careers/CareerFiles.h"
#include "careers/CareerSelection.h"
#include "model/CareerClasses.h"
#include "model/Error.h"

namespace chargen {

namespace {

constexpr std::int32_t kAdvancementCost = 100;
constexpr std::int32_t kYearsPerAdvancement = 4;

// The class of a new basic career drawn on a D4; any race may draw any class.
const std::string& RandomNewCareerClass(Dice& dice) {
  return kCareerClasses[static_cast<std::size_t>(dice.RollDie(4) - 1)].Name;
}

}  // namespace

void ChooseExit(Character& character, const std::string& career_choice, Dice& dice) {
  if (career_choice == kRandom) {
    character.NewCareer = ExitCareerName(character.CareerExits[dice.RollDie(character.ExitCount)]);
  } else {
    character.NewCareer = career_choice;
  }
  // Every exit of that name sets the code, so the last of them stands; with
  // none, the code of an earlier exit stays.
  for (int i = 1; i <= character.ExitCount; ++i) {
    if (ExitCareerName(character.CareerExits[i]) == character.NewCareer) {
      character.CareerFileCode = ExitFileCode(character.CareerExits[i]);
    }
  }
}

void ChooseBasicCareer(Character& character, const AdvancementChoices& choices,
                       const DataFiles& files, Dice& dice) {
  character.NewCareerClass =
      choices.CareerClass == kRandom ? RandomNewCareerClass(dice) : choices.CareerClass;
  if (choices.NewCareer == kRandom) {
    RandomNewBasicCareer(character, files, dice);
  } else {
    character.NewCareer = choices.NewCareer;
  }
}

bool HasTrueAdvancements(const Character& character) {
  return LeadsSomewhere(character.CareerExits[1], character.ExitCount);
}

void RunAdvancement(Character& character, const AdvancementChoices& choices,
                    const GenerationOptions& options, const DataFiles& source, Dice& dice) {
  const CommandFiles files(source);  // each data file read at most once in the command
  const bool true_advancement = choices.Mode == AdvanceMode::kTrueAdvancement;
  if (true_advancement && !HasTrueAdvancements(character)) {
    throw Error(kNoTrueAdvancements + ": " + Quoted(character.CareerPath[0]) + " has no exits");
  }

  // The work is done on a draft, so that a failure leaves the character as it
  // was. The career path grows with every advancement: it is handed to the
  // draft whole rather than copied, and a failure puts back the two entries
  // an entry sets (the current career and the next place on the path).
  const int next = character.CareerCount + 1;
  const std::string current_career = character.CareerPath[0];
  const std::string next_place = character.CareerPath[next];
  NumberedList path = std::move(character.CareerPath);
  character.CareerPath = NumberedList();
  Character draft = character;
  draft.CareerPath = std::move(path);
  try {
    if (true_advancement) {
      ChooseExit(draft, choices.NewCareer, dice);
    } else {
      ChooseBasicCareer(draft, choices, files, dice);
    }
    draft.CareerCount += 1;
    draft.ExperienceUsed += kAdvancementCost;
    if (options.AgingCharacter) draft.Age += kYearsPerAdvancement;
    AdvanceCareer(draft, EntryChoices{options, true_advancement, choices.Subcareer}, files, dice);
  } catch (...) {
    character.CareerPath = std::move(draft.CareerPath);
    character.CareerPath.Set(0, current_career);
    character.CareerPath.Set(next, next_place);
    throw;
  }
  // The class only led to the career's file; a character at rest enters nothing.
  draft.NewCareerClass.clear();
  character = std::move(draft);
}

}  // namespace chargen
