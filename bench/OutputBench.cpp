// Writing a folder of sheets of one name: each name is claimed once, so the
// time per sheet stays flat as the count grows (the claims are linear). On a
// RAM disk, so that the numbering is measured rather than the disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "sheet/FolderWriter.h"
#include "sheet/ReplacingFile.h"

namespace {

namespace fs = std::filesystem;

void BM_SheetsOfOneName(benchmark::State& state) {
  const fs::path base =
      fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path folder = base / ("chargen-output-bench-" + std::to_string(::getpid()));
  const std::string sheet(800, 'x');
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.ResumeTiming();
    chargen::FolderWriter writer(folder);
    for (std::int64_t i = 0; i < state.range(0); ++i) writer.Write("Soldier.Adam", ".NPC", sheet);
  }
  fs::remove_all(folder);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SheetsOfOneName)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
