/*
 * Checks how a character enters a career: which career is drawn or completed, what the entry
 * grants and charges, and which errors stop it. Recruit and Veteran build the two starting states,
 * one still in creation and one past its first career, while Files and Enter lay out career files
 * in memory. ScriptedDice supplies the rolls in the order listed, and that order is part of what
 * is tested: a skill or trapping that must not be rolled for has no number in the list, and
 * EXPECT_ALL_ROLLS_USED catches numbers left over. Where only inputs differ, a table of cases runs
 * through one loop.
 */
#include "careers/CareerEntry.h"

#include <gtest/gtest.h>

#include "careers/CareerSelection.h"
#include "model/Error.h"
#include "support/Scripts.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

using testing::Concat;
using testing::Record;

// The lists count from 1, and entries past count are not looked at, so leftovers in higher slots
// do not disturb a comparison.
std::vector<std::string> ListOf(const NumberedList& list, int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i) entries.push_back(list[i]);
  return entries;
}

// A human warrior at the end of creation, about to enter its initial career.
Character Recruit() {
  // The reset comes first, since it would wipe the fields set below; tests rely on its zeroes,
  // such as no magick points.
  Character c;
  ProgramValues program;
  ResetCharacter(c, program);
  c.Race = "Human";
  c.RaceIndex = 1;
  c.CareerClass = "Warrior";
  c.InitialProfile = {4, 31, 25, 3, 3, 6, 30, 1, 29, 30, 30, 30, 30, 30};
  c.CurrentProfile = c.InitialProfile;
  c.Skills.Set(1, "Swimming");
  c.SkillCount = 1;
  c.ClassTrappings.Set(1, "Sword");
  c.ClassTrappings.Set(2, "Shield");
  // The class trappings are also the ones held, so a test can tell whether entry drops, keeps or
  // restores them.
  c.Trappings.Set(1, "Sword");
  c.Trappings.Set(2, "Shield");
  c.TrappingCount = 2;
  c.GoldCrowns = 10;
  return c;
}

// The same character after its first career, about to advance into another.
Character Veteran(const std::string& current) {
  Character c = Recruit();
  // Slot 0 holds the current career and the history starts at slot 1. A count of 2 therefore makes
  // slot 2 the place where the next career is written.
  c.CareerPath.Set(0, current);
  c.CareerPath.Set(1, current);
  c.CareerCount = 2;
  c.ExperienceUsed = 100;  // charged by the advancement before the entry
  return c;
}

// The defaults drop the trappings held, so a test that needs them kept must say so.
GenerationOptions Options(bool complete, bool keep = false, bool starter = false) {
  GenerationOptions options;
  options.CompleteInitialCareer = complete;
  options.KeepTrappings = keep;
  options.StarterTrappings = starter;
  return options;
}

// Each line of skills or trappings is a percentage and a name, and the last argument is the number
// of D6 rolled for money. Dodging stands twice to show what a repeated skill does, and the exits
// carry a double space and a double dash that must come back unchanged.
const std::string kSoldier =
    Record("Soldier", "Sergeant  War\r\nScout--Ran\r\n", "0 20 15 0 1 2 2 0 0 0 0 0 0 10",
           "100 Swimming\r\n50 Dodging\r\n30 Luck\r\n50 Dodging\r\n",
           "100 Bow or Crossbow\r\n80 Hand Weapon\r\n25 Helmet\r\n", "2");

// The lines of numbers are the table DrawBasicCareer reads; the records that careers are entered
// from follow it.
MemoryFiles Files(const std::string& warrior_records) {
  MemoryFiles files;
  files.Add("warrior.car",
            "10 10 10 10 10 Bailiff\r\n100 100 100 100 100 Soldier\r\n\r\n" + warrior_records);
  return files;
}

