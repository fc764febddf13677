// `chargen advance` and `chargen sheet`: characters saved by generate are
// advanced later exactly as generate would have advanced them, and bad input
// changes nothing.

#include "cli/Advance.h"

#include <gtest/gtest.h>

#include "cli/GenerateFixture.h"
#include "sheet/CharacterFile.h"

namespace chargen {
namespace {

// Adds two more commands to the generate fixture, so that a test can make a character with
// Generate, store it with Put and hand the file to Advance or Sheet. They all share one scratch
// folder, whose data subfolder the base class fills before each test.
class AdvanceTest : public GenerateTest {
 protected:
  // `chargen advance args... --data DATA`, reading input for --rolls -.
  Result Advance(std::vector<std::string> args, const std::string& input = "") {
    // Added at the end, where Generate adds it at the front, so args can open with file names.
    // With args empty the command still gets --data and its folder.
    args.insert(args.end(), {"--data", Data()});
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = AdvanceCommand(args, in, out, err);
    return {status, out.str(), err.str()};
  }
  // SheetCommand is given neither a data folder nor an input stream, so a case passes just the
  // files and options it is about.
  Result Sheet(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = SheetCommand(args, out, err);
    return {status, out.str(), err.str()};
  }
  std::string At(const std::string& name) const { return (folder_ / name).string(); }
  // Writes text to the scratch file name; returns its path.
  std::string Put(const std::string& name, const std::string& text) const {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is returned. A file already there under that name is replaced.
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return At(name);
  }
};

// The rolls of a New Basic Career in the tiny data: a D4 for Ranger, a D100
// for its second career; its records roll nothing more.
const char* const kBasicRolls = "D4 -> 2\nD100 -> 50\n";

TEST_F(AdvanceTest, AdvancesASavedCharacterAsGenerateWouldHave) {
  // With --log-rolls the JSON comes back in made.out and the roll log in made.err, which is
  // replayed below.
  const Result made = Generate({"--seed", "5", "--format", "json", "--log-rolls"});
  ASSERT_EQ(made.status, 0) << made.err;
  const std::string saved = Put("karl.json", made.out);

  // Replays the logged rolls of creation and then goes on to the two of kBasicRolls, so one run
  // both makes and advances the character.
  const Result at_once =
      Generate({"--rolls", "-", "--format", "json", "--advance", "basic"}, made.err + kBasicRolls);
  ASSERT_EQ(at_once.status, 0) << at_once.err;
  // Here the input holds the advancement's rolls alone: whatever else the result needs has to come
  // from the saved file and the data.
  const Result later = Advance({saved, "--rolls", "-", "--advance", "basic"}, kBasicRolls);
  ASSERT_EQ(later.status, 0) << later.err;
  EXPECT_EQ(later.out, at_once.out);
  // The outputs would also be equal if both runs went wrong in the same way, so the career that
  // the rolls 2 and 50 lead to is checked by name.
  EXPECT_NE(later.out.find("\"current_career\": \"Hunter\""), std::string::npos) << later.out;

  // As a sheet, and over the file it read.
  const Result sheet =
      Advance({saved, "--rolls", "-", "--advance", "basic", "--format", "sheet"}, kBasicRolls);
  EXPECT_EQ(sheet.out,
            Generate({"--rolls", "-", "--advance", "basic"}, made.err + kBasicRolls).out);
  // This run must stay last, since it replaces the saved character that the two runs before it
  // read unadvanced.
  const Result replaced =
      Advance({saved, "--rolls", "-", "--advance", "basic", "--output", saved}, kBasicRolls);
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(replaced.out, "");
  EXPECT_EQ(Read(saved), at_once.out);
}

TEST_F(AdvanceTest, ReadsArraysAndSeveralFilesIntoOneArray) {
  const std::string party =
      Put("party.json", Generate({"--seed", "1", "--count", "2", "--format", "json"}).out);
  const std::string one = Put("one.json", Generate({"--seed", "2", "--format", "json"}).out);
  // One object read gives one object written; an array, or more than one file, gives an array. In
  // the last case 1 + 2 + 1 makes 4 characters: a file named twice is read twice, not merged.
  const struct {
    std::vector<std::string> files;
    std::size_t characters;
    bool array;
  } cases[] = {
      {{one}, 1, false},
      {{party}, 2, true},
      {{one, party, one}, 4, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.files;
    args.insert(args.end(), {"--seed", "3", "--advance", "basic"});
    const Result result = Advance(args);
    ASSERT_EQ(result.status, 0) << result.err;
    // If the output were empty, out[0] would be the null character, so this fails plainly without
    // a check of the length.
    EXPECT_EQ(result.out[0] == '[', c.array) << result.out;
    // Reading the result back also shows that what advance writes can serve as a character file
    // again.
    EXPECT_EQ(ReadCharacterText(result.out, "out").size(), c.characters);
  }
}

// One character that cannot advance stops the run: the file it would have
// replaced stays as it was, and the message says which character failed.
TEST_F(AdvanceTest, ChangesNothingWhenACharacterFails) {
  const std::string party =
      Put("party.json", Generate({"--seed", "1", "--count", "2", "--format", "json"}).out);
  const std::string before = Read(party);
  // The party is both input and output, so anything written before the failure would show in the
  // comparison with its earlier bytes.
  const Result result = Advance({party, "--seed", "1", "--advance", "exit", "--output", party});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // The index counts from 0 within the file's array. The message is checked in two pieces, before
  // and after the quoted text, so that the test need not know what the seed put there.
  EXPECT_NE(result.err.find("chargen: " + party + " [0]: \""), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("was not advanced:\nchargen: Career has no true advancements: \""),
            std::string::npos)
      << result.err;
  EXPECT_EQ(Read(party), before);
}

// An exit into a career the data no longer has fails as the data's fault,
// told with its file; nothing is written.
TEST_F(AdvanceTest, FailsOnACareerTheDataNoLongerHas) {
  std::string karl = Generate({"--seed", "1", "--format", "json"}).out;
  const std::size_t exits = karl.find("\"career_exits\"");
  // Replaces everything from the key up to the last closing brace, which stays to close the
  // object. A member that followed the list would be lost as well.
  karl.replace(exits, karl.rfind('}') - exits,
               "\"career_exits\": [{\"career\": \"Knight\", \"file_code\": \"War\"}]\n");
  const std::string saved = Put("karl.json", karl);
  const Result result =
      Advance({saved, "--seed", "1", "--advance", "exit", "--output", At("out.json")});
  EXPECT_EQ(result.status, 1);
  // The exit gives only the code War; the message has to name the file that the code stands for.
  EXPECT_NE(result.err.find("There is no career \"Knight\" in \"warrior.car\""), std::string::npos)
      << result.err;
  EXPECT_FALSE(std::filesystem::exists(At("out.json")));
}

TEST_F(AdvanceTest, RefusesABadFileAndWritesNothing) {
  std::string karl = Generate({"--seed", "1", "--format", "json"}).out;
  // 12 is the length of the text searched for, so only the number changes, from 1 to 7.
  karl.replace(karl.find("\"version\": 1"), 12, "\"version\": 7");
  const std::string good = Put("good.json", Generate({"--seed", "2", "--format", "json"}).out);
  const std::string bad = Put("bad.json", karl);
  // At("") is the scratch folder itself, so the refusal is tried with a file as output and then
  // with a folder.
  for (const std::string& output : {At("out.json"), At("")}) {
    // The good file comes first: a command that wrote each character as it went would have left
    // output before it reached the bad one.
    const Result result =
        Advance({good, bad, "--seed", "1", "--advance", "basic", "--output", output});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "chargen: " + bad +
                  ": version: 7 is newer than this chargen, which reads version 1: open "
                  "the file with a newer chargen\n");
  }
  EXPECT_FALSE(std::filesystem::exists(At("out.json")));
  // A default-made iterator marks the end, so the distance is the number of entries directly in
  // the folder, whatever their names.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / ""),
                          std::filesystem::directory_iterator()),
            3);  // data, good.json, bad.json: no file half written
}

