// The odds against characters made by the real creation and advancement
// sequences with seeded dice: every figure of the three reports must agree
// with the counts within four standard errors (and one count, for the
// smallest chances), and what the odds call impossible must never happen.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "careers/Families.h"
#include "model/Error.h"
#include "odds/CareerOdds.h"
#include "odds/LongRun.h"
#include "odds/OddsFixture.h"
#include "rules/Race.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"

namespace chargen::odds {
namespace {

// How many careers the long run of the shipped data follows: every one of the
// default twenty would take half a minute; CHARGEN_ODDS_CAREERS asks for more.
int ShippedCareers() {
  if (const char* set = std::getenv("CHARGEN_ODDS_CAREERS")) return std::atoi(set);
  return 5;
}

// How many characters each simulation makes: CHARGEN_ODDS_CHARACTERS, else
// 100,000 (5,000 under AddressSanitizer, whose unoptimised build is some
// twenty times slower).
long Characters() {
  if (const char* set = std::getenv("CHARGEN_ODDS_CHARACTERS")) return std::atol(set);
#if defined(__SANITIZE_ADDRESS__)
  return 5'000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return 5'000;
#endif
#endif
  return 100'000;
}

// The files the rules open, watched: the last career file opened by an entry
// is the one its record was read from.
class WatchedFiles final : public DataFiles {
 public:
  explicit WatchedFiles(const DataFiles& inner) : inner_(inner) {}

  TextFile Open(const std::string& name) const override {
    TextFile file = inner_.Open(name);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".car") == 0) last_career_file_ = name;
    return file;
  }

  CareerPlace Entered(const Character& character) const {
    return {character.CareerPath[0], last_career_file_};
  }

 private:
  const DataFiles& inner_;
  mutable std::string last_career_file_;
};

using Counts = std::map<CareerPlace, long>;

// Sums over characters of X (times a career is held), X*X and X*Y (Y: the
// path's length), for the standard error of a share of all careers held.
struct ShareSums {
  double x = 0, xx = 0, xy = 0;
};

struct Simulation {
  long characters = 0;
  Counts initial;
  std::map<CareerPlace, Counts> exits;                         // from -> to
  std::map<std::string, std::map<CareerPlace, Counts>> basic;  // race -> from -> to
  std::map<CareerPlace, ShareSums> shares;
  std::map<std::string, ShareSums> files;
  double y = 0, yy = 0;
};

template <typename Key>
void AddShare(std::map<Key, ShareSums>& sums, const std::map<Key, long>& held, long length) {
  for (const auto& [key, times] : held) {
    ShareSums& sum = sums[key];
    sum.x += times;
    sum.xx += double(times) * times;
    sum.xy += double(times) * length;
  }
}

Simulation Simulate(const DataFiles& data, long characters, int careers, std::uint64_t seed) {
  WatchedFiles files(data);
  SeededDice dice(seed);
  const GenerationOptions options;
  Simulation sim;
  sim.characters = characters;
  AdvancementChoices basic;
  basic.Mode = AdvanceMode::kNewBasicCareer;
  for (long i = 0; i < characters; ++i) {
    Character character;
    ProgramValues program;
    ResetCharacter(character, program);
    RunCreation(character, CreationChoices{}, options, files, dice);
    CareerPlace now = files.Entered(character);
    ++sim.initial[now];

    Character other = character;
    RunAdvancement(other, basic, options, files, dice);
    ++sim.basic[character.Race][now][files.Entered(other)];

    Counts held;
    std::map<std::string, long> held_files;
    long length = 0;
    for (int step = 1; step <= careers; ++step) {
      ++held[now];
      ++held_files[now.File];
      ++length;
      if (step == careers || !HasTrueAdvancements(character)) break;
      RunAdvancement(character, AdvancementChoices{}, options, files, dice);
      const CareerPlace next = files.Entered(character);
      ++sim.exits[now][next];
      now = next;
    }
    AddShare(sim.shares, held, length);
    AddShare(sim.files, held_files, length);
    sim.y += length;
    sim.yy += double(length) * length;
  }
  return sim;
}

// The chance that a count of Binomial(n, p) lies at least as far out as count,
// on count's side of the mean: exact while the spread is small, where a normal
// curve would misjudge a rare career seen once or twice, and normal beyond.
double TailChance(long n, double p, long count) {
  if (p > 0.5) return TailChance(n, 1 - p, n - count);
  const double mean = double(n) * p;
  const double spread = std::sqrt(mean * (1 - p));
  if (spread >= 5)
    return 0.5 * std::erfc((std::abs(double(count) - mean) - 0.5) / spread / std::sqrt(2.0));
  auto chance = [&](long k) {
    return std::exp(std::lgamma(double(n) + 1) - std::lgamma(double(k) + 1) -
                    std::lgamma(double(n - k) + 1) + double(k) * std::log(p) +
                    double(n - k) * std::log1p(-p));
  };
  double tail = 0;
  if (double(count) <= mean) {
    for (long k = 0; k <= count; ++k) tail += chance(k);
  } else {
    for (long k = count; k <= n; ++k) {
      const double term = chance(k);
      tail += term;
      if (term < 1e-18 * tail) break;
    }
  }
  return tail;
}

