#include "careers/CareerEntry.h"

#include <array>
#include <limits>
#include <memory>

#include "careers/CareerFiles.h"
#include "careers/CareerRules.h"
#include "careers/CareerSelection.h"
#include "careers/ParsedFile.h"
#include "model/QuotedText.h"

namespace chargen {

namespace {

constexpr std::int32_t kExperiencePerStep = 100;

// How far one advance moves each characteristic, in profile order: I moves by
// points like M, S, T, W and A, the rest by tens.
constexpr std::array<std::int32_t, 14> kAdvanceSteps = {1, 10, 10, 1,  1,  1,  1,
                                                        1, 10, 10, 10, 10, 10, 10};

// Skills a record grants only with the initial career.
bool OnlyAtCreation(const std::string& skill) {
  return skill == "Luck" || skill == "Very Resilient" || skill == "Very Tough";
}

}  // namespace

namespace {

// Where the exit to the career being entered, with its code, stands in the
// current career's record: the first career file that holds both. Looked for
// only when the code names no file, to tell the data's fault as the check does.
Error AtTheExit(const Character& character, const DataFiles& files, std::string message) {
  for (const std::string& code : AllFileCodes()) {
    const std::string& file = FileOfCode(code);
    try {
      // Held while the record is read: the record lives in the parsed file.
      const std::shared_ptr<const ParsedFile> parsed = files.Load(file);
      const CareerRecord& record = parsed->Record(character.CareerPath[0]);
      for (std::size_t i = 0; i < record.Exits.size(); ++i) {
        if (ExitCareerName(record.Exits[i]) == character.NewCareer &&
            ExitFileCode(record.Exits[i]) == character.CareerFileCode) {
          return Error(std::move(message), file, record.ExitLines[i]);
        }
      }
    } catch (const Error&) {
      // not in this file
    }
  }
  return Error(std::move(message));
}

}  // namespace

std::string CareerFileOfEntry(const Character& character, const EntryChoices& choices,
                              const DataFiles& files) {
  if (character.CareerCount == 1) return ClassFileOf(character.CareerClass);
  if (!choices.TrueAdvancement) return ClassFileOf(character.NewCareerClass);
  std::string file = FileOfCode(character.CareerFileCode);
  if (file.empty()) {
    throw AtTheExit(character, files,
                    "The career " + Quoted(character.NewCareer) + " is in the file of code " +
                        Quoted(character.CareerFileCode) + ", which no career file has");
  }
  return file;
}

namespace {

// value + amount, refused when the sum leaves the range of a 32-bit integer.
std::int32_t Add(std::int32_t value, std::int64_t amount, const CareerRecord& record,
                 const std::string& file) {
  const std::int64_t sum = value + amount;
  if (sum > std::numeric_limits<std::int32_t>::max() ||
      sum < std::numeric_limits<std::int32_t>::min()) {
    throw Error(
        "The career " + Quoted(record.Name) + " raises a value beyond what the record can hold",
        file);
  }
  return static_cast<std::int32_t>(sum);
}

// Takes every advance of the scheme: each characteristic rises step by step,
// 100 experience points a step, until it is at least initial + scheme.
void TakeAdvances(Character& character, const CareerRecord& record, const std::string& file) {
  for (std::size_t i = 0; i < kProfileOrder.size(); ++i) {
    const Characteristic member = kProfileOrder[i].member;
    std::int32_t& current = character.CurrentProfile.*member;
    const std::int64_t target = std::int64_t{character.InitialProfile.*member} + record.Scheme[i];
    if (current >= target) continue;
    const std::int64_t step = kAdvanceSteps[i];
    const std::int64_t steps = (target - current + step - 1) / step;
    current = Add(current, steps * step, record, file);
    character.ExperienceUsed =
        Add(character.ExperienceUsed, steps * kExperiencePerStep, record, file);
  }
}

bool HoldsSkill(const Character& character, const std::string& skill) {
  for (int i = 1; i <= character.SkillCount; ++i) {
    if (character.Skills[i] == skill) return true;
  }
  return false;
}

void TakeSkills(Character& character, const CareerRecord& record, const EntryChoices& choices,
                Dice& dice) {
  const bool advancing = character.CareerCount > 1;
  for (const ChanceEntry& skill : record.Skills) {
    if (HoldsSkill(character, skill.Text)) continue;
    if (advancing && OnlyAtCreation(skill.Text)) continue;
    const bool rolled = dice.RollDie(100) <= skill.Chance;
    if (!rolled && !choices.Options.CompleteInitialCareer) continue;
    character.Skills.Set(++character.SkillCount, skill.Text);
    // A skill won on its roll is free at creation; one taken through
    // completion, or gained later, costs 100.
    if (advancing || !rolled) character.ExperienceUsed += kExperiencePerStep;
  }
}

bool HoldsTrapping(const Character& character, const std::string& trapping) {
  for (int i = 1; i <= character.TrappingCount; ++i) {
    if (character.Trappings[i] == trapping) return true;
  }
  return false;
}

void SettleHeldTrappings(Character& character, const EntryChoices& choices) {
  if (choices.Options.KeepTrappings) return;
  character.TrappingCount = 0;
  if (!choices.Options.StarterTrappings) return;
  for (int i = 1; !character.ClassTrappings[i].empty(); ++i) {
    character.Trappings.Set(++character.TrappingCount, character.ClassTrappings[i]);
  }
}

void TakeTrappings(Character& character, const CareerRecord& record, Dice& dice) {
  for (const ChanceEntry& entry : record.Trappings) {
    std::string text = entry.Text;
    bool held = false;
    // The two choices are settled before the chance is rolled.
    if (text == "Bow or Crossbow") {
      if (HoldsTrapping(character, "Bow") || HoldsTrapping(character, "Crossbow")) {
        held = true;
      } else {
        text = dice.RollDie(100) <= 50 ? "Bow" : "Crossbow";
      }
    }
    if (text == "Hand Weapon") {
      if (HoldsTrapping(character, "Axe") || HoldsTrapping(character, "Sword") ||
          HoldsTrapping(character, "Mace")) {
        held = true;
      } else {
        static const char* const kWeapons[] = {"Sword", "Axe", "Mace"};
        text = kWeapons[dice.RollDie(3) - 1];
      }
    }
    if (held || HoldsTrapping(character, text)) continue;
    if (dice.RollDie(100) <= entry.Chance) character.Trappings.Set(++character.TrappingCount, text);
  }
}

// Reading refuses more than kMostMoneyDice dice, so the sum fits.
void TakeMoney(Character& character, const CareerRecord& record, Dice& dice) {
  const int sum = record.MoneyDice > 0 ? RollDice(dice, record.MoneyDice, 6) : 0;
  if (character.GoldCrowns < sum) character.GoldCrowns = sum;
}

}  // namespace

void AdvanceCareer(Character& character, const EntryChoices& choices, const DataFiles& files,
                   Dice& dice) {
  std::string file = CareerFileOfEntry(character, choices, files);
  if (character.CareerCount > 1 && choices.TrueAdvancement && character.CareerFileCode == "Mag") {
    AddMagickalCareerPoints(character, dice);
  }
  if (std::string family_file = ResolveSubcareer(character, choices.Subcareer, dice);
      !family_file.empty()) {
    file = std::move(family_file);
  }
  AddApprenticePoints(character, dice);

  const std::shared_ptr<const ParsedFile> career_file = files.Load(file);
  const std::string& shown = career_file->Name();
  const CareerRecord& record = career_file->Record(character.NewCareer);

  character.CareerPath.Set(0, record.Name);
  character.CareerPath.Set(character.CareerCount, record.Name);

  character.ExitCount = 0;
  for (const std::string& exit : record.Exits)
    character.CareerExits.Set(++character.ExitCount, exit);

  if (choices.Options.CompleteInitialCareer) TakeAdvances(character, record, shown);
  TakeSkills(character, record, choices, dice);
  SettleHeldTrappings(character, choices);
  TakeTrappings(character, record, dice);
  AddCareerTrappings(character, dice);
  TakeMoney(character, record, dice);
  ApplyMoneyExceptions(character, dice);
}

void GetCareer(Character& character, const std::string& career_choice, const EntryChoices& choices,
               const DataFiles& files, Dice& dice) {
  if (career_choice == kRandom) {
    RandomCareer(character, files, dice);
  } else {
    character.NewCareer = career_choice;
  }
  AdvanceCareer(character, choices, files, dice);
}

}  // namespace chargen
