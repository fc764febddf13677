/*
 * Picks the career a character enters and leaves its name in NewCareer. RandomCareer and
 * RandomNewBasicCareer load a class file and roll a D100 against its table; when that gives a bare
 * family name, ResolveSubcareer, called afterwards, turns it into a full career. The two
 * DrawBasicCareer overloads must stay in step: one roll, made before the table is read, then the
 * same line taken.
 */
#include "careers/CareerSelection.h"

#include <array>

#include "careers/CareerFiles.h"
#include "careers/Families.h"
#include "model/Options.h"

namespace chargen {

namespace {

constexpr int kTableColumns = 5;
constexpr int kFamilyDiscount = 50;

// Reads one table line and returns its bound in column and its career.
std::pair<std::int32_t, std::string_view> ReadTableLine(TextFile& file, int column) {
  // All five bounds are read even once the wanted one is found, so that the reader stands at the
  // career. A column outside 1 to 5 leaves the bound at 0.
  std::int32_t bound = 0;
  for (int i = 1; i <= kTableColumns; ++i) {
    const std::int32_t number = file.ReadNumber();
    if (i == column) bound = number;
  }
  return {bound, file.TextAfterNumbers()};
}

}  // namespace

std::string DrawBasicCareer(TextFile class_file, int race_index, Dice& dice) {
  const int roll = dice.RollDie(100);
  ReadTableLine(class_file, race_index);  // the first line is never drawn
  for (;;) {
    // Reading numbers at the end of the file would give 0 for ever.
    if (class_file.OnlyBlanksLeft()) throw class_file.ErrorHere(io_message::kEndOfFile);
    auto [bound, career] = ReadTableLine(class_file, race_index);
    // With bounds 20, 45 and 100 in the column and a roll of 30, the second line is taken; a roll
    // of 10 takes it too, as the first is passed over.
    if (bound >= roll) return std::string(career);
  }
}

std::string DrawBasicCareer(const ParsedFile& class_file, int race_index, Dice& dice) {
  const int roll = dice.RollDie(100);
  const NumberedLines& table = class_file.Lines(kTableColumns);
  // The first line is passed over even when it is no line at all.
  if (table.Size() == 0) table.ThrowPastEnd();
  // Number is not asked for a column outside the table. The 0 used instead is below every roll, so
  // the search runs to the end and throws, as in the other overload.
  const bool column_read = race_index >= 1 && race_index <= kTableColumns;
  for (std::size_t line = 1; line < table.Size(); ++line) {
    if ((column_read ? table.Number(line, race_index) : 0) >= roll) return table.Text(line);
  }
  table.ThrowPastEnd();
}

void RandomCareer(Character& character, const DataFiles& files, Dice& dice) {
  character.NewCareer =
      DrawBasicCareer(*files.Load(ClassFileOf(character.CareerClass)), character.RaceIndex, dice);
}

void RandomNewBasicCareer(Character& character, const DataFiles& files, Dice& dice) {
  character.NewCareer = DrawBasicCareer(*files.Load(ClassFileOf(character.NewCareerClass)),
                                        character.RaceIndex, dice);
}

std::string ResolveSubcareer(Character& character, const std::string& subcareer_choice,
                             Dice& dice) {
  const CareerFamily* family = FamilyNamed(character.NewCareer);
  if (family == nullptr) return {};

  const std::string& current = character.CareerPath[0];
  // The test is on the current career's prefix, before NewCareer is completed. An empty current
  // career matches no family and earns nothing back.
  if (current.compare(0, family->Prefix.size(), family->Prefix) == 0) {
    character.ExperienceUsed -= kFamilyDiscount;
  }
  if (subcareer_choice != kRandom) {
    // The choice comes without the family name: "Burglar" gives "Thief - Burglar".
    character.NewCareer = family->Name + " - " + subcareer_choice;
  } else if (family->Name == "Thief" && character.CareerCount == 1) {
    character.NewCareer = "Thief - General";  // every new thief starts so
  } else {
    const int sides = static_cast<int>(family->DieFaces.size());
    // This ends because each family has at least two different names on its die; a family with a
    // single name would loop for ever.
    do {
      character.NewCareer = family->DieFaces[static_cast<std::size_t>(dice.RollDie(sides) - 1)];
    } while (character.NewCareer == current);
  }
  return family->File;
}

}  // namespace chargen
