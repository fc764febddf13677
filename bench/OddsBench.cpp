// The speed of the three reports of `chargen odds` on the shipped data, each
// from a fresh read of the files, as one run of the command makes it; and the
// long run over a career file of many careers, which must grow with the
// careers and exits, not with their square.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// The shipped data with `careers` more advanced careers, "Many 0" onward, each
// with three exits among them, and the Mercenary leading into the first: a
// career file of about 100 bytes a career.
std::filesystem::path ManyCareers(int careers) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("chargen-many-careers-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::copy(CHARGEN_DATA_DIR, folder);
  std::ifstream in(folder / "advanced.car", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string mercenary = "*Mercenary\r\n";
  text.insert(text.find(mercenary) + mercenary.size(), "Many 0  Adv\r\n");
  for (int i = 0; i < careers; ++i) {
    text += "\r\n*Many " + std::to_string(i) + "\r\n";
    for (const int step : {1, 7, 13}) {
      text += "Many " + std::to_string((i * step + step) % careers) + "  Adv\r\n";
    }
    text += "xx\r\n0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n0 xx\r\n0 xx\r\n1\r\n";
  }
  std::ofstream(folder / "advanced.car", std::ios::binary) << text;
  return folder;
}

void BM_OddsLongRunOfManyCareers(benchmark::State& state) {
  const std::filesystem::path folder = ManyCareers(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const CommandFiles files(folder);
    odds::CareerOdds odds(files);
    benchmark::DoNotOptimize(odds::LongRunShares(odds));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OddsLongRunOfManyCareers)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
