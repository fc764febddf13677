#include "sequences/Advancement.h"

#include <gtest/gtest.h>

#include "model/Error.h"
#include "support/Scripts.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

using testing::Record;

// A gnome soldier with a few exits, ready to advance.
Character Soldier() {
  Character c;
  ProgramValues program;
  ResetCharacter(c, program);
  c.Race = "Gnome";
  c.RaceIndex = 5;
  c.CareerClass = "Warrior";
  c.CareerPath.Set(0, "Soldier");
  c.CareerPath.Set(1, "Soldier");
  c.CareerCount = 1;
  c.CareerExits.Set(1, "Sergeant  War");
  c.CareerExits.Set(2, "Sergeant  Adv");
  c.CareerExits.Set(3, "Thief  Thi");
  c.ExitCount = 3;
  c.CareerFileCode = "Ran";  // left by an earlier character
  c.NewCareerClass = "Academic";
  c.ExperienceUsed = 500;
  c.Age = 30;
  return c;
}

MemoryFiles Files() {
  testing::FileContents files = testing::TinyContents();
  files["advanced.car"] = Record("Sergeant") + Record("Scout");
  files["thieves.car"] = Record("Thief - General") + Record("Thief - Pickpocket");
  return testing::InMemory(files);
}

AdvancementChoices Exit(const std::string& career = kRandom,
                        const std::string& subcareer = kRandom) {
  return {AdvanceMode::kTrueAdvancement, career, kRandom, subcareer};
}

AdvancementChoices Basic(const std::string& career_class = kRandom,
                         const std::string& career = kRandom) {
  return {AdvanceMode::kNewBasicCareer, career, career_class, kRandom};
}

struct Advanced {
  Character character;
  std::vector<int> sides;
};

Advanced Advance(const AdvancementChoices& choices, std::vector<int> rolls, bool aging = true,
                 Character c = Soldier()) {
  GenerationOptions options;
  options.AgingCharacter = aging;
  ScriptedDice dice(std::move(rolls));
  RunAdvancement(c, choices, options, Files(), dice);
  EXPECT_ALL_ROLLS_USED(dice);
  return {c, dice.SidesAsked()};
}

TEST(RunAdvancement, TakesARandomExitAndTheFileCodeOfItsLastNamesake) {
  const Advanced a =
      Advance(Exit(), {1});  // the first entry; the second of its name gives the code
  EXPECT_EQ(a.sides, std::vector<int>{3});  // one roll over all three entries
  EXPECT_EQ(a.character.CareerFileCode, "Adv");
  EXPECT_EQ(a.character.CareerPath[0], "Sergeant");
  EXPECT_EQ(a.character.CareerPath[2], "Sergeant");
  EXPECT_EQ(a.character.CareerCount, 2);
  EXPECT_EQ(a.character.ExperienceUsed, 600);
  EXPECT_EQ(a.character.Age, 34);
  EXPECT_EQ(a.character.NewCareer, "Sergeant");
  EXPECT_EQ(a.character.NewCareerClass, "");  // a character at rest enters nothing
}

TEST(RunAdvancement, ChargesHalfForAMoveWithinAFamily) {
  Character thief = Soldier();
  thief.CareerPath.Set(0, "Thief - General");
  const Advanced a = Advance(Exit(), {3, 6}, /*aging=*/false, thief);
  EXPECT_EQ(a.character.CareerPath[0], "Thief - Pickpocket");
  EXPECT_EQ(a.character.ExperienceUsed, 550);
  EXPECT_EQ(a.character.Age, 30);
}

TEST(RunAdvancement, DrawsAnyClassForAnyRaceThenItsCareer) {
  const Advanced a = Advance(Basic(), {2, 50});
  EXPECT_EQ(a.sides, (std::vector<int>{4, 100}));
  EXPECT_EQ(a.character.CareerPath[0], "Hunter");  // a ranger's: a gnome may become one now
  EXPECT_EQ(a.character.NewCareerClass, "");
  EXPECT_EQ(a.character.CareerFileCode, "Ran");  // untouched by a basic career

  const Advanced chosen = Advance(Basic("Rogue", "Beggar"), {4});  // only the beggar's silver
  EXPECT_EQ(chosen.character.CareerPath[2], "Beggar");
}

// The path already names the new career when the dice give out over its
// skills: it is put back as it was, with the rest of the character.
TEST(RunAdvancement, PutsThePathBackWhenTheDiceGiveOutInsideTheNewCareer) {
  testing::FileContents files = testing::TinyContents();
  files["advanced.car"] =
      Record("Sergeant", "nil\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0", "50 Drill\r\n");
  Character character = Soldier();
  ScriptedDice dice({});
  EXPECT_THROW(RunAdvancement(character, Exit("Sergeant"), GenerationOptions{},
                              testing::InMemory(files), dice),
               Error);
  EXPECT_EQ(character, Soldier());
  EXPECT_EQ(character.CareerPath[0], "Soldier");
  EXPECT_EQ(character.CareerPath[2], "");
}

TEST(RunAdvancement, ChangesNothingWhenItFails) {
  const struct {
    const char* what;
    AdvancementChoices choices;
    std::vector<int> rolls;
    const char* message;
  } cases[] = {
      // A typed career that is no exit keeps the earlier code, which names a
      // file without it.
      {"a career that is no exit",
       Exit("Knight"),
       {},
       "There is no career \"Knight\" in \"ranger.car\""},
      {"a basic career not in its class",
       Basic("Warrior", "Scout"),
       {},
       "There is no career \"Scout\" in \"warrior.car\""},
      {"a class that is none",
       Basic("Knights", "Scout"),
       {},
       "There is no career class \"Knights\""},
  };
  for (const auto& c : cases) {
    Character character = Soldier();
    ScriptedDice dice(c.rolls);
    try {
      RunAdvancement(character, c.choices, GenerationOptions{}, Files(), dice);
      ADD_FAILURE() << c.what;
    } catch (const Error& error) {
      EXPECT_EQ(error.Message(), c.message) << c.what;
    }
    EXPECT_EQ(character, Soldier()) << c.what;
  }

  Character hermit = Soldier();
  hermit.CareerExits.Set(1, "nil");
  hermit.ExitCount = 1;
  ScriptedDice dice({});
  try {
    RunAdvancement(hermit, Exit(), GenerationOptions{}, Files(), dice);
    ADD_FAILURE() << "advanced from a career without exits";
  } catch (const Error& error) {
    EXPECT_EQ(error.Message(), "Career has no true advancements: \"Soldier\" has no exits");
  }
  EXPECT_EQ(hermit.CareerCount, 1);
}

}  // namespace
}  // namespace chargen
