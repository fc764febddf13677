// The data files shipped in data/: checked, soaked with long lives, and held
// to every figure the README's data section states (this file is long for
// that: each figure stands here once). CHARGEN_SHIPPED_DATA names another
// folder to measure, for an author trying a change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "careers/CareerFiles.h"
#include "careers/Families.h"
#include "check/CheckData.h"
#include "check/Lints.h"
#include "model/Error.h"
#include "odds/CareerOdds.h"
#include "odds/LongRun.h"
#include "rules/NameLists.h"
#include "rules/Skills.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

namespace chargen {
namespace {

const char* ShippedFolder() {
  const char* other = std::getenv("CHARGEN_SHIPPED_DATA");
  return other != nullptr ? other : CHARGEN_DATA_DIR;
}

const FolderFiles kShipped(ShippedFolder());

TEST(ShippedData, PassesTheDataCheckWithoutAWord) {
  const DataReport report = CheckData(kShipped);
  for (const Finding& finding : report.Findings) ADD_FAILURE() << FormatFinding(finding);
  EXPECT_EQ(report.Files, 24);
}

bool InOneFamily(const std::string& from, const std::string& to) {
  for (const CareerFamily& family : CareerFamilies()) {
    if (from.rfind(family.Prefix, 0) == 0 && to.rfind(family.Name + " - ", 0) == 0) return true;
  }
  return false;
}

std::set<std::string> SkillsOf(const Character& c) {
  std::set<std::string> skills;
  for (int i = 1; i <= c.SkillCount; ++i) {
    EXPECT_TRUE(skills.insert(c.Skills[i]).second) << c.Skills[i] << " held twice";
  }
  return skills;
}

// How many advances separate two profiles: each step of one characteristic.
int StepsBetween(const Profile& before, const Profile& after) {
  int steps = 0;
  for (const CharacteristicName& characteristic : kProfileOrder) {
    const int step = (characteristic.name == "WS" || characteristic.name == "BS" ||
                      characteristic.name == "Dex" || characteristic.name == "Ld" ||
                      characteristic.name == "Int" || characteristic.name == "Cl" ||
                      characteristic.name == "WP" || characteristic.name == "Fel")
                         ? 10
                         : 1;
    const int rise = after.*characteristic.member - before.*characteristic.member;
    EXPECT_GE(rise, 0) << characteristic.name << " fell";
    steps += (rise + step - 1) / step;
  }
  return steps;
}

// Characters of every race and class, each advanced 25 times at random into
// an exit or a new basic career, with the options varied; every step must
// succeed and keep the record sound.
TEST(ShippedData, HoldsThroughLongCareers) {
  constexpr int kCharacters = 1000;
  constexpr int kAdvancements = 25;
  const CommandFiles files(ShippedFolder());
  const std::vector<std::string> races = {"Human", "Elf", "Dwarf", "Halfling", "Gnome"};
  const std::vector<std::string> classes = {"Warrior", "Ranger", "Rogue", "Academic"};
  std::vector<std::pair<std::string, std::string>> kinds;
  for (const auto& race : races) {
    for (const auto& career_class : classes) {
      if (!(race == "Gnome" && career_class == "Ranger")) kinds.emplace_back(race, career_class);
    }
  }
  int advancements = 0;
  for (int n = 0; n < kCharacters; ++n) {
    SeededDice dice(static_cast<std::uint64_t>(n) + 1);
    SeededDice chooser(static_cast<std::uint64_t>(n) + 1'000'000);
    GenerationOptions options;
    options.CompleteInitialCareer = chooser.RollDie(2) == 1;
    options.AgingCharacter = chooser.RollDie(2) == 1;
    options.StarterTrappings = chooser.RollDie(2) == 1;
    options.KeepTrappings = chooser.RollDie(2) == 1;
    CreationChoices choices;
    std::tie(choices.Race, choices.CareerClass) = kinds[static_cast<std::size_t>(n) % kinds.size()];

    Character c;
    ProgramValues program;
    ResetCharacter(c, program);
    try {
      RunCreation(c, choices, options, files, dice);
    } catch (const Error& error) {
      FAIL() << "character " << n << ": " << error.what();
    }
    for (int step = 0; step < kAdvancements; ++step) {
      const Character before = c;
      AdvancementChoices advance;
      advance.Mode = HasTrueAdvancements(c) && chooser.RollDie(2) == 1
                         ? AdvanceMode::kTrueAdvancement
                         : AdvanceMode::kNewBasicCareer;
      try {
        RunAdvancement(c, advance, options, files, dice);
      } catch (const Error& error) {
        FAIL() << "character " << n << ", advancement " << step + 1 << " from "
               << before.CareerPath[0] << ": " << error.what();
      }
      ++advancements;
      const std::string where = "character " + std::to_string(n) + " into " + c.CareerPath[0];
      ASSERT_EQ(c.CareerCount, before.CareerCount + 1) << where;
      ASSERT_EQ(c.CareerPath[0], c.CareerPath[c.CareerCount]) << where;
      const std::set<std::string> had = SkillsOf(before);
      const std::set<std::string> has = SkillsOf(c);
      ASSERT_TRUE(std::includes(has.begin(), has.end(), had.begin(), had.end())) << where;
      const int charged = 100 + 100 * StepsBetween(before.CurrentProfile, c.CurrentProfile) +
                          100 * static_cast<int>(has.size() - had.size());
      const int discount = InOneFamily(before.CareerPath[0], c.CareerPath[0]) ? 50 : 0;
      const int spent = c.ExperienceUsed - before.ExperienceUsed;
      ASSERT_TRUE(spent == charged || spent == charged - discount)
          << where << ": " << spent << " for " << charged;
      ASSERT_EQ(c.Age, before.Age + (options.AgingCharacter ? 4 : 0)) << where;
      ASSERT_GE(c.GoldCrowns, 0) << where;
      ASSERT_GE(c.MagickPoints, before.MagickPoints) << where;
    }
  }
  EXPECT_EQ(advancements, kCharacters * kAdvancements);
}

// The minimums a game master may count on, computed from the data as it is.

const std::vector<std::string> kClasses = {"Warrior", "Ranger", "Rogue", "Academic"};

std::string Percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", 100 * share);
  return text;
}

double ShareOf(int count, std::size_t of) {
  return of == 0 ? 0 : static_cast<double>(count) / static_cast<double>(of);
}

bool IsBasicFile(const std::string& file) {
  return file == "warrior.car" || file == "ranger.car" || file == "rogue.car" ||
         file == "academic.car" || file == "thieves.car" || file == "entertai.car" ||
         file == "artisans.car";
}

// Every career record of the data, read once.
struct ShippedRecords {
  CommandFiles files{ShippedFolder()};
  odds::CareerOdds odds{files};
  std::vector<odds::CareerPlace> places = odds.AllCareers();
  std::map<odds::CareerPlace, CareerRecord> records;