// Swimming is already held and the second Dodging is held by the time it is reached, so neither
// has a roll. The chances include their bound: 80 wins at 80 percent, while 26 misses at 25.
TEST(AdvanceCareer, EntersTheInitialCareerInFileOrder) {
  ScriptedDice dice({20,      // Dodging: 20 <= 50, free at creation
                     31,      // Luck: 31 > 30, taken through completion for 100
                     60,      // Bow or Crossbow: 60 makes a Crossbow
                     100,     // and its chance roll of 100 wins
                     1, 80,   // Hand Weapon: a Sword, won on 80
                     26,      // Helmet missed
                     3, 4});  // money 2D6 = 7, less than the 10 held
  Character c = Recruit();
  c.NewCareer = "Soldier";
  // With no career behind it and no new class set, the recruit's own class, Warrior, leads to
  // warrior.car.
  AdvanceCareer(c, {Options(true)}, Files(kSoldier), dice);
  EXPECT_ALL_ROLLS_USED(dice);

  EXPECT_EQ(c.CareerPath[0], "Soldier");
  EXPECT_EQ(c.CareerPath[1], "Soldier");
  EXPECT_EQ(ListOf(c.CareerExits, c.ExitCount),
            (std::vector<std::string>{"Sergeant  War", "Scout--Ran"}));
  // WS 31 + 20 in two steps of 10; BS 25 + 15 in two (the second overshoots);
  // T, W and I by ones; Fel by one ten.
  const Profile expected{4, 51, 45, 3, 4, 8, 32, 1, 29, 30, 30, 30, 30, 40};
  EXPECT_EQ(c.CurrentProfile, expected);
  EXPECT_EQ(ListOf(c.Skills, c.SkillCount),
            (std::vector<std::string>{"Swimming", "Dodging", "Luck"}));
  // 2 + 2 + 1 + 2 + 2 + 1 steps, and Luck through completion.
  EXPECT_EQ(c.ExperienceUsed, 1000 + 100);
  // The class trappings went as the career was entered.
  EXPECT_EQ(ListOf(c.Trappings, c.TrappingCount), (std::vector<std::string>{"Crossbow", "Sword"}));
  EXPECT_EQ(c.GoldCrowns, 10);
}

// The second Dodging is rolled again because the first roll missed; a skill is passed over only
// once it is held. The Hand Weapon takes no roll here because keep leaves the Sword in place,
// whereas the test above drops it and has to roll.
TEST(AdvanceCareer, WithoutCompletionTakesOnlyWhatTheRollsGive) {
  // Skills: miss, win, the repeated one missed again; a Bow, won; the Sword
  // held; Helmet missed; 12 gold.
  ScriptedDice dice({51, 30, 51, 1, 1, 100, 6, 6});
  Character c = Recruit();
  c.NewCareer = "Soldier";
  AdvanceCareer(c, {Options(false, /*keep=*/true)}, Files(kSoldier), dice);
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(c.CurrentProfile, c.InitialProfile);  // the scheme is read and left
  EXPECT_EQ(ListOf(c.Skills, c.SkillCount), (std::vector<std::string>{"Swimming", "Luck"}));
  EXPECT_EQ(c.ExperienceUsed, 0);
  EXPECT_EQ(ListOf(c.Trappings, c.TrappingCount),
            (std::vector<std::string>{"Sword", "Shield", "Bow"}));
  // The 12 rolled replaces the 10 held, being more; the two are not added to 22.
  EXPECT_EQ(c.GoldCrowns, 12);
}

// Luck has no number in the script: in an advancement it is neither rolled for nor taken through
// completion. Dodging costs 100 although its roll won, where the same win during creation was
// free.
TEST(AdvanceCareer, ChargesEverySkillOfAnAdvancementAndNeverGrantsLuck) {
  ScriptedDice dice(
      {1, 1, 1, 1, 1, 1, 1, 1});  // Dodging; Bow, Sword and their chances; Helmet; 2D6
  Character c = Veteran("Bailiff");
  c.CurrentProfile.WS = 60;  // already past initial + 20
  c.NewCareer = "Soldier";
  // For a character with a career behind it, the file follows from this class: Warrior leads to
  // warrior.car.
  c.NewCareerClass = "Warrior";
  AdvanceCareer(c, {Options(true)}, Files(kSoldier), dice);
  EXPECT_ALL_ROLLS_USED(dice);
  EXPECT_EQ(c.CurrentProfile.WS, 60);
  EXPECT_EQ(ListOf(c.Skills, c.SkillCount), (std::vector<std::string>{"Swimming", "Dodging"}));
  EXPECT_EQ(c.CareerPath[0], "Soldier");
  EXPECT_EQ(c.CareerPath[1], "Bailiff");
  EXPECT_EQ(c.CareerPath[2], "Soldier");
  // 100 already charged; BS 2, T 1, W 2, I 2, Fel 1 steps; Dodging.
  EXPECT_EQ(c.ExperienceUsed, 100 + 800 + 100);
}

