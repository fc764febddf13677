// Reading and writing one character file: a character made from the shipped
// data and advanced once, in the temporary folder (a file under /dev, as on
// the RAM disk /dev/shm, is written in place rather than replaced).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "careers/DataFiles.h"
#include "model/Dice.h"
#include "model/Error.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "sheet/CharacterFile.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "sheet/ReplacingFile.h"

namespace {

using namespace chargen;
namespace fs = std::filesystem;

Character Advanced() {
  SeededDice dice(5);
  const CommandFiles files(CHARGEN_DATA_DIR);
  Character character;
  ProgramValues program;
  ResetCharacter(character, program);
  RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
  RunAdvancement(character, AdvancementChoices{AdvanceMode::kNewBasicCareer}, GenerationOptions{},
                 files, dice);
  character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
  return character;
}

fs::path TemporaryFile(const std::string& name) {
  return fs::temp_directory_path() / ("chargen-bench-" + std::to_string(::getpid()) + "-" + name);
}

// Open, read, parse and check one character file.
void BM_CharacterFileRead(benchmark::State& state) {
  const fs::path path = TemporaryFile("read.json");
  WriteFileWhole(path, CharacterJson(Advanced()));
  Character character;
  for (auto _ : state) {
    CharacterFileReader reader(path);
    reader.Next(character);
    benchmark::DoNotOptimize(character);
  }
  fs::remove(path);
}
BENCHMARK(BM_CharacterFileRead);

// One character's text parsed and checked, no file.
void BM_CharacterJsonRead(benchmark::State& state) {
  const std::string text = CharacterJson(Advanced());
  for (auto _ : state) benchmark::DoNotOptimize(CharacterFromJson(text));
}
BENCHMARK(BM_CharacterJsonRead);

// The same through the JSON library's object, the reader that words faults.
void BM_CharacterJsonReadThroughLibrary(benchmark::State& state) {
  const std::string text = CharacterJson(Advanced());
  for (auto _ : state) {
    benchmark::DoNotOptimize(character_json::ReadCharacterThroughLibrary(text, "bench", "", 1));
  }
}
BENCHMARK(BM_CharacterJsonReadThroughLibrary);

// A character's object of N members that are none of a character's: the
// quick reader gives up at the first, and the library's reader parses them all
// before refusing them. Linear in N (a reader that looked up each member in
// turn was quadratic).
void BM_CharacterJsonManyMembers(benchmark::State& state) {
  std::string text = "{\"format\": \"chargen-character\", \"version\": 1";
  for (std::int64_t i = 0; i < state.range(0); ++i) text += ", \"m" + std::to_string(i) + "\": 0";
  text += "}";
  for (auto _ : state) {
    try {
      CharacterFromJson(text);
    } catch (const Error&) {
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CharacterJsonManyMembers)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The character written as Save writes a file: a new file moved over the old.
void BM_CharacterFileWrite(benchmark::State& state) {
  const fs::path path = TemporaryFile("write.json");
  const Character character = Advanced();
  std::string text;
  for (auto _ : state) {
    text.clear();
    AppendCharacterJson(character, text);
    WriteFileWhole(path, text);
  }
  fs::remove(path);
}
BENCHMARK(BM_CharacterFileWrite);

}  // namespace