  ShippedRecords() {
    for (const odds::CareerPlace& place : places) {
      records.emplace(place, ReadCareerRecord(files.Open(place.File), place.Career));
    }
  }
};

ShippedRecords& Shipped() {
  static ShippedRecords shipped;
  return shipped;
}

// The distinct texts of a name or skill list, each read after its numbers.
std::set<std::string> ListTexts(const DataFiles& files, const std::string& list, int numbers) {
  TextFile file = files.Open(list);
  std::set<std::string> texts;
  while (!file.OnlyBlanksLeft()) {
    for (int i = 0; i < numbers; ++i) file.ReadNumber();
    const std::string text = file.ReadTextAfterNumbers();
    if (!text.empty()) texts.insert(text);
  }
  return texts;
}

// Each class table offers at least 20 careers drawn at random (its first line
// is never drawn), and none of a Human's basic careers is likelier than 12%.
TEST(ShippedData, ClassTablesOfferManyCareersNoneTooLikely) {
  ShippedRecords& shipped = Shipped();
  for (const std::string& career_class : kClasses) {
    std::set<std::string> drawn;
    for (const odds::ItemChance& item : shipped.odds.InitialItems("Human", career_class)) {
      if (item.Probability > 0) drawn.insert(item.Item);
    }
    EXPECT_GE(drawn.size(), 20u) << career_class;
    double highest = 0;
    std::string likeliest;
    for (const odds::CareerChance& career : shipped.odds.InitialCareers("Human", career_class)) {
      if (career.Probability > highest) highest = career.Probability, likeliest = career.Career;
    }
    EXPECT_LE(highest, 0.12) << career_class << ": " << likeliest;
    RecordProperty(career_class, std::to_string(drawn.size()) +
                                     " careers drawn; likeliest for a Human " + likeliest + " " +
                                     Percent(highest));
  }
}

// At least 40 advanced careers; at least six magickal kinds with all four levels.
TEST(ShippedData, OffersManyAdvancedAndMagickalCareers) {
  ShippedRecords& shipped = Shipped();
  int advanced = 0;
  std::map<std::string, std::set<std::string>> levels;  // magickal kind -> its levels
  const std::regex level(R"((.+) - Level ([1-4]))");
  for (const odds::CareerPlace& place : shipped.places) {
    if (place.File == "advanced.car") ++advanced;
    std::smatch match;
    if (place.File == "magickal.car" && std::regex_match(place.Career, match, level)) {
      levels[match[1]].insert(match[2]);
    }
  }
  const auto kinds = std::count_if(levels.begin(), levels.end(),
                                   [](const auto& kind) { return kind.second.size() == 4; });
  EXPECT_GE(advanced, 40);
  EXPECT_GE(kinds, 6);
  RecordProperty("advanced", advanced);
  RecordProperty("magickal_kinds", static_cast<int>(kinds));
}

// Names of one period: none that reads as of the last century, none with
// associations a table would avoid.
TEST(ShippedData, NamesAreOfOnePeriod) {
  const std::set<std::string> avoided = {"Adolf",  "Heinz", "Horst", "Kurt",     "Dieter",
                                         "Detlef", "Inge",  "Ute",   "Gabriele", "Brigitte"};
  for (const NameList& list : kNameLists) {
    for (const std::string& name : ListTexts(Shipped().files, list.File, 1)) {
      EXPECT_EQ(avoided.count(name), 0u) << list.File << ": " << name;
    }
  }
}

// Two spellings of one name fall together: lower case, no "h" but a first one,
// "ae" as "e", no last vowel ("Margarethe" and "Margarete", "Michael" and
// "Michel", "Anna" and "Anne").
std::string SpellingKey(const std::string& name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string key;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    if (i > 0 && lower[i] == 'h') continue;
    if (lower[i] == 'e' && !key.empty() && key.back() == 'a')
      key.back() = 'e';
    else
      key += lower[i];
  }
  if (key.size() > 1 && std::string("aeiouy").find(key.back()) != std::string::npos) key.pop_back();
  return key;
}

