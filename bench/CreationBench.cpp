#include <benchmark/benchmark.h>

#include "model/Dice.h"
#include "sequences/Creation.h"

namespace {

// The creation sequence on the shipped data, each file read afresh as the
// program reads it.
void BM_Creation(benchmark::State& state) {
  chargen::SeededDice dice(1);
  chargen::Character character;
  const chargen::CreationChoices choices;
  const chargen::FolderFiles files(CHARGEN_DATA_DIR);
  for (auto _ : state) {
    chargen::RunCreation(character, choices, chargen::GenerationOptions{}, files, dice);
    benchmark::DoNotOptimize(character);
  }
}
BENCHMARK(BM_Creation);

}  // namespace
