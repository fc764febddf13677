// The data files shipped in data/: checked, and soaked with long lives.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "careers/Families.h"
#include "cli/CheckData.h"
#include "model/CommandError.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

namespace chargen {
namespace {

const FolderFiles kShipped(CHARGEN_DATA_DIR);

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
    const int step = (characteristic.name == "WS" || characteristic.name == "BS" || characteristic.name == "Dex" ||
                      characteristic.name == "Ld" || characteristic.name == "Int" || characteristic.name == "Cl" ||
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
  const CachedFolderFiles files(CHARGEN_DATA_DIR);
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
    } catch (const CommandError& error) {
      FAIL() << "character " << n << ": " << error.what();
    }
    for (int step = 0; step < kAdvancements; ++step) {
      const Character before = c;
      AdvancementChoices advance;
      advance.Mode = HasTrueAdvancements(c) && chooser.RollDie(2) == 1 ? AdvanceMode::kTrueAdvancement
                                                                        : AdvanceMode::kNewBasicCareer;
      try {
        RunAdvancement(c, advance, options, files, dice);
      } catch (const CommandError& error) {
        FAIL() << "character " << n << ", advancement " << step + 1 << " from " << before.CareerPath[0] << ": "
               << error.what();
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
      ASSERT_TRUE(spent == charged || spent == charged - discount) << where << ": " << spent << " for " << charged;
      ASSERT_EQ(c.Age, before.Age + (options.AgingCharacter ? 4 : 0)) << where;
      ASSERT_GE(c.GoldCrowns, 0) << where;
      ASSERT_GE(c.MagickPoints, before.MagickPoints) << where;
    }
  }
  EXPECT_EQ(advancements, kCharacters * kAdvancements);
}

}  // namespace
}  // namespace chargen
