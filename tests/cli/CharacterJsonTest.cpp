/*
 * Holds AppendCharacterJson to the exact bytes of CharacterJson, which serves as the reference.
 * The first test changes one sample character in a different way for each case, to reach awkward
 * strings, lists and numbers. The second makes 300 characters from the frozen data with seeded
 * dice, advances those that can be, and compares the two writers on each.
 */
#include "cli/CharacterJson.h"

#include <gtest/gtest.h>

#include "careers/DataFiles.h"
#include "model/Dice.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

namespace chargen {
namespace {

// CareerPath is filled from index 0 and the other lists from 1. Each count is set by hand to the
// last index used, so a case that adds entries must raise the count too.
Character Sample() {
  Character c;
  c.Name = "Karl";
  c.Gender = "Male";
  c.Race = "Human";
  c.CareerClass = "Warrior";
  c.CareerPath.Set(0, "Soldier");
  c.CareerPath.Set(1, "Soldier");
  c.CareerCount = 1;
  c.InitialProfile = {4, 31, 25, 3, 3, 6, 30, 1, 29, 30, 30, 30, 30, 30};
  c.CurrentProfile = c.InitialProfile;
  c.Age = 20;
  c.FatePoints = 2;
  c.GoldCrowns = 12;
  c.Skills.Set(1, "Dodge Blow");
  c.SkillCount = 1;
  c.Trappings.Set(1, "Sword");
  c.TrappingCount = 1;
  c.CareerExits.Set(1, "Mercenary  War");
  c.ExitCount = 1;
  return c;
}

TEST(AppendCharacterJson, WritesWhatTheJsonLibraryWrites) {
  const struct {
    const char* what;
    void (*change)(Character&);
  } cases[] = {
      {"plain", [](Character&) {}},
      {"quotes and backslashes", [](Character& c) { c.Name = "\"Karl\" \\ the \\\"Bold\""; }},
      {"control characters", [](Character& c) { c.Name = std::string("a\x01\b\t\n\f\r\x1f\x7f z", 11); }},
      {"a zero byte", [](Character& c) { c.Skills.Set(1, std::string("Dodge\0Blow", 10)); }},
      {"UTF-8", [](Character& c) { c.Name = "Zo\xc3\xab"; }},
      {"bytes that are not UTF-8", [](Character& c) { c.Trappings.Set(1, "Sw\xff" "ord\xc3"); }},
      {"empty lists", [](Character& c) { c.SkillCount = c.TrappingCount = c.ExitCount = c.CareerCount = 0; }},
      {"no exits", [](Character& c) { c.CareerExits.Set(1, "nil"); }},
      {"short exits", [](Character& c) {
         // Both entries are shorter than the three letters that end the sample's exit, so a writer
         // that splits off such an ending finds too little to cut.
         c.CareerExits.Set(2, "ab");
         c.CareerExits.Set(3, "");
         c.ExitCount = 3;
       }},
      {"negative and wide numbers", [](Character& c) {
         // The lowest int is written as a difference because 2147483648 alone does not fit an int.
         c.ExperienceUsed = -2147483647 - 1;
         c.GoldCrowns = 2147483647;
         c.Advances.WS = -5;
       }},
      {"a long career path", [](Character& c) {
         for (int i = 2; i <= 21; ++i) c.CareerPath.Set(i, "Career " + std::to_string(i));
         c.CareerCount = 21;
       }},
  };
  for (const auto& c : cases) {
    Character character = Sample();
    c.change(character);
    // Text already in the string must survive: the function appends and does not replace.
    std::string out = "kept";
    AppendCharacterJson(character, out);
    EXPECT_EQ(out, "kept" + CharacterJson(character)) << c.what;
  }
}

TEST(AppendCharacterJson, WritesWhatTheJsonLibraryWritesForMadeCharacters) {
  // One sequence of dice serves the whole loop, so to repeat a failure at some i the run must
  // start again from 0.
  SeededDice dice(11);
  const CommandFiles files(CHARGEN_FROZEN_DATA_DIR);
  ProgramValues program;
  for (int i = 0; i < 300; ++i) {
    Character character;
    ResetCharacter(character, program);
    RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
    if (HasTrueAdvancements(character)) {
      RunAdvancement(character, AdvancementChoices{AdvanceMode::kTrueAdvancement}, GenerationOptions{}, files, dice);
    }
    // Must come after any advancement, since it is the gap between the current and the initial
    // profile.
    character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
    std::string out;
    AppendCharacterJson(character, out);
    ASSERT_EQ(out, CharacterJson(character)) << i;
  }
}

}  // namespace
}  // namespace chargen