// One spelling per name, across all the lists of one gender.
TEST(ShippedData, EachNameIsSpelledOneWay) {
  using namespace name_list;
  const std::vector<std::vector<NameList>> genders = {
      {kHumanMale, kCompoundMale, kScholarMale, kDwarfMale},
      {kHumanFemale, kCompoundFemale, kScholarFemale, kDwarfFemale}};
  int clashes = 0;
  for (const std::vector<NameList>& lists : genders) {
    std::map<std::string, std::pair<std::string, std::string>> seen;  // key -> name, list
    for (const NameList& list : lists) {
      for (const std::string& name : ListTexts(Shipped().files, list.File, 1)) {
        const auto [at, fresh] = seen.emplace(SpellingKey(name), std::pair{name, list.File});
        if (fresh || at->second.first == name) continue;
        ++clashes;
        ADD_FAILURE() << list.File << ": " << name << " is " << at->second.second << ": "
                      << at->second.first << " spelled another way";
      }
    }
  }
  RecordProperty("spelled_two_ways", clashes);
}

// Whether two names are one letter apart: one changed, added or dropped.
bool OneLetterApart(const std::string& a, const std::string& b) {
  if (a.size() == b.size()) {
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ == 1;
  }
  const std::string& shorter = a.size() < b.size() ? a : b;
  const std::string& longer = a.size() < b.size() ? b : a;
  if (longer.size() != shorter.size() + 1) return false;
  std::size_t i = 0;
  while (i < shorter.size() && shorter[i] == longer[i]) ++i;
  return shorter.compare(i, std::string::npos, longer, i + 1, std::string::npos) == 0;
}

