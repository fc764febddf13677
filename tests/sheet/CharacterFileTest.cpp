/*
 * Tests reading characters back from JSON, with CharacterJson supplying the valid text. Most cases
 * alter one passage of that text through With and compare the refusal or the character read. The
 * passages follow the writer's exact spacing and line breaks, so a change to its layout must be
 * carried over here. The later tests use real files, to check reading in pieces, arrays, paths
 * that are no plain file and the bound on a character's size.
 */
#include "sheet/CharacterFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "model/Error.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"
#include "support/TextEdits.h"

namespace chargen {
namespace {

// Karl with a class kit and an exit, as the shipped data would leave him.
Character Karl() {
  // Several refusal cases edit values set here, such as the exit, the knife and the allowance of
  // 3, so changing one means changing the passages that quote it.
  Character c = testing::SampleCharacter("Soldier");
  // An exit is one string of career, two blanks and a three-byte file code. In JSON it becomes the
  // members career and file_code, here "Mercenary" and "War".
  testing::SetList(c.CareerExits, c.ExitCount, {"Mercenary  War"});
  c.ClassTrappings.Set(1, "Knife");
  c.SkillAllowance = 3;
  return c;
}

using testing::With;

// What reading text as the file c.json says is wrong.
std::string Refusal(const std::string& text) {
  // The text of what() puts the file and, where known, the line before the message, so the cases
  // check the place as well.
  try {
    ReadCharacterText(text, "c.json");
  } catch (const Error& error) {
    return error.what();
  }
  // No expected message starts like this, so a text that is wrongly accepted fails its case
  // instead of passing unnoticed.
  return "(read)";
}

TEST(CharacterFile, RefusesWhatIsNoCharacterSayingWhereAndWhat) {
  const std::string karl = CharacterJson(Karl());
  // The line break and two blanks tie this to the age member of the outermost object, after which
  // one case inserts an unknown key.
  const std::string line = "\n  \"age\": 20,";
  const struct {
    std::string what, text, message;
  } cases[] = {
      {"an empty file", "", "c.json: Holds no character: the file is empty"},
      {"no JSON", "Karl, Male Human", "c.json:1: Not a character file, which holds a JSON object"},
      {"a bare number", "\n42", "c.json:2: Not a character file"},
      {"JSON cut short", karl.substr(0, 200), "c.json:1: Ends before the character that starts"},
      {"bad JSON", With(karl, "20,", "2O,"), "c.json:18: not JSON (column 11): syntax error"},
      {"a number beyond any type", With(karl, "\"age\": 20", "\"age\": 2e99999"),
       "c.json:1: not JSON: number overflow parsing '2e99999'"},
      {"an array of no objects", "[1]", "c.json:1: [0]: is not a character's object"},
      {"something after", karl + "\n{}",
       "c.json:" + std::to_string(2 + std::count(karl.begin(), karl.end(), '\n')) +
           ": Something follows the last character"},
      {"nesting", "{\"name\": " + std::string(100, '['),
       "c.json:1: Nested deeper than any character's"},
      {"no format", "{}", "c.json: format: is missing: this is no chargen character"},
      {"another format", With(karl, "chargen-character", "party"),
       "c.json: format: is \"party\", not \"chargen-character\""},
      {"a newer version", With(karl, "\"version\": 1", "\"version\": 2"),
       "c.json: version: 2 is newer than this chargen, which reads version 1"},
      {"a version of text", With(karl, "\"version\": 1", "\"version\": \"1\""),
       "c.json: version: is a text, not a version"},
      {"a key missing", With(karl, "\n  \"skill_allowance\": 3,", ""),
       "c.json: skill_allowance: is missing"},
      {"an unknown key", With(karl, line, line + "\n  \"notes\": \"brave\","),
       "c.json: notes: is no member of a character of version 1"},
      {"a text for a number", With(karl, "\"age\": 20", "\"age\": \"20\""),
       "c.json: age: is a text, not a whole number from 0 to 2147483647"},
      {"a fraction", With(karl, "\"age\": 20", "\"age\": 20.5"),
       "c.json: age: is a number with a fraction"},
      {"a negative count of money", With(karl, "\"gold_crowns\": 12", "\"gold_crowns\": -1"),
       "c.json: gold_crowns: -1 is out of range: a whole number from 0 to 2147483647"},
      {"a characteristic too large", With(karl, "\"WS\": 31", "\"WS\": 3000000000"),
       "c.json: initial_profile.WS: 3000000000 is out of range"},
      {"a characteristic missing",
       With(karl, "\"Fel\": 30\n  },\n  \"advances\"", "\"X\": 1\n  },\n  \"advances\""),
       "c.json: initial_profile.Fel: is missing"},
      {"a control character", With(karl, "\"Karl\"", "\"Ka\\u0007rl\""),
       "c.json: name: holds the control character U+0007"},
      {"a NUL", With(karl, "\"Dodging\"", "\"Dodg\\u0000ing\""),
       "c.json: skills[0]: holds the control character U+0000"},
      {"a C1 control", With(karl, "\"Sword\"", "\"Sw\xc2\x85ord\""),
       "c.json: trappings[0]: holds the control character U+0085"},
      {"no Latin-1", With(karl, "\"Karl\"", "{\"latin1\": \"\\u0100\"}"),
       "c.json: name.latin1: holds \"\xc4\x80\", which is no Latin-1 character"},
      {"an object for a text", With(karl, "\"Karl\"", "{\"text\": \"Karl\"}"),
       "c.json: name: is an object, which a text is only as {\"latin1\": \"...\"}"},
      {"a number in a list", With(karl, "\"Dodging\"", "7"),
       "c.json: skills[0]: is a whole number, not a text"},
      {"a short file code", With(karl, "\"War\"", "\"Wa\""),
       "c.json: career_exits[0].file_code: \"Wa\" is not three bytes long"},
      {"an exit without its career", With(karl, "\"career\": \"Mercenary\",", ""),
       "c.json: career_exits[0].career: is missing"},
      {"an empty class kit entry", With(karl, "\"Knife\"", "\"\""),
       "c.json: class_trappings[0]: is empty, which would end the class trappings there"},
      {"no career", With(karl, "[\n    \"Soldier\"\n  ]", "[]"), "c.json: career_path: is empty"},
      {"a race that is none", With(karl, "\"Human\"", "\"Troll\""),
       "c.json: race: \"Troll\" is no race"},
      {"a gnome ranger",
       With(With(karl, "\"Human\"", "\"Gnome\""), "\"career_class\": \"Warrior\"",
            "\"career_class\": \"Ranger\""),
       "c.json: career_class: a Gnome is never a Ranger"},
      {"a current career that is not the last",
       With(karl, "\"current_career\": \"Soldier\"", "\"current_career\": \"Knight\""),
       "c.json: current_career: \"Knight\" is not the last career of career_path, \"Soldier\""},
      {"advances that do not follow", With(karl, "\"WS\": 0", "\"WS\": 5"),
       "c.json: advances: is not current_profile less initial_profile"},
      {"an eligibility the profile denies", With(karl, "\"Warrior\",\n    \"Rogue\"", "\"Rogue\""),
       "c.json: class_eligibility: does not agree with the initial profile, which qualifies a "
       "Human for Warrior, Rogue, Academic"},
      {"a class twice", With(karl, "\"Warrior\",\n    \"Rogue\"", "\"Rogue\",\n    \"Rogue\""),
       "c.json: class_eligibility[1]: \"Rogue\" is listed twice"},
      {"the second of an array",
       "[\n" + karl + ",\n" + With(karl, "\"age\": 20", "\"age\": null") + "\n]",
       "c.json: [1].age: is null, not a whole number"},
  };
  for (const auto& c : cases) {
    const std::string refusal = Refusal(c.text);
    // Just the start is compared, as far as the case spells it out, so a message may go on after
    // it. A refusal shorter than expected is no problem for substr and simply compares unequal.
    EXPECT_EQ(refusal.substr(0, c.message.size()), c.message) << c.what << ": " << refusal;
  }
}

// Texts a person may write otherwise than the writer does read as the JSON
// library reads them, whichever reader takes them.
TEST(CharacterFile, ReadsEveryFormOfJsonAsTheLibraryDoes) {
  const std::string karl = CharacterJson(Karl());
  std::string one_line = karl;
  // Taking out the line breaks alone leaves the indentation, so this text also has runs of blanks
  // between its members.
  one_line.erase(std::remove(one_line.begin(), one_line.end(), '\n'), one_line.end());
  // These forms are legal JSON that the writer does not produce. The expected character comes from
  // the library's reading of the same text, so no case needs its result written out.
  const struct {
    std::string what, text;
  } cases[] = {
      {"as written", karl},
      {"on one line", one_line},
      {"with tabs and CR LF", With(With(karl, "\n  \"name\"", "\r\n\t\"name\""), ",\n", " ,\r\n")},
      {"escapes", With(karl, "\"Karl\"", "\"K\\u00e4rl \\\"the\\/Bold\\\"\"")},
      {"a Latin-1 form of plain text", With(karl, "\"Karl\"", "{\"latin1\": \"Karl\"}")},
      {"members in another order", With(With(karl, "  \"name\": \"Karl\",\n", ""), "\"gender\"",
                                        "\"name\": \"Karl\",\n  \"gender\"")},
      {"a member twice: the last stands",
       With(karl, "\"name\": \"Karl\"", "\"name\": \"K\", \"name\": \"Karl\"")},
      {"minus zero", With(karl, "\"magick_level\": 0", "\"magick_level\": -0")},
      {"a separator of two blanks given",
       With(karl, "\"file_code\": \"War\"", "\"file_code\": \"War\", \"separator\": \"  \"")},
  };
  for (const auto& c : cases) {
    std::vector<Character> read;
    ASSERT_NO_THROW(read = ReadCharacterText(c.text, "c.json")) << c.what;
    // Using at() makes an empty result throw and fail the test, where an index would read past the
    // end.
    EXPECT_TRUE(read.at(0) == character_json::ReadCharacterThroughLibrary(c.text, "c.json", "", 1))
        << c.what;
  }
  EXPECT_EQ(ReadCharacterText(cases[3].text, "c.json")[0].Name, "K\xc3\xa4rl \"the/Bold\"");
}

// What earlier versions of `generate --format json` wrote lacks what an
// advancement needs; the message names all of it.
TEST(CharacterFile, NamesWhatAFileOfAnEarlierVersionLacks) {
  // The keys here are those of the older layout, with seven of today's absent. The profiles are
  // empty too, yet the refusal names the missing outer members and not the characteristics.
  const std::string old =
      "{\"name\": \"Karl\", \"gender\": \"Male\", \"race\": \"Human\", \"career_class\": "
      "\"Warrior\", \"current_career\": \"Soldier\", \"career_path\": [\"Soldier\"], \"age\": 20, "
      "\"fate_points\": 2, \"magick_points\": 0, \"magick_level\": 0, \"experience_used\": 0, "
      "\"gold_crowns\": 12, \"silver_shillings\": 0, \"initial_profile\": {}, \"advances\": {}, "
      "\"current_profile\": {}, \"skills\": [], \"trappings\": [], \"career_exits\": []}";
  // A missing format alone does not lead to this message: "{}" lacks it too and is refused as no
  // chargen character.
  EXPECT_EQ(Refusal(old),
            "c.json: was written by an earlier chargen, whose JSON lacks what an advancement "
            "needs: format, version, class_eligibility, career_file_code, initial_magick_points, "
            "skill_allowance, class_trappings");
}

TEST(CharacterFile, ReadsAnArrayAcrossItsReadsAndKeepsTheBytesOfEveryText) {
  testing::ScratchFolder folder;
  std::vector<Character> party;
  for (int i = 0; i < 300; ++i) {  // some 700 KB, read in many pieces
    Character c = Karl();
    c.Name = "Karl " + std::to_string(i);
    // A lone E4 byte is not valid UTF-8, so these names are written in the latin1 form and must
    // come back as the same single byte. It falls to i = 0, 7, 14 and so on, which mixes both
    // forms in one file.
    if (i % 7 == 0) c.Name += "\xe4";  // a Latin-1 letter
    for (int s = 2; s <= 40; ++s) c.Skills.Set(s, "Skill " + std::to_string(s));
    // Forty skills stand beside an allowance of 3, and the character must still be read: the
    // reader does not hold the one to the other.
    c.SkillCount = 40;
    party.push_back(c);
  }
  std::string text = "\xEF\xBB\xBF[";  // as an editor that marks UTF-8 writes it
  // The three bytes of the mark and the bracket make 4, so a size above 4 means that a character
  // has been written and a comma is due.
  for (const Character& c : party) text += (text.size() > 4 ? ",\n" : "\n") + CharacterJson(c);
  text += "\n]\n";
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // the reader opens it. Binary mode keeps its bytes unchanged.
  std::ofstream(folder / "party.json", std::ios::binary) << text;

  CharacterFileReader reader(folder / "party.json");
  EXPECT_TRUE(reader.HoldsArray());
  Character read;
  std::size_t count = 0;
  // The same object is filled on each turn, so anything left over from the character before would
  // show in the comparison.
  while (reader.Next(read)) {
    // Stops the test before party is indexed past its end, should the reader yield too many.
    ASSERT_LT(count, party.size());
    EXPECT_TRUE(read == party[count]) << count;
    ++count;
  }
  EXPECT_EQ(count, party.size());
  // An array without characters is valid and gives none, whereas an empty file is refused.
  EXPECT_TRUE(ReadCharacterText("[ ]", "empty.json").empty());
}

TEST(CharacterFile, RefusesWhatIsNoPlainFileWithoutWaiting) {
  testing::ScratchFolder folder;
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here. A reader that opened it that way would hang the test rather than fail it.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The device /dev/zero never ends, so a reader that took it for a file would go on reading until
  // some bound stopped it.
  const struct {
    std::filesystem::path path;
    std::string message;
  } cases[] = {
      {folder / "pipe", "Not a plain file"},
      {folder.Path(), "A folder, not a character file"},
      {"/dev/zero", "Not a plain file"},
      {folder / "none.json", "File not found"},
  };
  for (const auto& c : cases) {
    try {
      // The constructor itself must throw, as no character is asked for.
      CharacterFileReader reader(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const Error& error) {
      EXPECT_EQ(error.File(), c.path.string());
      EXPECT_EQ(error.Message().substr(0, c.message.size()), c.message) << error.what();
    }
  }
}

TEST(CharacterFile, RefusesACharacterOverSixteenMegabytes) {
  const std::string karl = CharacterJson(Karl());
  // The name alone takes up the whole bound, so the members around it push the character over.
  const std::string huge =
      With(karl, "\"Karl\"", "\"" + std::string(kMostCharacterBytes, 'K') + "\"");
  EXPECT_EQ(Refusal(huge), "c.json:1: A character larger than 16 MB, which no character needs");
  // Short of the bound, a long text is read.
  const std::string long_name(1 << 20, 'K');
  EXPECT_EQ(ReadCharacterText(With(karl, "\"Karl\"", "\"" + long_name + "\""), "c.json")[0].Name,
            long_name);
}

}  // namespace
}  // namespace chargen
