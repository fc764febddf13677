#include <benchmark/benchmark.h>

#include "model/Dice.h"
#include "sequences/Creation.h"

namespace {

// The creation steps that read no data file: race to class trappings.
void BM_CreationWithoutData(benchmark::State& state) {
  chargen::SeededDice dice(1);
  chargen::Character character;
  const chargen::CreationChoices choices;
  for (auto _ : state) {
    chargen::RunCreation(character, choices, dice);
    benchmark::DoNotOptimize(character);
  }
}
BENCHMARK(BM_CreationWithoutData);

}  // namespace
