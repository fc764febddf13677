// The odds on the fixture of OddsFixture.h against fractions worked by hand.

#include "odds/CareerOdds.h"

#include <gtest/gtest.h>

#include <map>

#include "model/Error.h"
#include "odds/LongRun.h"
#include "odds/OddsFixture.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

namespace chargen::odds {
namespace {

using Expected = std::map<CareerPlace, double>;

// Slack for sums of fractions in double, where adding the same terms in another order can change
// the last bits. It is far below any difference between chances on the fixture, so a wrong
// fraction still fails.
constexpr double kExact = 1e-12;

// A place is a career name with the file that holds its record, and results are compared on both.
// Student and Scribe share academic.car, and the thieves share thieves.car, so the file alone does
// not tell a career.
const CareerPlace kSoldier{"Soldier", "warrior.car"};
const CareerPlace kHunter{"Hunter", "ranger.car"};
const CareerPlace kSmuggler{"Smuggler", "rogue.car"};
const CareerPlace kStudent{"Student", "academic.car"};
const CareerPlace kScribe{"Scribe", "academic.car"};
const CareerPlace kMercenary{"Mercenary", "advanced.car"};
const CareerPlace kHermit{"Hermit", "advanced.car"};
const CareerPlace kGeneral{"Thief - General", "thieves.car"};
const CareerPlace kBurglar{"Thief - Burglar", "thieves.car"};
const CareerPlace kClipper{"Thief - Clipper", "thieves.car"};
const CareerPlace kEmbezzler{"Thief - Embezzler", "thieves.car"};
const CareerPlace kPickpocket{"Thief - Pickpocket", "thieves.car"};

// Compares a list of chances with the expected map in both directions, then checks its order. All
// failures here are non-fatal, so one run reports each missing, extra or wrong career; `what`
// names the case in the messages.
void ExpectChances(const std::vector<CareerChance>& got, const Expected& expected,
                   const std::string& what) {
  // Gathering the list by place exposes duplicates: emplace refuses a second entry for a place and
  // keeps the first chance, which the comparisons below then use.
  Expected seen;
  for (const CareerChance& chance : got) {
    EXPECT_TRUE(seen.emplace(CareerPlace{chance.Career, chance.File}, chance.Probability).second)
        << what << ": " << chance.Career << " listed twice";
  }
  for (const auto& [place, chance] : expected) {
    const auto found = seen.find(place);
    if (found == seen.end()) {
      ADD_FAILURE() << what << ": " << place.Career << " (" << place.File << ") missing";
      continue;
    }
    EXPECT_NEAR(found->second, chance, kExact) << what << ": " << place.Career;
  }
  // A career that is not expected fails even when its chance is 0, so a caller whose list holds
  // zero entries has to filter them out first.
  for (const auto& [place, chance] : seen) {
    EXPECT_TRUE(expected.count(place)) << what << ": unexpected " << place.Career << " " << chance;
  }
  // Starting at 1 leaves an empty or one-entry list unchecked and keeps i - 1 from wrapping. The
  // slack allows equal chances, such as the four 1/18 of the thieves, to differ by rounding in
  // either direction.
  for (std::size_t i = 1; i < got.size(); ++i) {
    EXPECT_GE(got[i - 1].Probability + 1e-12, got[i].Probability)
        << what << ": not sorted at " << got[i].Career;
  }
}

// Each test gets a new fixture object, so nothing the odds may keep from one test reaches the
// next.
class CareerOddsTest : public ::testing::Test {
 protected:
  // Has to stay declared before odds_: members are initialised in the order of declaration, and
  // odds_ is built from files_.
  MemoryFiles files_ = testing::OddsData();
  CareerOdds odds_{files_};
};

// Race: Human 70, Dwarf 15, Halfling 5, Elf 5, Gnome 5 in a hundred. Class: a
// quarter each, a Gnome a third each of Warrior, Rogue, Academic. Warrior
// table: Soldier for Human 60%, Elf 50%, Dwarf 100%, Halfling 40%, Gnome 80%;
// the rest Thief, which a new character enters as Thief - General.
TEST_F(CareerOddsTest, InitialCareersOfRandomRaceAndClass) {
  // Over 2400, Soldier is Human 252 (0.7 * 1/4 * 0.6), Dwarf 90, Halfling 12, Elf 15 and Gnome 32
  // (0.05 * 1/3 * 0.8), together 401. Thief is 168 + 0 + 18 + 15 + 8 = 209. Hunter has no Gnome
  // share, so 0.95 / 4 gives 570, while Smuggler and Student add the Gnome's 40 to reach 610. The
  // five numerators add up to 2400.
  ExpectChances(odds_.InitialCareers("Random", "Random"),
                {{kSoldier, 401.0 / 2400},
                 {kGeneral, 209.0 / 2400},
                 {kHunter, 570.0 / 2400},
                 {kSmuggler, 610.0 / 2400},
                 {kStudent, 610.0 / 2400}},
                "Random Random");
}

// Fixing the race leaves one column of the Warrior table, and fixing the class removes the factor
// for the class. An Elf of random class is a Soldier at 1/4 * 0.5 = 0.125; a Gnome at 1/3 * 0.8,
// as only three classes are open to it.
TEST_F(CareerOddsTest, InitialCareersOfChosenRaceOrClass) {
  const struct {
    const char* race;
    const char* career_class;
    // The Warrior figures for a random race keep the Gnome apart: 0.615 is Human 0.42, Dwarf 0.15,
    // Halfling 0.02 and Elf 0.025, and 0.335 is 0.28 + 0 + 0.03 + 0.025 for the Thief.
    Expected expected;
  } cases[] = {
      {"Human", "Warrior", {{kSoldier, 0.6}, {kGeneral, 0.4}}},
      {"Halfling", "Warrior", {{kSoldier, 0.4}, {kGeneral, 0.6}}},
      {"Gnome",
       "Random",
       {{kSoldier, 0.8 / 3}, {kGeneral, 0.2 / 3}, {kSmuggler, 1.0 / 3}, {kStudent, 1.0 / 3}}},
      {"Elf",
       "Random",
       {{kSoldier, 0.125},
        {kGeneral, 0.125},
        {kHunter, 0.25},
        {kSmuggler, 0.25},
        {kStudent, 0.25}}},
      // Warrior of any race: a Gnome is one in twenty.
      {"Random", "Warrior", {{kSoldier, 0.615 + 0.05 * 0.8}, {kGeneral, 0.335 + 0.05 * 0.2}}},
      // A chosen Ranger is never a Gnome: no race can change the Hunter.
      {"Random", "Ranger", {{kHunter, 1.0}}},
  };
  for (const auto& c : cases) {
    ExpectChances(odds_.InitialCareers(c.race, c.career_class), c.expected,
                  std::string(c.race) + " " + c.career_class);
  }
}

// Items are lines of the class table, not careers: the family stays "Thief" here, where
// InitialCareers turns it into Thief - General, and lines of chance 0 are kept.
TEST_F(CareerOddsTest, InitialItemsAreTheTableLinesWithFamiliesUnresolved) {
  // The first line is listed but never drawn. Random race: Warrior Soldier
  // 0.7*0.6 + 0.05*0.5 + 0.15 + 0.05*0.4 + 0.05*0.8 = 0.655.
  const std::vector<ItemChance> items = odds_.InitialItems("Random", "Warrior");
  // Fatal, because the lines below index the vector and would read past the end of a shorter one.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Item, "Bailiff");
  // Compared exactly: a line that cannot be drawn must have a chance of 0, not merely a tiny one
  // left over from rounding.
  EXPECT_EQ(items[0].Probability, 0.0);
  EXPECT_EQ(items[1].Item, "Soldier");
  EXPECT_NEAR(items[1].Probability, 0.655, kExact);
  EXPECT_EQ(items[2].Item, "Thief");
  // What the Soldier leaves: Human 0.28, Halfling 0.03, Elf 0.025 and Gnome 0.01 make 0.345. The
  // Dwarf adds nothing, its Soldier line reaching 100.
  EXPECT_NEAR(items[2].Probability, 0.345, kExact);

  // With one race the chances come straight from its column: the Elf's Soldier line ends at 50 and
  // its Thief line at 100.
  const std::vector<ItemChance> elf = odds_.InitialItems("Elf", "Warrior");
  EXPECT_NEAR(elf[1].Probability, 0.5, kExact);
  EXPECT_NEAR(elf[2].Probability, 0.5, kExact);
}

// The entries of an exit list are drawn evenly, and a family entry passes its share on to its
// subcareers. For Soldier, Thief has 1/3, so General gets 1/3 * 2/6 = 1/9 and each other thief 1/3
// * 1/6 = 1/18. For General, Thief has 1/2, and with both General faces redrawn four faces remain,
// each 1/2 * 1/4 = 0.125.
TEST_F(CareerOddsTest, ExitsCountDuplicatesAndResolveFamilies) {
  // Mercenary twice in three entries; Thief once, on a D6 with General twice.
  ExpectChances(odds_.ExitCareers("Soldier", odds_.ExitsOf(kSoldier)),
                {{kMercenary, 2.0 / 3},
                 {kGeneral, 1.0 / 9},
                 {kBurglar, 1.0 / 18},
                 {kClipper, 1.0 / 18},
                 {kEmbezzler, 1.0 / 18},
                 {kPickpocket, 1.0 / 18}},
                "Soldier");
  // The family redraws a subcareer equal to the one being left.
  ExpectChances(odds_.ExitCareers("Thief - General", odds_.ExitsOf(kGeneral)),
                {{kMercenary, 0.5},
                 {kBurglar, 0.125},
                 {kClipper, 0.125},
                 {kEmbezzler, 0.125},
                 {kPickpocket, 0.125}},
                "Thief - General");
  // Only the Burglar's own face is redrawn, which leaves five: General keeps two of them, 0.4, and
  // the other three thieves have one each.
  ExpectChances(odds_.ExitCareers("Thief - Burglar", odds_.ExitsOf(kBurglar)),
                {{kGeneral, 0.4}, {kClipper, 0.2}, {kEmbezzler, 0.2}, {kPickpocket, 0.2}},
                "Thief - Burglar");
  // A career without exits gives an empty list rather than an error, so a caller can take it as
  // the end of a path.
  EXPECT_TRUE(odds_.ExitCareers("Hermit", odds_.ExitsOf(kHermit)).empty());
}

// The result has one item per entry, in the list's order, each with the chance of its name as a
// whole. Both Mercenary lines therefore say 2/3, and the column adds up to 5/3, not 1.
TEST_F(CareerOddsTest, ExitItemsFollowTheEntries) {
  const std::vector<ItemChance> items = CareerOdds::ExitItems(odds_.ExitsOf(kSoldier));
  ASSERT_EQ(items.size(), 3u);
  const char* names[] = {"Mercenary", "Mercenary", "Thief"};
  const double chances[] = {2.0 / 3, 2.0 / 3, 1.0 / 3};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(items[i].Item, names[i]);
    EXPECT_NEAR(items[i].Probability, chances[i], kExact) << i;
  }
  // "nil" marks a list without exits and must not come out as an item with chance 1.
  EXPECT_TRUE(CareerOdds::ExitItems(std::vector<std::string>{"nil"}).empty());
}

TEST_F(CareerOddsTest, BasicCareersDrawAClassOfFourForAnyRace) {
  // Human: Warrior gives Soldier 0.6, Thief 0.4 (a D6 from Soldier); the
  // others their one career.
  ExpectChances(odds_.BasicCareers("Human", "Soldier"),
                {{kSoldier, 0.15},
                 {kGeneral, 0.1 / 3},
                 {kBurglar, 0.1 / 6},
                 {kClipper, 0.1 / 6},
                 {kEmbezzler, 0.1 / 6},
                 {kPickpocket, 0.1 / 6},
                 {kHunter, 0.25},
                 {kSmuggler, 0.25},
                 {kStudent, 0.25}},
                "Human from Soldier");
  // A Gnome may become a Ranger here.
  ExpectChances(odds_.BasicCareers("Gnome", "Hunter"),
                {{kSoldier, 0.2},
                 {kGeneral, 1.0 / 60},
                 {kBurglar, 1.0 / 120},
                 {kClipper, 1.0 / 120},
                 {kEmbezzler, 1.0 / 120},
                 {kPickpocket, 1.0 / 120},
                 {kHunter, 0.25},
                 {kSmuggler, 0.25},
                 {kStudent, 0.25}},
                "Gnome");
  // Leaving Thief - General, a Thief drawn from the table is never General.
  ExpectChances(odds_.BasicCareers("Halfling", "Thief - General", "Warrior"),
                {{kSoldier, 0.4},
                 {kBurglar, 0.15},
                 {kClipper, 0.15},
                 {kEmbezzler, 0.15},
                 {kPickpocket, 0.15}},
                "Halfling Warrior from General");
  // A chosen class drops the quarter, so the Gnome's column shows unchanged: 80 for Soldier and 20
  // for Thief. Index 0 is the Bailiff line.
  const std::vector<ItemChance> items = odds_.BasicItems("Gnome", "Warrior");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_NEAR(items[1].Probability, 0.8, kExact);
  EXPECT_NEAR(items[2].Probability, 0.2, kExact);

  // A random class: the four tables in the order of the D4, a quarter each.
  const std::vector<ItemChance> all = odds_.BasicItems("Gnome", "Random");
  // Each table keeps its lines together and in file order, including those never drawn. The
  // Gnome's Warrior quarter splits into 0.25 * 0.8 = 0.2 and 0.25 * 0.2 = 0.05; in the other
  // classes the second line takes the whole 0.25.
  const struct {
    const char* item;
    double chance;
    const char* career_class;
  } expected[] = {
      {"Bailiff", 0, "Warrior"},   {"Soldier", 0.2, "Warrior"}, {"Thief", 0.05, "Warrior"},
      {"Scout", 0, "Ranger"},      {"Hunter", 0.25, "Ranger"},  {"Beggar", 0, "Rogue"},
      {"Smuggler", 0.25, "Rogue"}, {"Scribe", 0, "Academic"},   {"Student", 0.25, "Academic"}};
  // Fatal for the same reason as above: the loop runs over all and indexes expected with the same
  // i.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].Item, expected[i].item) << i;
    EXPECT_NEAR(all[i].Probability, expected[i].chance, kExact) << i;
    EXPECT_EQ(all[i].CareerClass, expected[i].career_class) << i;
  }
}

