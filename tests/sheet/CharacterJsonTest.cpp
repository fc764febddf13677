/*
 * Fixes the JSON form of a character and holds AppendCharacterJson to the text of CharacterJson,
 * byte for byte. Literal texts settle what CharacterJson itself must write, both indented and on
 * one line. With that as the measure, the appending writer is compared on a sample altered in one
 * respect at a time, then on characters that creation and advancement make from the frozen data.
 */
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
  // The fixed seed makes the same characters on each run, as long as the data and the order of
  // rolls stay the same.
  SeededDice dice(11);
  const CommandFiles files(CHARGEN_FROZEN_DATA_DIR);
  ProgramValues program;
  std::vector<Character> made;
  for (int i = 0; i < count; ++i) {
    Character character;
    ResetCharacter(character, program);
    RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
    // RunAdvancement throws for a career without exits, which would end the test that asked for
    // the characters.
    if (HasTrueAdvancements(character)) {
      RunAdvancement(character, AdvancementChoices{AdvanceMode::kTrueAdvancement},
                     GenerationOptions{}, files, dice);
    }
    // Advances are worked out from the final profiles, after any advancement, since a character
    // file must hold current less initial.
    character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
    made.push_back(character);
  }
  return made;
}

TEST(CharacterJson, LaysTheCharacterOutMemberByMember) {
  // Blanks and line breaks count in a raw string, so this also fixes the indentation of two, the
  // order of members and the lack of a line break at the end.
  EXPECT_EQ(CharacterJson(Sample()), R"({
  "format": "chargen-character",
  "version": 1,
  "name": "Karl",
  "gender": "Male",
  "race": "Human",
  "career_class": "Warrior",
  "class_eligibility": [
    "Warrior",
    "Rogue",
    "Academic"
  ],
  "current_career": "Soldier",
  "career_file_code": "",
  "career_path": [
    "Soldier"
  ],
  "age": 20,
  "fate_points": 2,
  "magick_points": 0,
  "initial_magick_points": 0,
  "magick_level": 0,
  "experience_used": 0,
  "gold_crowns": 12,
  "silver_shillings": 0,
  "initial_profile": {
    "M": 4,
    "WS": 31,
    "BS": 25,
    "S": 3,
    "T": 3,
    "W": 6,
    "I": 30,
    "A": 1,
    "Dex": 29,
    "Ld": 30,
    "Int": 30,
    "Cl": 30,
    "WP": 30,
    "Fel": 30
  },
  "advances": {
    "M": 0,
    "WS": 0,
    "BS": 0,
    "S": 0,
    "T": 0,
    "W": 0,
    "I": 0,
    "A": 0,
    "Dex": 0,
    "Ld": 0,
    "Int": 0,
    "Cl": 0,
    "WP": 0,
    "Fel": 0
  },
  "current_profile": {
    "M": 4,
    "WS": 31,
    "BS": 25,
    "S": 3,
    "T": 3,
    "W": 6,
    "I": 30,
    "A": 1,
    "Dex": 29,
    "Ld": 30,
    "Int": 30,
    "Cl": 30,
    "WP": 30,
    "Fel": 30
  },
  "skill_allowance": 0,
  "skills": [
    "Dodging"
  ],
  "class_trappings": [],
  "trappings": [
    "Sword"
  ],
  "career_exits": [
    {
      "career": "Mercenary",
      "file_code": "War"
    }
  ]
})");
}