// Dwarf names vary: no ending of three letters on more than 8% of a list, and
// at most ten pairs of names one letter apart.
TEST(ShippedData, DwarfNamesVary) {
  for (const NameList& list : {name_list::kDwarfMale, name_list::kDwarfFemale}) {
    const std::set<std::string> names = ListTexts(Shipped().files, list.File, 1);
    const std::vector<std::string> all(names.begin(), names.end());
    std::map<std::string, int> endings;
    for (const std::string& name : all) {
      if (name.size() >= 3) ++endings[name.substr(name.size() - 3)];
    }
    std::pair<std::string, int> commonest{"", 0};
    for (const auto& ending : endings) {
      if (ending.second > commonest.second) commonest = ending;
    }
    int pairs = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) pairs += OneLetterApart(all[i], all[j]);
    }
    EXPECT_LE(ShareOf(commonest.second, all.size()), 0.08) << list.File << ": -" << commonest.first;
    EXPECT_LE(pairs, 10) << list.File;
    RecordProperty(std::string(list.File) + "_commonest_ending",
                   "-" + commonest.first + " " + Percent(ShareOf(commonest.second, all.size())));
    RecordProperty(std::string(list.File) + "_pairs_one_letter_apart", pairs);
  }
}

TEST(ShippedData, NameListsAreLong) {
  const struct {
    const char* list;
    std::size_t least;
  } lists[] = {{"human-m.nam", 300},  {"human-f.nam", 300},  {"human-mc.nam", 120},
               {"human-fc.nam", 120}, {"human-mo.nam", 120}, {"human-fo.nam", 120},
               {"Dwarf-m.nam", 150},  {"Dwarf-f.nam", 150},  {"Elf-p.nam", 80},
               {"Elf-sm.nam", 60},    {"Elf-sf.nam", 60}};
  for (const auto& list : lists) {
    const std::size_t names = ListTexts(Shipped().files, list.list, 1).size();
    EXPECT_GE(names, list.least) << list.list;
    RecordProperty(list.list, static_cast<int>(names));
  }
}

// Each skill list offers at least 60 skills, and a career teaches every one.
TEST(ShippedData, SkillListsAreLongAndTaught) {
  ShippedRecords& shipped = Shipped();
  std::set<std::string> taught;
  for (const auto& [place, record] : shipped.records) {
    for (const ChanceEntry& skill : record.Skills) taught.insert(skill.Text);
  }
  for (const std::string& career_class : kClasses) {
    const std::string list = SkillListOf(career_class);
    const std::set<std::string> skills = ListTexts(shipped.files, list, 5);
    EXPECT_GE(skills.size(), 60u) << list;
    for (const std::string& skill : skills)
      EXPECT_EQ(taught.count(skill), 1u) << list << ": " << skill;
    RecordProperty(list, static_cast<int>(skills.size()));
  }
}

// The web of exits: ways back into basic careers, no hubs, no dead ends, and
// ways into and on through the magickal careers.
TEST(ShippedData, ExitsMakeABalancedWeb) {
  ShippedRecords& shipped = Shipped();
  std::map<std::string, std::set<odds::CareerPlace>>
      sources;  // an exit's name (a family by its bare name)
  const std::regex higher(R"(.+ - Level [2-4])");
  for (const auto& [place, record] : shipped.records) {
    if (record.Exits.front() == kNoExits) continue;
    for (const std::string& entry : record.Exits) {
      const std::string target(ExitCareerName(entry));
      if (target != place.Career) sources[target].insert(place);
    }
    if (place.File == "advanced.car") {
      EXPECT_TRUE(std::any_of(
          record.Exits.begin(), record.Exits.end(),
          [](const std::string& entry) { return IsBasicFile(FileOfCode(ExitFileCode(entry))); }))
          << place.Career << " has no way back into a basic career";
    }
    if (place.File == "magickal.car" && std::regex_match(place.Career, higher)) {
      const std::set<std::string> ways(record.Exits.begin(), record.Exits.end());
      EXPECT_GT(ways.size(), 1u) << place.Career;
    }
  }
  std::size_t most = 0;
  std::string hub;
  for (const auto& [target, from] : sources) {
    EXPECT_LE(from.size(), 12u) << target << " is an exit of " << from.size() << " careers";
    if (from.size() > most) most = from.size(), hub = target;
  }
  std::size_t fewest_basic = 1000;
  for (const std::string& career_class : kClasses) {
    for (const odds::ItemChance& item : shipped.odds.InitialItems("Human", career_class)) {
      const std::size_t from = sources[item.Item].size();
      EXPECT_GE(from, 2u) << item.Item << " is an exit of " << from << " careers";
      fewest_basic = std::min(fewest_basic, from);
    }
  }
  std::size_t fewest_magick = 1000;
  for (const auto& [place, record] : shipped.records) {
    if (place.File != "magickal.car" || !place.Career.ends_with(" - Level 1")) continue;
    const auto& from = sources[place.Career];
    const auto outside = std::count_if(
        from.begin(), from.end(),
        [](const odds::CareerPlace& source) { return source.File != "magickal.car"; });
    EXPECT_GE(outside, 3) << place.Career << " is an exit of " << outside
                          << " basic or advanced careers";
    fewest_magick = std::min(fewest_magick, static_cast<std::size_t>(outside));
  }
  RecordProperty("most_often_an_exit", hub + " " + std::to_string(most));
  RecordProperty("fewest_sources_of_a_basic_career", static_cast<int>(fewest_basic));
  RecordProperty("fewest_sources_of_a_magickal_level_1", static_cast<int>(fewest_magick));
}