// The three sources are kept apart by name: the Dagger is held, Sword and Shield are the class
// list, and the Helmet comes from the record. Keeping wins over the starter list when both are
// set.
TEST(AdvanceCareer, SettlesHeldTrappingsAsTheOptionsSay) {
  const std::string record =
      Record("Soldier", "nil\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0", "", "100 Helmet\r\n");
  const struct {
    bool keep, starter;
    std::vector<std::string> trappings;
  } cases[] = {
      {false, false, {"Helmet"}},
      {false, true, {"Sword", "Shield", "Helmet"}},
      {true, false, {"Dagger", "Helmet"}},
      {true, true, {"Dagger", "Helmet"}},  // kept; the class list is not added again
  };
  for (const auto& c : cases) {
    // One roll is enough, for the Helmet: the advance scheme is all zeroes, and the record has no
    // skills and asks for no money dice.
    ScriptedDice dice({100});
    Character character = Recruit();
    // This overwrites the Sword in slot 1; the Shield still in slot 2 is cut off by the count of
    // 1.
    character.Trappings.Set(1, "Dagger");
    character.TrappingCount = 1;
    character.NewCareer = "Soldier";
    AdvanceCareer(character, {Options(true, c.keep, c.starter)}, Files(record), dice);
    EXPECT_EQ(ListOf(character.Trappings, character.TrappingCount), c.trappings)
        << c.keep << c.starter;
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

// Two rolls go to each weapon, first which one it is and then its chance. For the bow, 50 still
// makes a Bow and 51 a Crossbow; for the Hand Weapon 1, 2 and 3 make Sword, Axe and Mace. Holding
// either bow, or one of the hand weapons, settles that line without a roll.
TEST(AdvanceCareer, SettlesBowOrCrossbowAndHandWeaponBeforeTheirChance) {
  const std::string record = Record("Soldier", "nil\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0", "",
                                    "50 Bow or Crossbow\r\n50 Hand Weapon\r\n");
  const struct {
    std::vector<std::string> held;
    std::vector<int> rolls;
    std::vector<std::string> gained;
  } cases[] = {
      {{}, {50, 50, 1, 50}, {"Bow", "Sword"}},
      {{}, {51, 51, 2, 51}, {}},  // Crossbow and Axe chosen, both chances missed
      {{}, {100, 1, 3, 1}, {"Crossbow", "Mace"}},
      {{"Crossbow", "Mace"}, {}, {}},
      {{"Bow", "Axe"}, {}, {}},
      {{"Sword"}, {1, 1}, {"Bow"}},
  };
  for (const auto& c : cases) {
    ScriptedDice dice(c.rolls);
    Character character = Recruit();
    // Emptying the list by its count leaves the class trappings in place, but with keep set they
    // are not added.
    character.TrappingCount = 0;
    for (const std::string& trapping : c.held)
      character.Trappings.Set(++character.TrappingCount, trapping);
    const std::vector<std::string> before = ListOf(character.Trappings, character.TrappingCount);
    character.NewCareer = "Soldier";
    AdvanceCareer(character, {Options(true, /*keep=*/true)}, Files(record), dice);
    // Gained trappings are expected behind those held, in the order of the record, since the lists
    // are compared entry by entry.
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), c.gained.begin(), c.gained.end());
    EXPECT_EQ(ListOf(character.Trappings, character.TrappingCount), expected);
    EXPECT_ALL_ROLLS_USED(dice);
  }
}

// Enters career from a file of one record each and returns the character.
Character Enter(Character c, const std::string& career, const std::string& file,
                const std::string& record, std::vector<int> rolls,
                EntryChoices choices = {Options(true, true)}) {
  // The character is taken by value, so the caller's copy stays as it was and can be entered
  // again.
  ScriptedDice dice(std::move(rolls));
  c.NewCareer = career;
  MemoryFiles files;
  files.Add(file, record);
  // When file is warrior.car itself, the caller must put the table lines in front of the record,
  // as the tests of the apprentice and of entry by class do.
  if (file != "warrior.car") files.Add("warrior.car", "100 100 100 100 100 x\r\n");
  AdvanceCareer(c, choices, files, dice);
  EXPECT_ALL_ROLLS_USED(dice);
  return c;
}

