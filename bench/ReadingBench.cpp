// Reading long data files: the time per line stays the same as a file grows
// (the complexity line each benchmark prints says so). Run build/bench/chargen_bench
// --benchmark_filter=Long.

#include <benchmark/benchmark.h>

#include <string>

#include "careers/CareerFiles.h"
#include "careers/DataFiles.h"
#include "check/CheckData.h"

namespace {

using namespace chargen;

// The shipped data with human-m.nam made range(0) names long.
void BM_CheckDataLongNameList(benchmark::State& state) {
  MemoryFiles files;
  for (const char* name :
       {"human-f.nam",  "human-mc.nam", "human-fc.nam", "human-mo.nam", "human-fo.nam",
        "Elf-p.nam",    "Elf-sm.nam",   "Elf-sf.nam",   "Dwarf-m.nam",  "Dwarf-f.nam",
        "warrior.skl",  "ranger.skl",   "rogue.skl",    "academic.skl", "academic.car",
        "advanced.car", "artisans.car", "entertai.car", "magickal.car", "ranger.car",
        "rogue.car",    "thieves.car",  "warrior.car"}) {
    files.Add(name, std::string(FolderFiles(CHARGEN_DATA_DIR).Open(name).Text()));
  }
  const std::int64_t lines = state.range(0);
  std::string names;
  for (std::int64_t i = 1; i <= lines; ++i) names += std::to_string(i * 1000 / lines) + " Name\r\n";
  files.Add("human-m.nam", names);
  for (auto _ : state) benchmark::DoNotOptimize(CheckData(files));
  state.SetComplexityN(lines);
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_CheckDataLongNameList)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The creation dialog's career list of a class file whose table is range(0)
// lines long.
void BM_ListLongCareerTable(benchmark::State& state) {
  const std::int64_t lines = state.range(0);
  std::string table;
  for (std::int64_t i = 1; i < lines; ++i)
    table += "1 1 1 1 1 Career " + std::to_string(i) + "\r\n";
  table += "100 100 100 100 100 Last\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(ListBasicCareers(TextFile("warrior.car", table)));
  state.SetComplexityN(lines);
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_ListLongCareerTable)
    ->RangeMultiplier(10)
    ->Range(800, 80'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