// A magickal career's kind and level: "Cleric - Level 2" is of the kind
// "Cleric", level 2; level 0 for any other career.
struct Magick {
  std::string Kind;
  int Level = 0;
};

Magick MagickOf(const std::string& career) {
  static const std::regex level(R"((.+) - Level ([1-4]))");
  std::smatch match;
  if (!std::regex_match(career, match, level)) return {};
  return {match[1], std::stoi(match[2])};
}

bool IsClericOrDruid(const std::string& kind, const char* which) {
  return kind.rfind(which, 0) == 0;
}

// The magickal kinds keep their order: another kind is entered only at its
// Level 1, from any career; a level never leads back down its own kind; clerics
// and druids never lead into each other.
TEST(ShippedData, MagickalKindsKeepTheirOrder) {
  int crossings = 0;
  for (const auto& [place, record] : Shipped().records) {
    const Magick from = MagickOf(place.Career);
    for (const std::string& entry : record.Exits) {
      if (entry == kNoExits || ExitFileCode(entry) != "Mag") continue;
      const std::string target(ExitCareerName(entry));
      const Magick to = MagickOf(target);
      const std::string step = place.Career + " -> " + target;
      if (to.Kind != from.Kind) {
        EXPECT_EQ(to.Level, 1) << step << " enters another kind above its first level";
        ++crossings;
      } else {
        EXPECT_GT(to.Level, from.Level) << step << " leads back down its own kind";
      }
      for (const auto& [one, other] : {std::pair{"Cle", "Dru"}, std::pair{"Dru", "Cle"}}) {
        EXPECT_FALSE(IsClericOrDruid(from.Kind, one) && IsClericOrDruid(to.Kind, other)) << step;
      }
    }
  }
  RecordProperty("ways_into_another_kind_or_into_magick", crossings);
}

// Characters made at random and advanced by random exits spend their first 20
// careers spread over the web: advanced careers at most 55% of the time, no
// career above 4%, every career at least 0.05% (a sensible exit wins over a
// busier web).
TEST(ShippedData, TheLongRunIsSpread) {
  const odds::LongRun run = odds::LongRunShares(Shipped().odds, 20);
  EXPECT_EQ(run.Unreached.size(), 0u);
  double advanced = 0;
  for (const odds::FileShare& file : run.Files) {
    if (file.File == "advanced.car") advanced = file.Share;
  }
  EXPECT_LE(advanced, 0.55);
  ASSERT_FALSE(run.Shares.empty());
  // Highest share first.
  EXPECT_LE(run.Shares.front().Share, 0.04) << run.Shares.front().Career;
  EXPECT_GE(run.Shares.back().Share, 0.0005) << run.Shares.back().Career;
  RecordProperty("advanced_share", Percent(advanced));
  RecordProperty("highest", run.Shares.front().Career + " " + Percent(run.Shares.front().Share));
  RecordProperty("lowest", run.Shares.back().Career + " " + Percent(run.Shares.back().Share));
  RecordProperty("careers", static_cast<int>(run.Shares.size()));
}