// The same for a sum of counts of several binomials of small chances, whose
// mean and variance are given: normal when the spread allows, else Poisson.
double SumTailChance(double mean, double variance, long count) {
  const double spread = std::sqrt(variance);
  if (spread >= 5)
    return 0.5 * std::erfc((std::abs(double(count) - mean) - 0.5) / spread / std::sqrt(2.0));
  if (mean == 0) return count == 0 ? 1 : 0;
  auto chance = [&](long k) {
    return std::exp(double(k) * std::log(mean) - mean - std::lgamma(double(k) + 1));
  };
  double tail = 0;
  if (double(count) <= mean) {
    for (long k = 0; k <= count; ++k) tail += chance(k);
  } else {
    for (long k = count;; ++k) {
      const double term = chance(k);
      tail += term;
      if (term < 1e-18 * tail) break;
    }
  }
  return tail;
}

// Four standard errors on one side of a normal curve.
constexpr double kFourStandardErrors = 3.167e-5;

// Counts out of n against chances; every figure of either side is compared.
void ExpectAgrees(const std::vector<CareerChance>& chances, const Counts& counts, long n,
                  const std::string& what) {
  std::map<CareerPlace, double> expected;
  for (const CareerChance& chance : chances)
    expected[{chance.Career, chance.File}] = chance.Probability;
  for (const auto& [place, count] : counts) {
    if (!expected.count(place))
      ADD_FAILURE() << what << ": " << place.Career << " (" << place.File << ") happened " << count
                    << " times, but its chance is 0";
  }
  for (const auto& [place, p] : expected) {
    const auto found = counts.find(place);
    const long seen = found == counts.end() ? 0 : found->second;
    EXPECT_GE(TailChance(n, p, seen), kFourStandardErrors)
        << what << ": " << place.Career << " (" << place.File << ") chance " << p << ", " << seen
        << " of " << n;
  }
}

template <typename Key>
void ExpectShare(const Simulation& sim, const std::map<Key, ShareSums>& sums, const Key& key,
                 double expected, const std::string& what) {
  const auto found = sums.find(key);
  if (found == sums.end()) {
    // Never held: fair only while so few were due that none at all is not
    // beyond four standard errors (a Poisson count of 0).
    EXPECT_GE(std::exp(-expected * sim.y), kFourStandardErrors)
        << what << ": share " << expected << ", but never held in " << sim.y << " careers";
    return;
  }
  const ShareSums& s = found->second;
  ASSERT_GT(expected, 0.0) << what << ": held " << s.x << " times, but its share is 0";
  const double share = s.x / sim.y;
  const double spread = s.xx - 2 * share * s.xy + share * share * sim.yy;  // sum of (X - share*Y)^2
  const double error = std::sqrt(std::max(spread, 0.0)) / sim.y;
  EXPECT_LE(std::abs(share - expected), 4 * error + 1 / sim.y)
      << what << ": share " << expected << ", seen " << share;
}

void ExpectReportsAgree(const DataFiles& data, int careers, std::uint64_t seed) {
  const Simulation sim = Simulate(data, Characters(), careers, seed);
  CareerOdds odds(data);

  ExpectAgrees(odds.InitialCareers("Random", "Random"), sim.initial, sim.characters, "initial");

  for (const auto& [from, to] : sim.exits) {
    long n = 0;
    for (const auto& [place, count] : to) n += count;
    ExpectAgrees(odds.ExitCareers(from.Career, odds.ExitsOf(from)), to, n,
                 "exits of " + from.Career);
  }

  // The new basic careers of each race, summed over the careers left: their
  // chances differ only where a family's redraw avoids the career left.
  for (const auto& [race, by_from] : sim.basic) {
    std::map<CareerPlace, std::pair<double, double>> expected;  // mean, variance
    Counts seen;
    for (const auto& [from, to] : by_from) {
      long n = 0;
      for (const auto& [place, count] : to) {
        n += count;
        seen[place] += count;
      }
      for (const CareerChance& chance : odds.BasicCareers(race, from.Career)) {
        auto& [mean, variance] = expected[{chance.Career, chance.File}];
        mean += double(n) * chance.Probability;
        variance += double(n) * chance.Probability * (1 - chance.Probability);
      }
    }
    for (const auto& [place, count] : seen) {
      EXPECT_TRUE(expected.count(place))
          << "a " << race << " took the basic career " << place.Career << " (" << place.File << ") "
          << count << " times, but its chance is 0";
    }
    for (const auto& [place, moments] : expected) {
      const long count = seen.count(place) ? seen[place] : 0;
      EXPECT_GE(SumTailChance(moments.first, moments.second, count), kFourStandardErrors)
          << "basic careers of a " << race << ": " << place.Career << " (" << place.File
          << ") expected " << moments.first << ", seen " << count;
    }
  }

  const LongRun run = LongRunShares(odds, careers);
  for (const CareerShare& share : run.Shares) {
    ExpectShare(sim, sim.shares, CareerPlace{share.Career, share.File}, share.Share,
                "long run " + share.Career + " (" + share.File + ")");
  }
  for (const auto& [place, sums] : sim.shares) {
    const bool listed =
        std::any_of(run.Shares.begin(), run.Shares.end(), [&](const CareerShare& share) {
          return share.Career == place.Career && share.File == place.File;
        });
    EXPECT_TRUE(listed) << place.Career << " (" << place.File << ") held but not in the long run";
  }
  for (const FileShare& file : run.Files)
    ExpectShare(sim, sim.files, file.File, file.Share, "file " + file.File);
}

TEST(OddsSimulation, FixtureAgreesWithCharactersMade) {
  ExpectReportsAgree(testing::OddsData(), 20, 20261216);
}

TEST(OddsSimulation, ShippedDataAgreesWithCharactersMade) {
  const CommandFiles shipped(CHARGEN_DATA_DIR);
  ExpectReportsAgree(shipped, ShippedCareers(), 1216);
}

}  // namespace
}  // namespace chargen::odds