TEST(AppendCharacterJson, WritesWhatTheJsonLibraryWrites) {
  // Each change is a lambda without captures, which converts to the plain function pointer held
  // here. Texts with a zero byte are built with their length, as in "Dodge\0Blow" with 5 + 1 + 4 =
  // 10 bytes, because a bare literal would end at the zero.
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
         // FF occurs nowhere in UTF-8, and the final C3 opens a two-byte sequence that never
         // comes, so the text is wrong both inside and at its end.
         c.Trappings.Set(1,
                         "Sw\xff"
                         "ord\xc3");
       }},
      {"empty lists",
       [](Character& c) { c.SkillCount = c.TrappingCount = c.ExitCount = c.CareerCount = 0; }},
      {"no exits", [](Character& c) { c.CareerExits.Set(1, "nil"); }},
      {"short exits",
       [](Character& c) {
         // The last two exits are too short to hold a file code of three bytes, so neither can be
         // split like the first.
         testing::SetList(c.CareerExits, c.ExitCount, {"Mercenary  War", "ab", ""});
       }},
      {"negative and wide numbers",
       [](Character& c) {
         // The smallest int is written as a difference because 2147483648 does not fit an int, and
         // its negation would have a wider type.
         c.ExperienceUsed = -2147483647 - 1;
         c.GoldCrowns = 2147483647;
         c.Advances.WS = -5;
       }},
      {"a long career path",
       [](Character& c) {
         for (int i = 2; i <= 21; ++i) c.CareerPath.Set(i, "Career " + std::to_string(i));
         // Soldier in place 1 and the twenty careers added in places 2 to 21 make 21.
         c.CareerCount = 21;
       }},
  };
  for (const auto& c : cases) {
    Character character = Sample();
    c.change(character);
    // Text already in the string must survive, which shows that the writer appends and does not
    // overwrite.
    std::string out = "kept";
    AppendCharacterJson(character, out);
    EXPECT_EQ(out, "kept" + CharacterJson(character)) << c.what;
  }
}

// A text that is not printable UTF-8 is written as its bytes read as
// Latin-1; printable UTF-8 stays a plain string. An exit too short for a
// file code, as "nil" is, shows as on the sheet.
TEST(CharacterJson, WritesWhatIsNoPrintableUtf8AsLatin1) {
  Character character = Sample();
  character.Name = "Zo\xc3\xab";
  character.Trappings.Set(1,
                          "Sw\xff"
                          "ord\xc3");
  character.Skills.Set(1, std::string("a\x01\t\"\\", 5));
  // Three kinds of exit: one too short to split, one with a Latin-1 letter in the career alone,
  // and one with a comma and a blank where two blanks are usual.
  testing::SetList(character.CareerExits, character.ExitCount,
                   {"nil", "Pikem\xe4n  War", "Scout, Ran"});
  // An indent of -1 puts the whole text on one line without blanks, which keeps the passages
  // searched for short.
  const std::string json = CharacterJson(character, -1);
  EXPECT_NE(json.find("\"name\":\"Zo\xc3\xab\""), std::string::npos) << json;
  // Read as Latin-1, FF is U+00FF, written in UTF-8 as C3 BF, and C3 is U+00C3, written as C3 83.
  EXPECT_NE(json.find("\"trappings\":[{\"latin1\":\"Sw\xc3\xbford\xc3\x83\"}]"), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"skills\":[{\"latin1\":\"a\\u0001\\t\\\"\\\\\"}]"), std::string::npos)
      << json;
  // The separator is written for Scout, where it is not two blanks, and left out for the pikeman,
  // so a reader can rebuild either string exactly.
  EXPECT_NE(json.find("\"career_exits\":[{\"career\":\"nil\",\"file_code\":\"\"},"
                      "{\"career\":{\"latin1\":\"Pikem\xc3\xa4n\"},\"file_code\":\"War\"},"
                      "{\"career\":\"Scout\",\"file_code\":\"Ran\",\"separator\":\", \"}]"),
            std::string::npos)
      << json;
}

TEST(AppendCharacterJson, WritesWhatTheJsonLibraryWritesForMadeCharacters) {
  int i = 0;
  for (const Character& character : MadeCharacters(300)) {
    std::string out;
    AppendCharacterJson(character, out);
    ASSERT_EQ(out, CharacterJson(character)) << i++;
  }
}

}  // namespace
}  // namespace chargen