// What a trapping is, by the words of its name (whole words, any case).
const std::set<std::string> kClothingWords = {
    "clothes", "clothing", "coat",      "cloak",     "robe",    "robes",  "gown",
    "dress",   "habit",    "vestments", "tabard",    "surcoat", "livery", "tunic",
    "doublet", "jerkin",   "jacket",    "waistcoat", "smock",   "apron",  "leathers",
    "costume", "costumes", "motley",    "breeches",  "tights",  "hose",   "shawl"};
const std::set<std::string> kWeaponWords = {
    "weapon",   "sword",      "axe",     "mace",         "dagger",     "knife",    "knives",
    "spear",    "pike",       "halberd", "lance",        "bow",        "crossbow", "sling",
    "pistol",   "arquebus",   "cudgel",  "staff",        "rapier",     "cutlass",  "gauche",
    "garrotte", "whip",       "dusters", "flail",        "greatsword", "hatchet",  "maul",
    "billhook", "smallsword", "club",    "quarterstaff", "dirk",       "falchion", "longbow",
    "handgun",  "javelin",    "harpoon", "boathook",     "stiletto",   "penknife"};
// The tools of a trade: a craftsman's, a scholar's, a showman's, a beggar's.
const std::set<std::string> kToolWords = {
    "tools",     "tool",      "kit",       "hammer",    "sledgehammer", "saw",      "chisels",
    "pick",      "picks",     "shovel",    "spade",     "net",          "rod",      "traps",
    "snares",    "scales",    "weights",   "ledger",    "book",         "books",    "abacus",
    "mallet",    "tongs",     "crowbar",   "needles",   "shears",       "pestle",   "alembic",
    "awl",       "adze",      "burins",    "hook",      "pole",         "crook",    "sickle",
    "pitchfork", "rake",      "last",      "loupe",     "lenses",       "lens",     "instruments",
    "bag",       "satchel",   "spellbook", "astrolabe", "backstaff",    "compass",  "spyglass",
    "charts",    "chart",     "maps",      "map",       "glass",        "pipe",     "wheel",
    "furnace",   "kettle",    "pan",       "sieve",     "line",         "chain",    "board",
    "type",      "plates",    "seal",      "seals",     "pot",          "wax",      "papers",
    "parchment", "vellum",    "paper",     "inks",      "chalk",        "chalks",   "writing",
    "desk",      "tally",     "cards",     "dice",      "cups",         "balls",    "clubs",
    "whistle",   "horn",      "bell",      "trumpet",   "lute",         "drum",     "fork",
    "songbook",  "key",       "keys",      "lockbox",   "strongbox",    "manacles", "padlocks",
    "handbills", "pamphlets", "cart",      "wagon",     "boat",         "skiff",    "goad",
    "ladder",    "lantern",   "torches",   "moulds",    "greasepaint",  "script",   "bauble",
    "dummy",     "falcon",    "gauntlet",  "jesses",    "bowl",         "crutch",   "stick",
    "sack",      "handcart",  "razor",     "blade",     "soapbox",      "crozier",  "symbol",
    "wigs"};
const std::set<std::string> kMountWords = {"horse", "horses", "warhorse", "mule",
                                           "mules", "pony",   "ponies"};

std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  return words;
}

bool Names(const std::string& text, const std::set<std::string>& kind) {
  const std::set<std::string> words = WordsOf(text);
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& word) { return kind.count(word) != 0; });
}

// 2,000 new characters, all chosen at random, made with the default options
// (the class kit dropped when the career is entered).
const std::vector<Character>& NewCharacters() {
  static const std::vector<Character> characters = [] {
    std::vector<Character> made(2000);
    for (std::size_t n = 0; n < made.size(); ++n) {
      SeededDice dice(static_cast<std::uint64_t>(n) + 7);
      ProgramValues program;
      ResetCharacter(made[n], program);
      RunCreation(made[n], CreationChoices{}, GenerationOptions{}, Shipped().files, dice);
    }
    return made;
  }();
  return characters;
}

