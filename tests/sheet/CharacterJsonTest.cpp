#include "sheet/CharacterJson.h"

#include <gtest/gtest.h>

#include "careers/DataFiles.h"
#include "model/Dice.h"
#include "model/Error.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "support/SampleCharacter.h"

namespace chargen {
namespace {

// Karl with exits to take, as a character of the shipped data has them.
Character Sample() {
  Character c = testing::SampleCharacter("Soldier");
  testing::SetList(c.CareerExits, c.ExitCount, {"Mercenary  War"});
  return c;
}

// Characters made from the frozen data, each advanced by an exit where it has one.
std::vector<Character> MadeCharacters(int count) {
  SeededDice dice(11);
  const CommandFiles files(CHARGEN_FROZEN_DATA_DIR);
  ProgramValues program;
  std::vector<Character> made;
  for (int i = 0; i < count; ++i) {
    Character character;
    ResetCharacter(character, program);
    RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
    if (HasTrueAdvancements(character)) {
      RunAdvancement(character, AdvancementChoices{AdvanceMode::kTrueAdvancement},
                     GenerationOptions{}, files, dice);
    }
    character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
    made.push_back(character);
  }
  return made;
}

TEST(CharacterJson, LaysTheCharacterOutMemberByMember) {
  EXPECT_EQ(
      CharacterJson(Sample()),
      "{\n"
      "  \"name\": \"Karl\",\n"
      "  \"gender\": \"Male\",\n"
      "  \"race\": \"Human\",\n"
      "  \"career_class\": \"Warrior\",\n"
      "  \"current_career\": \"Soldier\",\n"
      "  \"career_path\": [\n"
      "    \"Soldier\"\n"
      "  ],\n"
      "  \"age\": 20,\n"
      "  \"fate_points\": 2,\n"
      "  \"magick_points\": 0,\n"
      "  \"magick_level\": 0,\n"
      "  \"experience_used\": 0,\n"
      "  \"gold_crowns\": 12,\n"
      "  \"silver_shillings\": 0,\n"
      "  \"initial_profile\": {\n"
      "    \"M\": 4,\n    \"WS\": 31,\n    \"BS\": 25,\n    \"S\": 3,\n    \"T\": 3,\n    \"W\": "
      "6,\n"
      "    \"I\": 30,\n    \"A\": 1,\n    \"Dex\": 29,\n    \"Ld\": 30,\n    \"Int\": 30,\n    "
      "\"Cl\": 30,\n"
      "    \"WP\": 30,\n    \"Fel\": 30\n"
      "  },\n"
      "  \"advances\": {\n"
      "    \"M\": 0,\n    \"WS\": 0,\n    \"BS\": 0,\n    \"S\": 0,\n    \"T\": 0,\n    \"W\": 0,\n"
      "    \"I\": 0,\n    \"A\": 0,\n    \"Dex\": 0,\n    \"Ld\": 0,\n    \"Int\": 0,\n    \"Cl\": "
      "0,\n"
      "    \"WP\": 0,\n    \"Fel\": 0\n"
      "  },\n"
      "  \"current_profile\": {\n"
      "    \"M\": 4,\n    \"WS\": 31,\n    \"BS\": 25,\n    \"S\": 3,\n    \"T\": 3,\n    \"W\": "
      "6,\n"
      "    \"I\": 30,\n    \"A\": 1,\n    \"Dex\": 29,\n    \"Ld\": 30,\n    \"Int\": 30,\n    "
      "\"Cl\": 30,\n"
      "    \"WP\": 30,\n    \"Fel\": 30\n"
      "  },\n"
      "  \"skills\": [\n"
      "    \"Dodge Blow\"\n"
      "  ],\n"
      "  \"trappings\": [\n"
      "    \"Sword\"\n"
      "  ],\n"
      "  \"career_exits\": [\n"
      "    {\n"
      "      \"career\": \"Mercenary\",\n"
      "      \"file_code\": \"War\"\n"
      "    }\n"
      "  ]\n"
      "}");
}

TEST(AppendCharacterJson, WritesWhatTheJsonLibraryWrites) {
  const struct {
    const char* what;
    void (*change)(Character&);
  } cases[] = {
      {"plain", [](Character&) {}},
      {"quotes and backslashes", [](Character& c) { c.Name = "\"Karl\" \\ the \\\"Bold\""; }},
      {"control characters",
       [](Character& c) { c.Name = std::string("a\x01\b\t\n\f\r\x1f\x7f z", 11); }},
      {"a zero byte", [](Character& c) { c.Skills.Set(1, std::string("Dodge\0Blow", 10)); }},
      {"UTF-8", [](Character& c) { c.Name = "Zo\xc3\xab"; }},
      {"bytes that are not UTF-8",
       [](Character& c) {
         c.Trappings.Set(1,
                         "Sw\xff"
                         "ord\xc3");
       }},
      {"empty lists",
       [](Character& c) { c.SkillCount = c.TrappingCount = c.ExitCount = c.CareerCount = 0; }},
      {"no exits", [](Character& c) { c.CareerExits.Set(1, "nil"); }},
      {"short exits",
       [](Character& c) {
         testing::SetList(c.CareerExits, c.ExitCount, {"Mercenary  War", "ab", ""});
       }},
      {"negative and wide numbers",
       [](Character& c) {
         c.ExperienceUsed = -2147483647 - 1;
         c.GoldCrowns = 2147483647;
         c.Advances.WS = -5;
       }},
      {"a long career path",
       [](Character& c) {
         for (int i = 2; i <= 21; ++i) c.CareerPath.Set(i, "Career " + std::to_string(i));
         c.CareerCount = 21;
       }},
  };
  for (const auto& c : cases) {
    Character character = Sample();
    c.change(character);
    std::string out = "kept";
    AppendCharacterJson(character, out);
    EXPECT_EQ(out, "kept" + CharacterJson(character)) << c.what;
  }
}

// Texts that are not UTF-8 are written with U+FFFD in place of each bad
// sequence; UTF-8 and control characters as JSON escapes them.
TEST(CharacterJson, ReplacesWhatIsNotUtf8) {
  Character character = Sample();
  character.Name = "Zo\xc3\xab";
  character.Trappings.Set(1,
                          "Sw\xff"
                          "ord\xc3");
  character.Skills.Set(1, std::string("a\x01\t\"\\", 5));
  const std::string json = CharacterJson(character, -1);
  EXPECT_NE(json.find("\"name\":\"Zo\xc3\xab\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"trappings\":[\"Sw\xef\xbf\xbdord\xef\xbf\xbd\"]"), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"skills\":[\"a\\u0001\\t\\\"\\\\\"]"), std::string::npos) << json;
}

TEST(AppendCharacterJson, WritesWhatTheJsonLibraryWritesForMadeCharacters) {
  int i = 0;
  for (const Character& character : MadeCharacters(300)) {
    std::string out;
    AppendCharacterJson(character, out);
    ASSERT_EQ(out, CharacterJson(character)) << i++;
  }
}

// The reader takes back what the writer wrote: every field the JSON holds.
TEST(CharacterFromJson, ReadsBackWhatWasWritten) {
  int i = 0;
  for (const Character& made : MadeCharacters(300)) {
    const std::string json = CharacterJson(made);
    const Character read = CharacterFromJson(json);
    EXPECT_EQ(CharacterJson(read), json) << i;
    if (HasTrueAdvancements(made)) {
      // The entries in use, whole; a list may hold more beyond its count.
      ASSERT_EQ(read.ExitCount, made.ExitCount) << i;
      for (int exit = 1; exit <= made.ExitCount; ++exit)
        EXPECT_EQ(read.CareerExits[exit], made.CareerExits[exit]) << i;
    }
    ++i;
  }
  const Character sample = Sample();
  const Character read = CharacterFromJson(CharacterJson(sample));
  EXPECT_EQ(read.Name, sample.Name);
  EXPECT_EQ(read.CareerPath, sample.CareerPath);
  EXPECT_EQ(read.CareerCount, sample.CareerCount);
  EXPECT_EQ(read.CurrentProfile, sample.CurrentProfile);
  EXPECT_EQ(read.Skills, sample.Skills);
  EXPECT_EQ(read.CareerExits, sample.CareerExits);
}

TEST(CharacterFromJson, RefusesWhatIsNoCharacter) {
  const std::string whole = CharacterJson(Sample());
  for (const std::string& text :
       {std::string(""), std::string("[]"), std::string("{\"name\": \"Karl\"}"),
        whole.substr(0, whole.size() / 2)}) {
    EXPECT_THROW(CharacterFromJson(text), Error) << text;
  }
}

}  // namespace
}  // namespace chargen