// A share is the expected number of times a career is held divided by the expected number of
// careers on a path. Paths that end early count with their shorter length, so the divisor is not
// simply the number of careers asked for.
TEST_F(CareerOddsTest, LongRunCarriesTheDistributionAndStopsAtDeadEnds) {
  // One career: the initial ones.
  const LongRun one = LongRunShares(odds_, 1);
  // Shares also lists careers of share 0, which ExpectChances would report as unexpected, so only
  // positive shares are copied. The copy keeps the order, and the sorting is thus checked too.
  std::vector<CareerChance> shares;
  for (const CareerShare& share : one.Shares) {
    if (share.Share > 0) shares.push_back({share.Career, share.File, share.Share});
  }
  ExpectChances(shares,
                {{kSoldier, 401.0 / 2400},
                 {kGeneral, 209.0 / 2400},
                 {kHunter, 570.0 / 2400},
                 {kSmuggler, 610.0 / 2400},
                 {kStudent, 610.0 / 2400}},
                "one career");

  // Two careers: the Hunter's path ends, so paths hold 1 + 1830/2400 careers.
  const LongRun two = LongRunShares(odds_, 2);
  // Chances of the first career; the second is reached from these through the exits, and Hunter,
  // which has none, adds nothing to it.
  const double soldier = 401.0 / 2400, general = 209.0 / 2400, smuggler = 610.0 / 2400,
               student = 610.0 / 2400;
  // The 1830 are the 2400 less the Hunter's 570, so the mean length is 1.7625 and every expected
  // count below is divided by it.
  const double length = 1 + 1830.0 / 2400;
  // Soldier reaches each of these four at 1/18 and General at 1/8, as in the exits test.
  // Smuggler's only exit is Thief, so each has one face of six.
  const double thief = soldier / 18 + general / 8 + smuggler / 6;  // each of Burglar ... Pickpocket
  shares.clear();
  for (const CareerShare& share : two.Shares) {
    if (share.Share > 0) shares.push_back({share.Career, share.File, share.Share});
  }
  ExpectChances(shares,
                {{kSoldier, soldier / length},
                 {kHunter, 570.0 / 2400 / length},
                 {kSmuggler, smuggler / length},
                 {kStudent, student / length},
                 {kGeneral, (general + soldier / 9 + smuggler / 3) / length},
                 {kMercenary, (soldier * 2 / 3 + general / 2 + student / 2) / length},
                 {kScribe, student / 2 / length},
                 {kBurglar, thief / length},
                 {kClipper, thief / length},
                 {kEmbezzler, thief / length},
                 {kPickpocket, thief / length}},
                "two careers");

  // A file's share is the sum over its careers: thieves.car is General plus the four others, and
  // advanced.car only Mercenary, as no path of two careers gets to Hermit. A file missing from the
  // list would read as 0 here and fail.
  std::map<std::string, double> files;
  for (const FileShare& file : two.Files) files[file.File] = file.Share;
  EXPECT_NEAR(files["thieves.car"], (general + soldier / 9 + smuggler / 3 + 4 * thief) / length,
              kExact);
  EXPECT_NEAR(files["advanced.car"], (soldier * 2 / 3 + general / 2 + student / 2) / length,
              kExact);
  EXPECT_NEAR(files["academic.car"], (student + student / 2) / length, kExact);

  // Named but never reached, in file-code order; Hermit is reached only at
  // the third career.
  const std::vector<CareerPlace> unreached = {
      {"Scribe", "academic.car"}, {"Hermit", "advanced.car"}, {"Duke", "advanced.car"},
      {"Scout", "ranger.car"},    {"Beggar", "rogue.car"},    {"Bailiff", "warrior.car"}};
  // Scribe is left out because a Student can take it as the second career. The filter keeps the
  // order, which the vector comparison checks as well.
  std::vector<CareerPlace> expected_two;
  for (const CareerPlace& place : unreached) {
    if (place != kScribe) expected_two.push_back(place);
  }
  EXPECT_EQ(two.Unreached, expected_two);
  // The third career lets a Mercenary go on to Hermit, so Hermit leaves the list. The other four
  // stay at any length, since no reachable career has them as an exit.
  const LongRun three = LongRunShares(odds_, 3);
  EXPECT_EQ(three.Unreached, (std::vector<CareerPlace>{{"Duke", "advanced.car"},
                                                       {"Scout", "ranger.car"},
                                                       {"Beggar", "rogue.car"},
                                                       {"Bailiff", "warrior.car"}}));
  // The loop's range is a member of a temporary, which keeps the whole LongRun alive until the
  // loop ends. The tolerance is wider than kExact because rounding builds up over the careers and
  // over the sum.
  double total = 0;
  for (const CareerShare& share : LongRunShares(odds_).Shares) total += share.Share;
  EXPECT_NEAR(total, 1.0, 1e-9);
}