// New characters are dressed and hold a weapon or a tool of their trade.
TEST(ShippedData, NewCharactersAreDressedAndEquipped) {
  int dressed = 0;
  int equipped = 0;
  int both = 0;
  for (const Character& c : NewCharacters()) {
    bool clothing = false;
    bool kit = false;
    for (int i = 1; i <= c.TrappingCount; ++i) {
      clothing = clothing || Names(c.Trappings[i], kClothingWords);
      kit = kit || Names(c.Trappings[i], kWeaponWords) || Names(c.Trappings[i], kToolWords);
    }
    dressed += clothing;
    equipped += kit;
    both += clothing && kit;
  }
  const std::size_t made = NewCharacters().size();
  EXPECT_GE(ShareOf(both, made), 0.95);
  RecordProperty("dressed", Percent(ShareOf(dressed, made)));
  RecordProperty("weapon_or_tool", Percent(ShareOf(equipped, made)));
  RecordProperty("both", Percent(ShareOf(both, made)));
}

// Every skill of a weapon, and what counts as that weapon (a trapping's text,
// any case; ammunition never counts).
const std::vector<std::pair<std::string, std::regex>>& WeaponSkills() {
  static const std::vector<std::pair<std::string, std::regex>> skills = [] {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"Pike Drill", R"(\bpike\b)"},
        {"Halberd Drill", R"(\b(halberd|bill)\b)"},
        {"Greatsword Drill", R"(\bgreatsword\b)"},
        {"Flail Drill", R"(\bflail\b)"},
        {"Tilting", R"(\blance\b)"},
        {"Crossbow Drill", R"(\bcrossbow\b)"},
        {"Longbow Drill", R"(\blongbow\b)"},
        {"Fencing", R"(\b(rapier|smallsword)\b)"},
        {"Knife Throwing", R"(\bthrowing knives\b)"},
        {"Axe Throwing", R"(\bthrowing axes\b)"},
        {"Whip Fighting", R"(\bwhip\b)"},
        {"Garrotting", R"(\bgarrotte\b)"},
        {"Handgun Drill", R"(\b(pistol|arquebus|handgun)s?\b)"},
        {"Spec. Weapon - Sling", R"(\bsling\b)"},
        {"Shield Fighting", R"(\b(shield|buckler)\b)"},
    };
    std::vector<std::pair<std::string, std::regex>> compiled;
    for (const auto& [skill, weapon] : table) {
      compiled.emplace_back(skill, std::regex(weapon, std::regex::icase));
    }
    return compiled;
  }();
  return skills;
}

bool IsArcane(const std::string& skill) {
  return skill.starts_with("Spell Tongue - ") || skill == "Enchantment Lore" ||
         skill == "Lore of the Dead" || skill == "Lore of Fiends";
}

// No skill of a weapon but those of the table above: a new one is added there,
// with what counts as its weapon.
TEST(ShippedData, EveryWeaponSkillIsKnown) {
  // A weapon's skill is "... Weapon - X" or "X Drill"; Weapon Care is no weapon's.
  const std::regex weapon_like(R"(weapon - | drill$)", std::regex::icase);
  std::set<std::string> known;
  for (const auto& [skill, weapon] : WeaponSkills()) known.insert(skill);
  for (const auto& [place, record] : Shipped().records) {
    for (const ChanceEntry& skill : record.Skills) {
      if (std::regex_search(skill.Text, weapon_like)) {
        EXPECT_EQ(known.count(skill.Text), 1u) << place.Career << ": " << skill.Text;
      }
    }
  }
}

