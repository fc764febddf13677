// The speed of the three reports of `chargen odds` on the shipped data, each
// from a fresh read of the files, as one run of the command makes it.

#include <benchmark/benchmark.h>

#include "careers/DataFiles.h"
#include "odds/CareerOdds.h"
#include "odds/LongRun.h"

namespace {

using namespace chargen;

void BM_OddsInitialCareers(benchmark::State& state) {
  for (auto _ : state) {
    const CommandFiles files(CHARGEN_DATA_DIR);
    odds::CareerOdds odds(files);
    benchmark::DoNotOptimize(odds.InitialCareers("Random", "Random"));
  }
}
BENCHMARK(BM_OddsInitialCareers)->Unit(benchmark::kMillisecond);

void BM_OddsExits(benchmark::State& state) {
  for (auto _ : state) {
    const CommandFiles files(CHARGEN_DATA_DIR);
    odds::CareerOdds odds(files);
    const odds::CareerPlace mercenary = odds.FindCareer("Mercenary").front();
    benchmark::DoNotOptimize(odds.ExitCareers(mercenary.Career, odds.ExitsOf(mercenary)));
    for (const char* race : {"Human", "Elf", "Dwarf", "Halfling", "Gnome"}) {
      benchmark::DoNotOptimize(odds.BasicCareers(race, mercenary.Career));
    }
  }
}
BENCHMARK(BM_OddsExits)->Unit(benchmark::kMillisecond);

void BM_OddsLongRun(benchmark::State& state) {
  for (auto _ : state) {
    const CommandFiles files(CHARGEN_DATA_DIR);
    odds::CareerOdds odds(files);
    benchmark::DoNotOptimize(odds::LongRunShares(odds));
  }
}
BENCHMARK(BM_OddsLongRun)->Unit(benchmark::kMillisecond);

}  // namespace