TEST_F(AdvanceTest, SheetWritesWhatSaveWrites) {
  const std::string karl = Put("karl.json", Generate({"--seed", "4", "--format", "json"}).out);
  const Result sheet = Sheet({karl});
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  // The same seed makes the same character, so a sheet written from the JSON can match only if the
  // JSON keeps all that a sheet shows.
  EXPECT_EQ(sheet.out, Generate({"--seed", "4"}).out);

  std::filesystem::create_directory(folder_ / "sheets");
  // The same character is given twice on purpose: if both sheets took one name, the second would
  // replace the first and the count would be 1.
  ASSERT_EQ(Sheet({karl, karl, "--output", At("sheets")}).status, 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "sheets"),
                          std::filesystem::directory_iterator()),
            2);
}

TEST_F(AdvanceTest, TellsWhatIsWrongWithTheArguments) {
  const std::string karl = Put("karl.json", Generate({"--seed", "4", "--format", "json"}).out);
  // The file karl is sound, so the fault lies in the other arguments. Writing over a file that was
  // read is refused only for sheets; as JSON it is allowed, as the first test does.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{}, "chargen advance: name at least one character file to advance\n"},
      {{karl, "--count", "2"}, "chargen advance: unknown option \"--count\"\n"},
      {{karl, "--format", "sheet", "--output", karl},
       "chargen advance: --output " + karl +
           " is a character file read here; sheets over it would lose the character (drop "
           "--format sheet)\n"},
      {{karl, "-"},
       "chargen advance: a character file is read from a plain file, never from standard input "
       "(-)\n"},
      {{karl, "--advance", "up"},
       "chargen advance: --advance takes exit, exit=NAME[/SUBCAREER], basic or "
       "basic=CLASS[/NAME[/SUBCAREER]], not \"up\"\n"},
  };
  for (const auto& c : cases) {
    const Result result = Advance(c.args);
    EXPECT_EQ(result.status, kUsageStatus);
    EXPECT_EQ(result.err, c.message);
  }
  // This command has no other format to fall back on, so its advice is to name another file.
  const Result sheet = Sheet({karl, "--output", karl});
  EXPECT_EQ(sheet.status, kUsageStatus);
  EXPECT_EQ(sheet.err, "chargen sheet: --output " + karl +
                           " is a character file read here; sheets over it would lose the "
                           "character (name another file)\n");
  EXPECT_EQ(Sheet({}).err, "chargen sheet: name at least one character file\n");
}

}  // namespace
}  // namespace chargen