// Skills fit the kit: a weapon skill comes with its weapon, magick's tongues
// and lores with magick, reading matter with letters; and nearly everyone is
// armed.
TEST(ShippedData, NewCharactersSkillsFitTheirKit) {
  int unarmed_skill = 0;
  int without_magick = 0;
  int arcane_without_magick = 0;
  int unread = 0;
  int armed = 0;
  std::map<std::string, int> unmatched;  // weapon skill -> characters without its weapon
  for (const Character& c : NewCharacters()) {
    std::vector<std::string> trappings;
    for (int i = 1; i <= c.TrappingCount; ++i) {
      if (!IsAmmunition(c.Trappings[i])) trappings.push_back(c.Trappings[i]);
    }
    const std::set<std::string> skills = SkillsOf(c);
    bool lacks_weapon = false;
    for (const auto& [skill, weapon] : WeaponSkills()) {
      if (skills.count(skill) == 0) continue;
      const bool held = std::any_of(trappings.begin(), trappings.end(), [&](const std::string& t) {
        return std::regex_search(t, weapon);
      });
      if (!held) ++unmatched[skill], lacks_weapon = true;
    }
    unarmed_skill += lacks_weapon;
    if (c.MagickPoints == 0) {
      ++without_magick;
      arcane_without_magick += std::any_of(skills.begin(), skills.end(), IsArcane);
    }
    const bool reads = skills.count("Reading and Writing") != 0;
    unread += !reads && std::any_of(trappings.begin(), trappings.end(),
                                    [](const std::string& t) { return IsReadingMatter(t); });
    armed += std::any_of(trappings.begin(), trappings.end(),
                         [](const std::string& t) { return Names(t, kWeaponWords); });
  }
  const std::size_t made = NewCharacters().size();
  EXPECT_LE(ShareOf(unarmed_skill, made), 0.05);
  EXPECT_LE(ShareOf(arcane_without_magick, static_cast<std::size_t>(without_magick)), 0.01);
  EXPECT_EQ(unread, 0);
  EXPECT_GE(ShareOf(armed, made), 0.95);
  std::string worst;
  for (const auto& [skill, count] : unmatched) worst += skill + " " + std::to_string(count) + "; ";
  RecordProperty("weapon_skill_without_its_weapon", Percent(ShareOf(unarmed_skill, made)));
  RecordProperty("weapon_skills_unmatched", worst);
  RecordProperty("arcane_without_magick",
                 Percent(ShareOf(arcane_without_magick, static_cast<std::size_t>(without_magick))));
  RecordProperty("reading_matter_unread", unread);
  RecordProperty("armed", Percent(ShareOf(armed, made)));
}

// Trappings are things a person carries, told in one voice: none in the second
// person, no fixture of a workshop, nothing from after the 1500s.
TEST(ShippedData, TrappingsAreCarriedAndToldInOneVoice) {
  const std::set<std::string> not_carried = {
      "you",   "your",    "vat",      "vats",      "anvil",  "forge",      "kiln",   "loom",
      "press", "soapbox", "spyglass", "telescope", "tuning", "cigarettes", "matches"};
  int trappings = 0;
  for (const auto& [place, record] : Shipped().records) {
    for (const ChanceEntry& trapping : record.Trappings) {
      ++trappings;
      for (const std::string& word : WordsOf(trapping.Text)) {
        EXPECT_EQ(not_carried.count(word), 0u) << place.Career << ": " << trapping.Text;
      }
    }
  }
  RecordProperty("trappings", trappings);
}

// Whatever a record gives is usable: a missile weapon comes with what it
// shoots, a mount with a saddle and harness, each at least as likely as it.
TEST(ShippedData, KitsComeComplete) {
  int missiles = 0;
  int mounts = 0;
  for (const auto& entry : Shipped().records) {
    const odds::CareerPlace& place = entry.first;
    const CareerRecord& record = entry.second;
    auto best = [&](auto&& wanted) {
      std::int32_t chance = -1;
      for (const ChanceEntry& other : record.Trappings) {
        if (wanted(other.Text)) chance = std::max(chance, other.Chance);
      }
      return chance;
    };
    for (const ChanceEntry& trapping : record.Trappings) {
      for (const std::vector<std::string>& ammunition : AmmunitionNeeded(trapping.Text)) {
        ++missiles;
        EXPECT_GE(best([&](const std::string& text) { return IsAmmunitionOf(text, ammunition); }),
                  trapping.Chance)
            << place.Career << ": " << trapping.Text << " without " << ammunition.front();
      }
      const std::set<std::string> words = WordsOf(trapping.Text);
      if (!Names(trapping.Text, kMountWords) || words.count("saddle") != 0 ||
          words.count("harness") != 0)
        continue;
      ++mounts;
      EXPECT_GE(best([](const std::string& text) { return WordsOf(text).count("saddle") != 0; }),
                trapping.Chance)
          << place.Career << ": " << trapping.Text << " without a saddle";
      EXPECT_GE(best([](const std::string& text) { return WordsOf(text).count("harness") != 0; }),
                trapping.Chance)
          << place.Career << ": " << trapping.Text << " without a harness";
    }
  }
  RecordProperty("missile_weapons", missiles);
  RecordProperty("mounts", mounts);
}

}  // namespace
}  // namespace chargen
