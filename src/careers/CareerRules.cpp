/*
 * Applies what a few careers give beyond their record: magick points, trappings and money. The
 * functions that take a Character match NewCareer by name and change the character in place; a
 * career they do not name passes through untouched. Trappings is treated as a list counted from 1
 * whose length is TrappingCount, and Holds and Append keep to that. Rolls come from the caller's
 * Dice, so the order of the calls decides which roll goes to which career extra.
 */
#include "careers/CareerRules.h"

#include <string>

#include "model/Races.h"

namespace chargen {

namespace {

constexpr int kMerchantGold = 2500;

// Humans and elves take twice the magick points of other races.
bool DoublesMagick(const Character& character) {
  return character.Race == race::kHuman || character.Race == race::kElf;
}

void AddMagick(Character& character, Dice& dice, int count, int sides) {
  // The second round is a roll of its own, not the first one doubled: a Human entering a druid
  // career rolls D8 twice and gains 2 to 16 points, odd sums included.
  const int rounds = DoublesMagick(character) ? 2 : 1;
  for (int i = 0; i < rounds; ++i) character.MagickPoints += RollDice(dice, count, sides);
}

bool Holds(const Character& character, const std::string& trapping) {
  // The match is on the whole text, letter case included.
  for (int i = 1; i <= character.TrappingCount; ++i) {
    if (character.Trappings[i] == trapping) return true;
  }
  return false;
}

void Append(Character& character, const std::string& trapping) {
  // The count rises before the write, so with 3 trappings held the new one goes to place 4.
  character.Trappings.Set(++character.TrappingCount, trapping);
}

void AppendUnlessHeld(Character& character, const std::string& trapping) {
  if (!Holds(character, trapping)) Append(character, trapping);
}

}  // namespace

int CareerLevel(const std::string& career) {
  static const std::string kLevel = "Level ";
  // Sizes are unsigned: without this test, a name shorter than "Level " and one digit would make
  // the subtraction below wrap round. For "Alchemist - Level 1", 19 characters, at is 12, where
  // "Level " starts.
  if (career.size() < kLevel.size() + 1) return 0;
  const std::size_t at = career.size() - kLevel.size() - 1;
  const char digit = career.back();
  if (career.compare(at, kLevel.size(), kLevel) != 0 || digit < '1' || digit > '4') return 0;
  return digit - '0';
}

void AddMagickalCareerPoints(Character& character, Dice& dice) {
  const int level = CareerLevel(character.NewCareer);
  // At MagickLevel 2, a "Level 2" career gives nothing; at MagickLevel 0, a "Level 3" career
  // raises it to 1 only.
  if (level <= character.MagickLevel) return;
  character.MagickLevel += 1;  // one step, whatever the level
  const std::string kind = character.NewCareer.substr(0, 3);
  if (kind == "Cle" || kind == "Dru") {
    AddMagick(character, dice, 1, 8);
  } else if (character.NewCareer == "Alchemist - Level 1") {
    // Only the first alchemist level matches here; the higher ones fall to the 2D4 below.
    AddMagick(character, dice, 1, 4);
  } else {
    AddMagick(character, dice, 2, 4);
  }
}

void AddApprenticePoints(Character& character, Dice& dice) {
  if (character.NewCareer == "Wizard's Apprentice") AddMagick(character, dice, 1, 4);
}

void AddCareerTrappings(Character& character, Dice& dice) {
  const std::string& career = character.NewCareer;
  if (career == "Noble") {
    // The text carries the rolled sum, 10 to 60, and is added without asking whether jewelry is
    // already held.
    Append(character, "Jewelry (" + std::to_string(RollDice(dice, 10, 6)) + " GCs)");
  } else if (career == "Watchman") {
    if (!Holds(character, "Mail Shirt") && !Holds(character, "Leather Jacket")) {
      Append(character, "Leather Jacket");
    }
  } else if (career == "Entertainer - Animal Act") {
    static const char* const kAnimals[] = {"Bear", "Horse", "D4 Dogs"};
    // The die is rolled even when its result is already held; the result is then dropped, not
    // rolled again.
    AppendUnlessHeld(character, kAnimals[dice.RollDie(3) - 1]);
  } else if (career == "Entertainer - Troubadour") {
    static const char* const kInstruments[] = {"Lute", "Horn", "Drum"};
    AppendUnlessHeld(character, kInstruments[dice.RollDie(3) - 1]);
  } else if (career == "Merchant") {
    static const char* const kVentures[] = {"D3 muleteers with each D10 pack horses",
                                            "75% share in merchant ship"};
    AppendUnlessHeld(character, kVentures[dice.RollDie(2) - 1]);
    // The gold is set, not added: what the purse held before is replaced.
    character.GoldCrowns = kMerchantGold;
  } else if (career == "Explorer") {
    static const char* const kExpeditions[] = {"D3 muleteers with each D10 pack horses",
                                               "Ship and Crew"};
    AppendUnlessHeld(character, kExpeditions[dice.RollDie(2) - 1]);
  } else if (career == "Mercenary Captain") {
    if (dice.RollDie(3) == 1) {
      // Each piece is checked by itself, so a character who has a saddle still gets the other
      // three.
      for (const char* mount : {"Warhorse", "Saddle", "Horse-harness", "Lance"})
        AppendUnlessHeld(character, mount);
    }
  }
}

void ApplyMoneyExceptions(Character& character, Dice& dice) {
  if (character.NewCareer == "Servant") {
    // Gold is wiped, but the silver is added to what is already there.
    character.GoldCrowns = 0;
    character.SilverShillings += RollDice(dice, 3, 6);
  } else if (character.NewCareer == "Beggar") {
    character.GoldCrowns = 0;
    character.SilverShillings += RollDice(dice, 1, 6);
  }
}

}  // namespace chargen