// In these cases Human and Elf roll two dice for each level reached, and Dwarf, Gnome and Halfling
// one. A Human rising to level 2 rolls four, 1 + 2 + 3 + 4 = 10, and a Gnome two, 4 + 3 = 7. The
// level climbs by one at a time whatever the career's name says: the Elf entering a level 2 career
// from 0 ends at 1.
TEST(CareerRules, GiveMagickPointsByKindLevelAndRace) {
  const struct {
    const char* race;
    const char* career;
    int magick_level;
    std::vector<int> rolls;
    int points;  // gained
    int level;   // MagickLevel after
  } cases[] = {
      {"Human", "Cleric - Level 1", 0, {8, 7}, 15, 1},
      {"Dwarf", "Cleric - Level 1", 0, {8}, 8, 1},
      {"Elf", "Druid - Level 2", 0, {1, 2}, 3, 1},
      {"Human", "Alchemist - Level 1", 0, {4, 3}, 7, 1},
      {"Gnome", "Alchemist - Level 2", 1, {4, 3}, 7, 2},
      {"Human", "Alchemist - Level 2", 1, {1, 2, 3, 4}, 10, 2},
      {"Halfling", "Wizard - Level 3", 1, {2, 2}, 4, 2},  // one step, not to 3
      {"Human", "Wizard - Level 2", 2, {}, 0, 2},         // not above: nothing
      {"Human", "Wizard - Level 5", 0, {}, 0, 0},         // no level: nothing
  };
  for (const auto& c : cases) {
    Character character = Veteran("Wizard's Apprentice");
    character.Race = c.race;
    character.MagickLevel = c.magick_level;
    // Starting from 5 shows that points are added to those held rather than replacing them.
    character.MagickPoints = 5;
    character.CareerFileCode = "Mag";
    // The last true marks an advancement through a career exit, for which CareerFileCode picks the
    // file: Mag means magickal.car.
    const Character after = Enter(character, c.career, "magickal.car", Record(c.career), c.rolls,
                                  {Options(true, true), true});
    EXPECT_EQ(after.MagickPoints, 5 + c.points) << c.race << " " << c.career;
    EXPECT_EQ(after.MagickLevel, c.level) << c.race << " " << c.career;
  }
  // Entered by class rather than through a magickal exit, a level gives nothing.
  Character by_class = Veteran("Soldier");
  by_class.NewCareerClass = "Warrior";
  // The last choice is left at its default here, so the file comes from the class. The empty
  // script also proves that no dice are thrown for points.
  const Character plain = Enter(by_class, "Cleric - Level 1", "warrior.car",
                                "100 100 100 100 100 x\r\n" + Record("Cleric - Level 1"), {});
  EXPECT_EQ(plain.MagickPoints, 0);
  EXPECT_EQ(plain.MagickLevel, 0);
}

// Unlike the levels above, the apprentice's points come without a magickal exit, and the magick
// level stays 0. The Elf rolls two dice, 3 + 4 = 7, and the Dwarf one.
TEST(CareerRules, GiveTheApprenticeMagickPointsAtEveryEntry) {
  const std::string table = "10 10 10 10 10 x\r\n100 100 100 100 100 y\r\n";
  Character elf = Recruit();
  elf.Race = "Elf";
  const Character apprentice = Enter(elf, "Wizard's Apprentice", "warrior.car",
                                     table + Record("Wizard's Apprentice"), {3, 4});
  EXPECT_EQ(apprentice.MagickPoints, 7);
  EXPECT_EQ(apprentice.MagickLevel, 0);
  Character dwarf = Recruit();
  dwarf.Race = "Dwarf";
  EXPECT_EQ(
      Enter(dwarf, "Wizard's Apprentice", "warrior.car", table + Record("Wizard's Apprentice"), {2})
          .MagickPoints,
      2);
}