// What making characters at random runs into first: creation, then random exits.
std::string FaultOfMaking(const DataFiles& files) {
  // A fixed seed makes the run repeatable, so a fault found once is found each time.
  SeededDice dice(11);
  try {
    // Many characters are needed because a fault shows only on the dice that lead to it, such as a
    // Hermit reached no earlier than the third career.
    for (int i = 0; i < 5000; ++i) {
      Character character;
      ProgramValues program;
      ResetCharacter(character, program);
      RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
      // Creation has already given career 1, so steps 2 to 20 make at most twenty, the length the
      // odds are asked for in the test below. A character without exits stops sooner.
      for (int step = 2; step <= 20 && HasTrueAdvancements(character); ++step) {
        RunAdvancement(character, AdvancementChoices{}, GenerationOptions{}, files, dice);
      }
    }
  } catch (const Error& error) {
    return error.what();
  }
  // An ordinary string, so that a case whose fault is never met fails the comparison with this
  // text in the message.
  return "no fault";
}

// Each data fault comes out as the rules raise it, with the same message and
// place as making a character that meets it.
TEST(CareerOddsFaults, AreTheRulesOwn) {
  const struct {
    const char* name;
    const char* file;
    std::string content;
    const char* what;
  } cases[] = {
      {"a missing exit record", "advanced.car",
       testing::Record("Mercenary", "Soldier  War\r\nKnight  Adv\r\n"),
       "advanced.car: There is no career \"Knight\" in \"advanced.car\""},
      {"an unknown file code", "advanced.car", testing::Record("Mercenary", "Soldier  Xyz\r\n"),
       "advanced.car:2: The career \"Soldier\" is in the file of code \"Xyz\", which no career "
       "file has"},
      {"a table that stops short", "warrior.car",
       "10 10 10 10 10 Bailiff\r\n60 50 100 40 100 Soldier\r\n\r\n" + testing::Record("Soldier"),
       "warrior.car:4: Invalid numeric input"},
      {"too many money dice", "advanced.car",
       testing::Record("Mercenary", "Hermit  Adv\r\n") +
           testing::Record("Hermit", "nil\r\n", "0 0 0 0 0 0 0 0 0 0 0 0 0 0", "", "", "2000000"),
       "advanced.car:14: The career \"Hermit\" asks for 2000000 money dice, more than 1000000"},
  };
  for (const auto& c : cases) {
    // A new copy for each case, with one file replaced, so the faults do not mix and which one
    // comes first is not in question.
    testing::FileContents contents = testing::OddsContents();
    contents[c.file] = c.content;
    const MemoryFiles files = testing::InMemory(contents);
    CareerOdds odds(files);
    try {
      // Twenty careers go deep enough to meet each of the faults, and the line after it runs only
      // if nothing was thrown.
      LongRunShares(odds, 20);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), c.what) << c.name;
    }
    // The same files go through the real sequences, which ties the expected text to the rules and
    // not only to the odds.
    EXPECT_EQ(FaultOfMaking(files), c.what) << c.name;
  }
}

}  // namespace
}  // namespace chargen::odds
