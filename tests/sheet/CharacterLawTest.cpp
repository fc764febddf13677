// The character file's law: for every character c, reading what was written
// gives c again (the record's own ==), and advancing the read character with
// the same dice gives the same sheet, JSON and rolls as advancing c.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "careers/DataFiles.h"
#include "model/CareerClasses.h"
#include "model/Dice.h"
#include "model/Error.h"
#include "model/Races.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "sheet/CharacterFile.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "sheet/CharacterSheet.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

// The frozen data, each file's bytes changed by edit.
MemoryFiles FrozenData(void (*edit)(std::string&) = nullptr) {
  testing::FileContents contents;
  for (const auto& entry : std::filesystem::directory_iterator(CHARGEN_FROZEN_DATA_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (edit != nullptr) edit(text);
    contents[entry.path().filename().string()] = std::move(text);
  }
  return testing::InMemory(contents);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the text just put in, so a replacement that contains from is not
  // replaced again. An empty from would match at every position, and the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
    text.replace(at, from.size(), to), at += to.size();
}

// A Latin-1 and a UTF-8 career name, as data files may spell them.
void ForeignNames(std::string& text) {
  // The literal is split after \xe4 because a hex escape takes in every hex digit that follows,
  // and the c of chter is one. The same goes for the b after \xbc below.
  ReplaceAll(text, "Watchman",
             "W\xe4"
             "chter");  // Latin-1
  ReplaceAll(text, "Clerk",
             "Schreiber \xc3\xbc"
             "ber");  // UTF-8
}

// Dice that write every roll down, "sides:result", to compare two runs by.
class WrittenDice final : public Dice {
 public:
  explicit WrittenDice(std::uint64_t seed) : dice_(seed) {}
  int RollDie(int sides) override {
    // The log has no say in the roll, so two of these with one seed stay in step as long as they
    // are asked for the same dice in the same order. A six-sided die that gives 4 adds "6:4 ".
    const int result = dice_.RollDie(sides);
    log_ += std::to_string(sides) + ":" + std::to_string(result) + " ";
    return result;
  }
  const std::string& Log() const { return log_; }

 private:
  SeededDice dice_;
  std::string log_;
};

AdvancementChoices Exit(const std::string& career = kRandom) {
  return {AdvanceMode::kTrueAdvancement, career, kRandom, kRandom};
}
AdvancementChoices Basic(const std::string& career_class = kRandom,
                         const std::string& career = kRandom) {
  // The record takes the career before the class, the reverse of this function's parameters, so
  // the two are swapped here.
  return {AdvanceMode::kNewBasicCareer, career, career_class, kRandom};
}

// Advances c as `advance` would: each advancement in turn, an exit falling
// back to a basic career where there is none. What it gives, or the message
// of its failure.
std::string Advanced(Character c, const std::vector<AdvancementChoices>& advances,
                     const GenerationOptions& options, const DataFiles& files, Dice& dice) {
  // c is a copy, so the caller's character stays as it was. An Error becomes the returned text, so
  // two runs that fail alike compare equal. The dice are the caller's own, whose log can be
  // compared afterwards, also up to the point of a failure.
  try {
    for (const AdvancementChoices& advance : advances) {
      // Asked anew before each advancement, since the one before may have changed which exits c
      // has. The fallback leaves class and career to the dice, whatever career the exit named.
      const bool exit = advance.Mode == AdvanceMode::kTrueAdvancement;
      RunAdvancement(c, exit && !HasTrueAdvancements(c) ? Basic() : advance, options, files, dice);
    }
  } catch (const Error& error) {
    return std::string("failed: ") + error.what();
  }
  c.Advances = Difference(c.CurrentProfile, c.InitialProfile);
  return FormatSheet(c) + CharacterJson(c);
}

// The law for one character: read back whole, and advanced alike.
void ExpectLaw(const Character& c, const DataFiles& files, const GenerationOptions& options,
               std::uint64_t seed, const std::string& what) {
  const std::string written = CharacterJson(c);
  std::string appended;
  AppendCharacterJson(c, appended);
  ASSERT_EQ(appended, written) << what;
  std::vector<Character> read;
  ASSERT_NO_THROW(read = ReadCharacterText(written, "c.json")) << what << "\n" << written;
  // An ASSERT because read[0] has to exist below. It leaves only this function, so a caller that
  // should stop has to look at HasFailure itself.
  ASSERT_EQ(read.size(), 1u) << what;
  ASSERT_TRUE(read[0] == c) << what << "\n" << written << "\n" << CharacterJson(read[0]);
  // The JSON library's reader, which words what is wrong, reads it alike.
  ASSERT_TRUE(character_json::ReadCharacterThroughLibrary(written, "c.json", "", 1) == c) << what;

  // An exit, a new basic career and an exit again take both kinds of advancement through the read
  // character, so that a loss in the file shows where later steps depend on it.
  const std::vector<AdvancementChoices> next = {Exit(), Basic(), Exit()};
  // Each run needs dice of its own from the same seed; one shared object would hand the second run
  // later rolls than the first. The logs are compared as well, because equal sheets could still
  // come from different rolls.
  WrittenDice original_dice(seed);
  WrittenDice read_dice(seed);
  EXPECT_EQ(Advanced(read[0], next, options, files, read_dice),
            Advanced(c, next, options, files, original_dice))
      << what;
  EXPECT_EQ(read_dice.Log(), original_dice.Log()) << what;
}

struct Made {
  std::string what;
  Character character;
};

Character Make(const CreationChoices& choices, const std::vector<AdvancementChoices>& advances,
               const GenerationOptions& options, const DataFiles& files, std::uint64_t seed) {
  SeededDice dice(seed);
  Character c;
  ProgramValues program;
  ResetCharacter(c, program);
  // Creation and then the advancements draw from the same dice, so one roll more or less at
  // creation shifts the rolls of what follows.
  RunCreation(c, choices, options, files, dice);
  for (const AdvancementChoices& advance : advances) {
    const bool exit = advance.Mode == AdvanceMode::kTrueAdvancement;
    RunAdvancement(c, exit && !HasTrueAdvancements(c) ? Basic() : advance, options, files, dice);
  }
  c.Advances = Difference(c.CurrentProfile, c.InitialProfile);
  return c;
}

CreationChoices Choose(const std::string& race, const std::string& career_class,
                       const std::string& career = kRandom,
                       const std::string& subcareer = kRandom) {
  CreationChoices choices;
  choices.Race = race;
  choices.CareerClass = career_class;
  choices.Career = career;
  choices.Subcareer = subcareer;
  return choices;
}

TEST(CharacterLaw, HoldsOnATableOfCharacters) {
  const MemoryFiles files = FrozenData();
  const GenerationOptions usual;
  GenerationOptions starter;
  starter.StarterTrappings = true;
  GenerationOptions keeping;
  keeping.KeepTrappings = true;
  keeping.AgingCharacter = false;

  struct Case {
    std::string what;
    CreationChoices choices;
    std::vector<AdvancementChoices> advances;
    GenerationOptions options;
    // What shows that the character is the case it stands for.
    bool (*is)(const Character&) = [](const Character&) { return true; };
  };
  std::vector<Case> cases;
  // Each race is paired with the classes it may take, and each pair becomes a case with one random
  // exit, so a race or class added to these tables is covered without a new row.
  for (const std::string& race : kRacesByColumn) {
    for (const CareerClassFacts& facts : kCareerClasses) {
      if (!RaceMayTakeClass(race, facts.Name)) continue;
      cases.push_back({race + " " + facts.Name, Choose(race, facts.Name), {Exit()}, usual});
    }
  }
  // The exits are named because a random one could lead elsewhere: levels 1, 2 and 3 are entered
  // in turn, and the check then wants MagickLevel 3 and some points.
  cases.push_back({"a wizard of level 3",
                   Choose(race::kHuman, career_class::kAcademic, "Wizard's Apprentice"),
                   {Exit("Wizard - Level 1"), Exit("Wizard - Level 2"), Exit("Wizard - Level 3")},
                   usual,
                   [](const Character& c) { return c.MagickLevel == 3 && c.MagickPoints > 0; }});
  cases.push_back({"a merchant's 2,500",
                   Choose(race::kHuman, career_class::kAcademic, "Clerk"),
                   {Exit("Merchant")},
                   usual,
                   [](const Character& c) { return c.GoldCrowns == 2500; }});
  cases.push_back({"a beggar's shillings",
                   Choose(race::kHuman, career_class::kRogue, "Beggar"),
                   {},
                   usual,
                   [](const Character& c) { return c.GoldCrowns == 0 && c.SilverShillings > 0; }});
  cases.push_back({"a servant's shillings after a career",
                   Choose(race::kDwarf, career_class::kWarrior),
                   {Basic(career_class::kRogue, "Servant")},
                   usual,
                   [](const Character& c) { return c.GoldCrowns == 0 && c.SilverShillings > 0; }});
  // CareerPath counts from 0, so entry 1 is the second career, while the entertainer below has the
  // subcareer from creation, in entry 0.
  cases.push_back({"a thief's subcareer",
                   Choose(race::kHalfling, career_class::kRogue, "Thief"),
                   {Exit()},
                   usual,
                   [](const Character& c) { return c.CareerPath[1] == "Thief - General"; }});
  cases.push_back({"an entertainer's subcareer",
                   Choose(race::kElf, career_class::kRogue, "Entertainer", "Juggler"),
                   {},
                   usual,
                   [](const Character& c) { return c.CareerPath[0] == "Entertainer - Juggler"; }});
  cases.push_back({"no advancement", Choose(kRandom, kRandom), {}, usual, [](const Character& c) {
                     return c.CareerCount == 1;
                   }});
  cases.push_back({"eight advancements", Choose(kRandom, kRandom),
                   std::vector<AdvancementChoices>(8, Exit()), usual,
                   [](const Character& c) { return c.CareerCount == 9; }});
  cases.push_back(
      {"starter trappings after an advancement",
       Choose(race::kGnome, career_class::kAcademic),
       {Exit(), Basic()},
       starter,
       [](const Character& c) { return c.CareerCount == 3 && !c.ClassTrappings[1].empty(); }});
  cases.push_back({"kept trappings, no aging",
                   Choose(kRandom, career_class::kWarrior),
                   {Exit(), Exit(), Exit()},
                   keeping});

  std::uint64_t seed = 100;
  for (const Case& c : cases) {
    // The seed goes up before use, so the first case gets 101 and each later one depends on its
    // place in the table. A row put in the middle shifts the rolls of those after it, and a check
    // that hangs on random choices may then fail.
    const Character made = Make(c.choices, c.advances, c.options, files, ++seed);
    EXPECT_TRUE(c.is(made)) << c.what << " is not what it stands for:\n" << CharacterJson(made);
    ExpectLaw(made, files, c.options, seed, c.what);
  }

  // Texts of any bytes: a Latin-1 career and a UTF-8 one from the data, and a
  // name and trapping that hold what no plain text may.
  const MemoryFiles foreign = FrozenData(ForeignNames);
  Character latin1 = Make(Choose(race::kHuman, career_class::kWarrior,
                                 "W\xe4"
                                 "chter"),
                          {}, usual, foreign, 7);
  // Shows that the raw byte E4 came through from the data to the record; without it the law below
  // would not be tried on a Latin-1 career.
  ASSERT_EQ(latin1.CareerPath[0],
            "W\xe4"
            "chter");
  ExpectLaw(latin1, foreign, usual, 8, "a Latin-1 career");
  latin1.Name = "J\xf6rg";
  // The length is given because the text holds a NUL: Rope, the tab and 10 make 7 bytes, the NUL
  // is the 8th, yards ends at 13 and byte 85 is the 14th. Without the length the string would end
  // after 7.
  latin1.Trappings.Set(1, std::string("Rope\t10\0yards\x85", 14));
  ExpectLaw(latin1, foreign, usual, 9, "a Latin-1 name, and a trapping of control characters");
  const Character utf8 = Make(Choose(race::kElf, career_class::kAcademic,
                                     "Schreiber \xc3\xbc"
                                     "ber"),
                              {Exit()}, usual, foreign, 10);
  ExpectLaw(utf8, foreign, usual, 11, "a UTF-8 career");
  EXPECT_NE(CharacterJson(utf8).find("\"Schreiber \xc3\xbc"
                                     "ber\""),
            std::string::npos)
      << "a UTF-8 text stays a plain string";
}

TEST(CharacterLaw, HoldsOnSeededCharactersWithRandomAdvancements) {
  const MemoryFiles files = FrozenData();
  for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
    // Options and advancements come from a generator apart from the character's dice but with the
    // same seed, so a failing seed can be repeated on its own.
    std::mt19937 choose(static_cast<std::mt19937::result_type>(seed));
    GenerationOptions options;
    options.AgingCharacter = choose() % 4 != 0;
    options.StarterTrappings = choose() % 3 == 0;
    options.KeepTrappings = choose() % 3 == 0;
    // The remainder by 9 gives 0 to 8 advancements, so characters still in their first career can
    // occur too.
    std::vector<AdvancementChoices> advances(choose() % 9);
    for (AdvancementChoices& advance : advances) advance = choose() % 3 == 0 ? Basic() : Exit();
    const Character made = Make(CreationChoices{}, advances, options, files, seed);
    // Seven times the seed gives the law a different seed from the one that made the character: 7
    // for seed 1.
    ExpectLaw(made, files, options, seed * 7, "seed " + std::to_string(seed));
    // A failed ASSERT has only left ExpectLaw, so the loop is stopped here rather than going on
    // through the remaining seeds.
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace chargen