// The Noble's ten dice give 5 * 6 + 5 * 1 = 35, the figure in the name, and the jewelry is added
// although the same entry is held. The other careers pass over what is held: a Saddle leaves three
// pieces of the captain's gear to gain. Texts such as D4 Dogs are stored as they stand, with no
// roll for the number. A Bear already held still costs the roll.
TEST(CareerRules, AddTheExtraTrappingsOfAFewCareers) {
  const struct {
    const char* career;
    std::vector<std::string> held;
    std::vector<int> rolls;
    std::vector<std::string> gained;
  } cases[] = {
      {"Noble", {"Jewelry (35 GCs)"}, {6, 6, 6, 6, 6, 1, 1, 1, 1, 1}, {"Jewelry (35 GCs)"}},
      {"Watchman", {}, {}, {"Leather Jacket"}},
      {"Watchman", {"Mail Shirt"}, {}, {}},
      {"Watchman", {"Leather Jacket"}, {}, {}},
      {"Entertainer - Animal Act", {}, {3}, {"D4 Dogs"}},
      {"Entertainer - Animal Act", {"Bear"}, {1}, {}},
      {"Entertainer - Troubadour", {}, {2}, {"Horn"}},
      {"Explorer", {}, {2}, {"Ship and Crew"}},
      {"Explorer", {}, {1}, {"D3 muleteers with each D10 pack horses"}},
      {"Mercenary Captain", {"Saddle"}, {1}, {"Warhorse", "Horse-harness", "Lance"}},
      {"Mercenary Captain", {}, {2}, {}},
  };
  for (const auto& c : cases) {
    Character character = Veteran("Soldier");
    character.TrappingCount = 0;
    for (const std::string& trapping : c.held)
      character.Trappings.Set(++character.TrappingCount, trapping);
    // Every case is read from advanced.car, entertainers included, so the extras must follow from
    // the career's name and not from its file.
    character.CareerFileCode = "Adv";
    const Character after = Enter(character, c.career, "advanced.car", Record(c.career), c.rolls,
                                  {Options(true, true), true});
    std::vector<std::string> expected = c.held;
    expected.insert(expected.end(), c.gained.begin(), c.gained.end());
    EXPECT_EQ(ListOf(after.Trappings, after.TrappingCount), expected) << c.career;
  }
}

// The record's money dice come first, then the career's own. The Servant rolls 12, which leaves
// the 50 held, then loses it all and gets 1 + 2 + 3 = 6 shillings. The Merchant's gold is set, not
// topped up: 3000 falls to 2500. A negative number of dice rolls nothing.
TEST(CareerRules, SettleTheMoneyOfMerchantServantAndBeggar) {
  const struct {
    const char* career;
    int gold_before;
    const char* money_dice;
    std::vector<int> rolls;
    int gold, silver;
  } cases[] = {
      {"Merchant", 3000, "0", {2}, 2500, 0},       {"Merchant", 0, "1", {1, 6}, 2500, 0},
      {"Servant", 50, "2", {6, 6, 1, 2, 3}, 0, 6}, {"Beggar", 50, "0", {4}, 0, 4},
      {"Soldier", 40, "2", {6, 6}, 40, 0},  // a roll below the gold held leaves it
      {"Soldier", 5, "3", {6, 6, 6}, 18, 0},       {"Soldier", 5, "-2", {}, 5, 0},
  };
  for (const auto& c : cases) {
    Character character = Veteran("Soldier");
    character.GoldCrowns = c.gold_before;
    character.CareerFileCode = "Adv";
    const std::string record =
        Record(c.career, "nil\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0", "", "", c.money_dice);
    const Character after =
        Enter(character, c.career, "advanced.car", record, c.rolls, {Options(true, true), true});
    EXPECT_EQ(after.GoldCrowns, c.gold) << c.career;
    EXPECT_EQ(after.SilverShillings, c.silver) << c.career;
  }
}

// No table stands in front of the records: a family file is searched by name, not drawn from by
// percentage.
std::string FamilyFile(const std::vector<std::string>& subcareers) {
  std::string records;
  for (const std::string& subcareer : subcareers) records += Record(subcareer);
  return records;
}

