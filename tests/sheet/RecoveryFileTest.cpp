/*
 * Checks that a party of characters, each with a file name and a saved flag, comes back unchanged
 * from its JSON, and that damaged or foreign input is refused with a message naming the place.
 * Many inputs are made by swapping one piece of RecoveryJson's text, so they depend on the
 * writer's spacing and member order. Texts go to ReadRecoveryText, and to the quick and library
 * readers directly where those two must agree; files go through WriteRecoveryFile and
 * ReadRecoveryFile in a scratch folder. The failing write runs in a child process, under a
 * file-size limit.
 */
#include "sheet/RecoveryFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "model/Error.h"
#include "sheet/CharacterJson.h"
#include "sheet/RecoveryFileMembers.h"
#include "support/Child.h"
#include "support/SampleCharacter.h"
#include "support/ScratchFolder.h"
#include "support/TextEdits.h"

namespace chargen {
namespace {

// Karl with a class kit and an exit, as the shipped data would leave him.
Character Karl(const std::string& name = "Karl") {
  Character c = testing::SampleCharacter("Soldier");
  c.Name = name;
  // The last three letters are the exit's file code: the JSON gives them as file_code "War", which
  // a refusal case below shortens to "Wa".
  testing::SetList(c.CareerExits, c.ExitCount, {"Mercenary  War"});
  c.ClassTrappings.Set(1, "Knife");
  c.SkillAllowance = 3;
  return c;
}

// A party whose texts take every form: plain, Latin-1, quotes and
// backslashes, controls; saved and not; with a file and without.
std::vector<RecoveredCharacter> OddParty() {
  Character latin1 = Karl("Bj\xf6rn");
  latin1.Skills.Set(1, "Dodge \x85 Blow");
  Character quoted = Karl("Karl \"the\" \\Bold\\");
  testing::SetCareers(quoted, {"Soldier", "Mercenary"});
  quoted.NewCareer = "Mercenary";  // as entering it left it
  // Later tests change entries by index, counted from 0: 1 for its Latin-1 file name, 2 for its
  // false saved flag and 3 for its control characters, so the order matters.
  return {
      {Karl(), "", false},
      {latin1, "/home/bj\xf6rn/party.json", true},
      {quoted, "C:\\party \"one\".json", false},
      {Karl("\xc3\x86thel"), "tab\there\x01\xc2\x85.json", true},
  };
}

using testing::With;

// What reading text as the file r.json says is wrong.
std::string Refusal(const std::string& text) {
  // Success gives "(read)", which cannot be taken for a refusal, since the tests expect those to
  // begin with r.json.
  try {
    ReadRecoveryText(text, "r.json");
  } catch (const Error& error) {
    return error.what();
  }
  return "(read)";
}

TEST(RecoveryFile, GivesThePartyBackByteForByte) {
  testing::ScratchFolder folder;
  for (const std::vector<RecoveredCharacter>& party :
       {OddParty(), std::vector<RecoveredCharacter>{}}) {
    const std::string text = RecoveryJson(party);
    EXPECT_TRUE(ReadRecoveryText(text, "r.json") == party) << text;
    // The second round writes the empty party over the file of the first, so bytes left from the
    // longer text would spoil the read.
    WriteRecoveryFile(folder / "recovery.json", party);
    EXPECT_TRUE(ReadRecoveryFile(folder / "recovery.json") == party);

    // Laid out as the JSON library lays it out, each character's object as
    // the character file's.
    const auto json = nlohmann::ordered_json::parse(text);
    // ordered_json keeps the members as they stand in the text, where the plain json type would
    // sort them, so this checks their order too. dump ends without a newline, hence the one added.
    EXPECT_EQ(text, json.dump(2) + "\n");
    ASSERT_EQ(json["characters"].size(), party.size());
    for (std::size_t i = 0; i < party.size(); ++i)
      EXPECT_EQ(json["characters"][i]["character"].dump(2), CharacterJson(party[i].character));
  }
  EXPECT_EQ(RecoveryJson({}),
            "{\n  \"format\": \"chargen-recovery\",\n  \"version\": 1,\n  \"characters\": []\n}\n");
  // The single byte F6 is written as the character U+00F6, in UTF-8 the bytes C3 B6, and the
  // latin1 object marks it as one to be turned back into a single byte.
  EXPECT_NE(
      RecoveryJson(OddParty())
          .find("\"file\": {\n        \"latin1\": \"/home/bj\xc3\xb6rn/party.json\"\n      }"),
      std::string::npos);
  // Every field counts: the party differs when any one does.
  std::vector<RecoveredCharacter> changed = OddParty();
  changed[2].saved = true;
  EXPECT_FALSE(ReadRecoveryText(RecoveryJson(changed), "r.json") == OddParty());
  changed = OddParty();
  changed[1].file = "/home/bjorn/party.json";
  EXPECT_FALSE(ReadRecoveryText(RecoveryJson(changed), "r.json") == OddParty());
}

// Written otherwise than the writer writes it, the file reads all the same,
// whichever reader takes it: what the quick reader takes, the library's reader
// takes alike.
TEST(RecoveryFile, ReadsEveryLayoutOfJsonAsTheLibraryDoes) {
  std::vector<RecoveredCharacter> plain = OddParty();
  plain[3].file = "tab\there\xc2\x85.json";  // no control that needs a \u escape
  for (const std::vector<RecoveredCharacter>& party : {OddParty(), plain}) {
    const std::string text = RecoveryJson(party);
    // Sorting puts characters ahead of format and version, so a reader cannot count on having seen
    // the version when the party comes.
    const auto json = nlohmann::json::parse(text);  // its members sorted
    // In turn: the text as written, all on one line, indented by tabs, behind a UTF-8 byte order
    // mark, with an empty file name in the latin1 form, and with a line break and a tab around a
    // colon.
    for (const std::string& other : {text, json.dump(-1), json.dump(4, '\t'), "\xEF\xBB\xBF" + text,
                                     With(text, "\"file\": \"\"", "\"file\": {\"latin1\": \"\"}"),
                                     With(text, "\"saved\": false", "\"saved\"\r\n:\tfalse")}) {
      EXPECT_TRUE(ReadRecoveryText(other, "r.json") == party) << other;
      EXPECT_TRUE(recovery_file::ReadRecoveryThroughLibrary(other, "r.json") == party) << other;
      std::vector<RecoveredCharacter> quick;
      // False means only that the quick reader did not take the text, which is no failure here; a
      // different party after true would be.
      if (recovery_file::ReadRecoveryQuickly(other, quick)) {
        EXPECT_TRUE(quick == party) << other;
      }
    }
  }
  // What the writer writes is read at once, unless a file name needs a \u escape.
  std::vector<RecoveredCharacter> quick;
  EXPECT_TRUE(recovery_file::ReadRecoveryQuickly(RecoveryJson(plain), quick));
  EXPECT_TRUE(quick == plain);
  // quick still holds the four characters of the call before, so finding it empty afterwards shows
  // that a call replaces the old contents.
  EXPECT_TRUE(recovery_file::ReadRecoveryQuickly(RecoveryJson({}), quick));
  EXPECT_TRUE(quick.empty());
  EXPECT_FALSE(recovery_file::ReadRecoveryQuickly(RecoveryJson(OddParty()), quick));
}

TEST(RecoveryFile, RefusesWhatIsNoRecoveryFileSayingWhereAndWhat) {
  // Only the first entry has a file name and is saved, and Otto is only in the third, so edits of
  // those texts hit a known index. The first empty file name is Anna's, which is why the 7 put in
  // before her entry is reported as characters[1].
  const std::vector<RecoveredCharacter> party = {
      {Karl(), "a.json", true}, {Karl("Anna"), "", false}, {Karl("Otto"), "", false}};
  const std::string text = RecoveryJson(party);
  const std::string first = "\"file\": \"a.json\"";
  const std::string third = "\"name\": \"Otto\"";
  const struct {
    std::string what, text, message;
  } cases[] = {
      {"an empty file", "", "r.json: Holds no party: the file is empty"},
      {"blanks alone", " \n\t", "r.json: Holds no party: the file is empty"},
      {"no JSON", "Karl", "r.json:1: not JSON (column 1): syntax error"},
      {"bad JSON", With(text, "\"saved\": true", "\"saved\": tru"),
       "r.json:7: not JSON (column 19): syntax error"},
      {"a number beyond any type", With(text, "\"version\": 1", "\"version\": 1e99999"),
       "r.json:1: not JSON: number overflow"},
      {"nesting", "{\"format\":\n" + std::string(100, '['),
       "r.json:2: Nested deeper than any recovery file's values are"},
      {"an array", "[]",
       "r.json: Not a recovery file, which holds a JSON object: this holds an array"},
      {"no format", "{}", "r.json: format: is missing: this is no chargen recovery file"},
      {"a character file", CharacterJson(Karl()),
       "r.json: format: is \"chargen-character\", not \"chargen-recovery\""},
      {"a newer version", With(text, "\"version\": 1", "\"version\": 2"),
       "r.json: version: 2 is newer than this chargen, which reads version 1: open the file with a "
       "newer chargen"},
      {"a version of text", With(text, "\"version\": 1", "\"version\": \"1\""),
       "r.json: version: is a text, not a version"},
      {"version 0", With(text, "\"version\": 1", "\"version\": 0"),
       "r.json: version: 0 was never written"},
      {"no version", With(text, "\"version\": 1,", ""), "r.json: version: is missing"},
      {"an unknown member", With(text, "\"version\": 1,", "\"version\": 1, \"party\": [],"),
       "r.json: party: is no member of a recovery file of version 1"},
      {"no characters", "{\"format\": \"chargen-recovery\", \"version\": 1}",
       "r.json: characters: is missing"},
      {"characters not an array",
       "{\"format\": \"chargen-recovery\", \"version\": 1, \"characters\": {}}",
       "r.json: characters: is an object, not an array"},
      {"an entry of no object", With(text, "\n    {\n      \"file\": \"\"", "7, {\"file\": \"\""),
       "r.json: characters[1]: is a whole number, not a character's entry: an object of file, "
       "saved and character"},
      {"an unknown member of an entry", With(text, first, first + ", \"notes\": 1"),
       "r.json: characters[0].notes: is no member of a character's entry"},
      {"no file", With(text, first + ",", ""), "r.json: characters[0].file: is missing"},
      {"a file of a number", With(text, first, "\"file\": 7"),
       "r.json: characters[0].file: is a whole number, not a text"},
      {"a control in a file's string", With(text, first, "\"file\": \"a\\u0007.json\""),
       "r.json: characters[0].file: holds the control character U+0007, which only a text in the "
       "form {\"latin1\": ...} may hold"},
      {"a file's Latin-1 form beyond Latin-1",
       With(text, first, "\"file\": {\"latin1\": \"\\u0100\"}"),
       "r.json: characters[0].file.latin1: holds \"\xc4\x80\", which is no Latin-1 character "
       "(U+0000 to U+00FF)"},
      {"a file of another object", With(text, first, "\"file\": {\"name\": \"a.json\"}"),
       "r.json: characters[0].file: is an object, which a text is only as {\"latin1\": \"...\"}"},
      {"saved of text", With(text, "\"saved\": true", "\"saved\": \"yes\""),
       "r.json: characters[0].saved: is a text, not true or false"},
      {"saved of null", With(text, "\"saved\": true", "\"saved\": null"),
       "r.json: characters[0].saved: is null, not true or false"},
      {"no saved", With(text, "\"saved\": true,", ""), "r.json: characters[0].saved: is missing"},
      {"a character of null",
       "{\"format\": \"chargen-recovery\", \"version\": 1, \"characters\": "
       "[{\"file\": \"\", \"saved\": true, \"character\": null}]}",
       "r.json: characters[0].character: is null, not a character's object"},
      {"an entry without its character",
       "{\"format\": \"chargen-recovery\", \"version\": 1, \"characters\": "
       "[{\"file\": \"\", \"saved\": true}]}",
       "r.json: characters[0].character: is missing"},
      {"a name of a number", With(text, third, "\"name\": 5"),
       "r.json: characters[2].character.name: is a whole number, not a text"},
      {"a race that is none", With(text, "\"Human\"", "\"Troll\""),
       "r.json: characters[0].character.race: \"Troll\" is no race"},
      {"an exit's file code", With(text, "\"file_code\": \"War\"", "\"file_code\": \"Wa\""),
       "r.json: characters[0].character.career_exits[0].file_code: \"Wa\" is not three bytes "
       "long"},
      {"a character of a newer version",
       With(text, "\"format\": \"chargen-character\",\n        \"version\": 1",
            "\"format\": \"chargen-character\",\n        \"version\": 3"),
       "r.json: characters[0].character.version: 3 is newer than this chargen, which reads version "
       "1"},
  };
  for (const auto& c : cases) {
    const std::string refusal = Refusal(c.text);
    // Only the start is compared, so what follows "syntax error" is left open. A text that was
    // read after all gives "(read)" and so fails its row.
    EXPECT_EQ(refusal.substr(0, c.message.size()), c.message) << c.what << ": " << refusal;
  }
}

// A file cut short anywhere, as a disk that lost its last blocks leaves it,
// is refused: never read as a smaller party.
TEST(RecoveryFile, RefusesAFileCutShortAnywhere) {
  const std::string text = RecoveryJson(OddParty());
  // A prefix that stops before this brace leaves the outer object open, so it cannot be whole
  // JSON. Length 0 is tried too, which is the empty file.
  const std::size_t end = text.rfind('}');  // what follows it is blanks
  for (std::size_t length = 0; length < end; ++length) {
    const std::string refusal = Refusal(text.substr(0, length));
    EXPECT_EQ(refusal.substr(0, 7), "r.json:") << length << ": " << refusal;
    EXPECT_NE(refusal, "(read)") << length;
  }
  EXPECT_NE(Refusal(text.substr(0, text.size() / 2)).find("unexpected end of input"),
            std::string::npos);
}

TEST(RecoveryFile, RefusesWhatIsNoPlainFileWithoutWaiting) {
  testing::ScratchFolder folder;
  // Opening a pipe to read normally waits until someone opens it to write, and nobody does here,
  // so a reader that did not look first would hang the test.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // Larger than any recovery file may be, yet taking no room on the disk.
  const auto huge = folder / "huge.json";
  // The stream is a temporary, closed at the end of this statement, so its one byte is written
  // before the size is changed. One byte above the limit is the least that must be refused.
  std::ofstream(huge).put(' ');
  std::filesystem::resize_file(huge, kMostRecoveryBytes + 1);
  const struct {
    std::filesystem::path path;
    std::string message;
  } cases[] = {
      {folder / "pipe",
       "Not a plain file: a pipe, a device or a socket is never read as a "
       "recovery file"},
      {folder.Path(), "A folder, not a recovery file"},
      {"/dev/zero", "Not a plain file"},
      {folder / "none.json", "File not found"},
      {huge, "Larger than 64 MB, which no recovery file needs"},
  };
  for (const auto& c : cases) {
    try {
      ReadRecoveryFile(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const Error& error) {
      EXPECT_EQ(error.File(), c.path.string());
      EXPECT_EQ(error.Message().substr(0, c.message.size()), c.message) << error.what();
    }
  }
  // Blanks alone would be refused as an empty file, so this message shows that the size is looked
  // at first.
  EXPECT_EQ(Refusal(std::string(kMostRecoveryBytes + 1, ' ')),
            "r.json: Larger than 64 MB, which no recovery file needs");
}

// A write that fails partway, as one the process is killed in would stop,
// leaves the recovery file before it whole.
TEST(RecoveryFile, AFailedWriteLeavesTheFileBeforeIt) {
  testing::ScratchFolder folder;
  const auto path = folder / "recovery.json";
  const std::vector<RecoveredCharacter> before = OddParty();
  WriteRecoveryFile(path, before);
  std::vector<RecoveredCharacter> after;
  for (int i = 0; i < 50; ++i) after.push_back({Karl("Karl " + std::to_string(i)), "", false});
  // The limit of twice the old file's size leaves room for part of the fifty characters, against
  // four before, so the write fails midway and not at its first byte.
  const auto size = static_cast<rlim_t>(std::filesystem::file_size(path));
  const int status = testing::InChild(
      [&] {
        try {
          WriteRecoveryFile(path, after);
        } catch (const Error&) {
          return 1;
        }
        return 0;
      },
      {.largest_file = size * 2});
  // 1 means that the write threw an Error; 0 would mean that it fit under the limit and no failure
  // was tried.
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(ReadRecoveryFile(path) == before);
  // The one entry is the recovery file itself, so nothing half-written stays beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace chargen