// The advancement has already charged 100, and moving within a family brings that down to 50. In
// the repeat case a 3 means Burglar, the current career, so it is thrown twice before the 5 gives
// Embezzler; a repeat the user chose is not questioned.
TEST(ResolveSubcareer, CompletesAFamilyByChoiceOrDrawAndCharges) {
  const struct {
    const char* what;
    const char* current;
    int count;
    const char* career;
    const char* choice;
    std::vector<int> rolls;
    const char* entered;
    int experience;
  } cases[] = {
      {"a new thief is always General", "", 1, "Thief", "Random", {}, "Thief - General", 100},
      {"a chosen subcareer is appended", "", 1, "Thief", "Burglar", {}, "Thief - Burglar", 100},
      {"entertainers are drawn at creation",
       "",
       1,
       "Entertainer",
       "Random",
       {20},
       "Entertainer - Wrestler",
       100},
      {"a thief drawn later", "Soldier", 2, "Thief", "Random", {2}, "Thief - General", 100},
      {"within the family for 50",
       "Thief - Burglar",
       2,
       "Thief",
       "Random",
       {6},
       "Thief - Pickpocket",
       50},
      {"a repeat is drawn again",
       "Thief - Burglar",
       2,
       "Thief",
       "Random",
       {3, 3, 5},
       "Thief - Embezzler",
       50},
      {"a chosen repeat stands",
       "Thief - Burglar",
       2,
       "Thief",
       "Burglar",
       {},
       "Thief - Burglar",
       50},
      {"any Entertainer prefix earns it",
       "Entertainer",
       2,
       "Entertainer",
       "Poet",
       {},
       "Entertainer - Poet",
       50},
      {"an artisan needs the dash",
       "Artisans Guild",
       2,
       "Artisan",
       "Random",
       {13},
       "Artisan - Glass Maker",
       100},
      {"between families in full",
       "Entertainer - Poet",
       2,
       "Artisan",
       "Random",
       {1},
       "Artisan - Armourer",
       100},
      {"Artisan - prefix", "Artisan - Potter", 2, "Artisan", "Tanner", {}, "Artisan - Tanner", 50},
  };
  for (const auto& c : cases) {
    Character character = Recruit();
    // An empty current career with a count of 1 stands for a character still in creation; there a
    // Thief left to chance becomes General without a roll.
    character.CareerPath.Set(0, c.current);
    character.CareerCount = c.count;
    character.ExperienceUsed = 100;
    character.NewCareer = c.career;
    ScriptedDice dice(c.rolls);
    const std::string file = ResolveSubcareer(character, c.choice, dice);
    EXPECT_EQ(character.NewCareer, c.entered) << c.what;
    EXPECT_EQ(character.ExperienceUsed, c.experience) << c.what;
    // The return value names the file to read the completed career from; whatever is neither Thief
    // nor Artisan in this table is an Entertainer.
    EXPECT_EQ(file, std::string(c.career) == "Thief"     ? "thieves.car"
                    : std::string(c.career) == "Artisan" ? "artisans.car"
                                                         : "entertai.car")
        << c.what;
    EXPECT_ALL_ROLLS_USED(dice);
  }
  Character soldier = Recruit();
  soldier.NewCareer = "Thieves";
  ScriptedDice dice({});
  // A name that is no family's passes through unchanged, without a roll and without a file name.
  EXPECT_EQ(ResolveSubcareer(soldier, "Random", dice), "");
  EXPECT_EQ(soldier.NewCareer, "Thieves");
}

// The class file only lists Thief; its record comes from thieves.car. With no subcareer chosen,
// the 4 draws Clipper, and the full name, not Thief, goes into the path.
TEST(AdvanceCareer, EntersASubcareerFromItsFamilyFile) {
  Character c = Veteran("Soldier");
  c.NewCareerClass = "Rogue";
  MemoryFiles files;
  files.Add("rogue.car", "100 100 100 100 100 Thief\r\n");
  files.Add("thieves.car", FamilyFile({"Thief - General", "Thief - Clipper"}));
  ScriptedDice dice({4});
  c.NewCareer = "Thief";
  AdvanceCareer(c, {Options(true)}, files, dice);
  EXPECT_EQ(c.CareerPath[0], "Thief - Clipper");
  EXPECT_EQ(c.CareerPath[2], "Thief - Clipper");
  EXPECT_ALL_ROLLS_USED(dice);
}

// Each race reads its own column, counted from 1. Race 2 has bounds 5, 5 and 100 after the first
// line, so a 6 passes Soldier and Guard and lands on Watchman. A single space parts the numbers
// from the name, so the second one before Guard stays in the result.
TEST(DrawBasicCareer, PassesOverTheFirstLineAndTakesTheFirstBoundAtLeastTheRoll) {
  const std::string table =
      "10 10 10 10 10 Bailiff\r\n"
      "25 5 25 25 25 Soldier\r\n"
      "60 5 80 60 60  Guard\r\n"
      "100 100 100 100 100 Watchman\r\n"
      "*Bailiff\r\n";
  const struct {
    int race, roll;
    const char* career;
  } cases[] = {
      {1, 1, "Soldier"}, {1, 10, "Soldier"},  {1, 25, "Soldier"},   {1, 26, " Guard"},
      {1, 60, " Guard"}, {1, 61, "Watchman"}, {1, 100, "Watchman"}, {2, 6, "Watchman"},
      {2, 5, "Soldier"}, {3, 80, " Guard"},
  };
  for (const auto& c : cases) {
    ScriptedDice dice({c.roll});
    EXPECT_EQ(DrawBasicCareer(TextFile("warrior.car", table), c.race, dice), c.career)
        << c.race << " " << c.roll;
    EXPECT_ALL_ROLLS_USED(dice);
  }
  // One 50 for each of the two failing draws below.
  ScriptedDice dice({50, 50});
  try {
    DrawBasicCareer(TextFile("warrior.car", "100 100 100 100 100 Soldier\r\n*Soldier\r\nnil\r\n"),
                    1, dice);
    ADD_FAILURE() << "a single line was drawn from";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), "warrior.car:2: Invalid numeric input");
  }
  try {
    // A is passed over and B's bound of 40 is below the 50 rolled, so the search runs off the end.
    DrawBasicCareer(TextFile("warrior.car", "10 10 10 10 10 A\r\n40 40 40 40 40 B\r\n"), 1, dice);
    ADD_FAILURE() << "a table below the roll was drawn from";
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), "Read beyond end of file");
  }
}

// The cases differ in how the file is found: by the character's own class at a count of 1, by file
// code in a true advancement, else by the new class. The third code is known, but its file is not
// in memory.
TEST(AdvanceCareer, StopsWithAClearMessageWhenTheCareerCannotBeFound) {
  const struct {
    const char* what;
    int count;
    bool true_advancement;
    const char* code;
    const char* new_class;
    const char* message;
  } cases[] = {
      {"a career not in its file", 1, false, "", "",
       "There is no career \"Knight\" in \"warrior.car\""},
      {"an unknown file code", 2, true, "Kni", "",
       "The career \"Knight\" is in the file of code \"Kni\", which no career file has"},
      {"a missing career file", 2, true, "Adv", "", "File not found"},
      {"a class that is none of the four", 2, false, "", "Knights",
       "There is no career class \"Knights\""},
  };
  for (const auto& c : cases) {
    Character character = Veteran("Soldier");
    character.CareerCount = c.count;
    character.CareerFileCode = c.code;
    character.NewCareerClass = c.new_class;
    character.NewCareer = "Knight";
    // The script is empty because each of these errors must come before a roll is made.
    ScriptedDice dice({});
    try {
      AdvanceCareer(character, {Options(true), c.true_advancement}, Files(kSoldier), dice);
      ADD_FAILURE() << c.what;
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message) << c.what;
    }
  }
}

// In the last case a rise of 100000 is just allowed and takes 10000 steps of 10, costing
// 1,000,000. Added to 2,147,000,000 that makes 2,148,000,000, past the 2,147,483,647 a 32-bit
// count can hold.
TEST(AdvanceCareer, RefusesAnAdvanceSchemeOrMoneyBeyondReason) {
  const struct {
    const char* scheme;
    const char* money;
    std::int32_t experience;
    const char* message;
  } cases[] = {
      {"0 2147483647 0 0 0 0 0 0 0 0 0 0 0 0", "0", 0,
       "The career \"Soldier\" lets WS rise by 2147483647, more than 100000"},
      {"0 0 0 0 0 0 0 0 0 0 0 0 0 0", "1000001", 0,
       "The career \"Soldier\" asks for 1000001 money dice, more than 1000000"},
      // Within the caps, only experience gathered over many careers overflows.
      {"0 100000 0 0 0 0 0 0 0 0 0 0 0 0", "0", 2'147'000'000,
       "The career \"Soldier\" raises a value beyond what the record can hold"},
  };
  for (const auto& c : cases) {
    Character character = Recruit();
    character.NewCareer = "Soldier";
    character.ExperienceUsed = c.experience;
    // No rolls are supplied, so too many money dice must be refused before the first is thrown.
    ScriptedDice dice({});
    try {
      AdvanceCareer(character, {Options(true)},
                    Files(Record("Soldier", "nil\r\n", c.scheme, "", "", c.money)), dice);
      ADD_FAILURE() << c.message;
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message);
      // The error also has to name the career file, so that the user can find the record.
      EXPECT_EQ(error.File(), "warrior.car");
    }
  }
}

}  // namespace
}  // namespace chargen
