// Reading and writing one character file: a character made from the shipped
// data and advanced once, in the temporary folder (a file under /dev, as on
// the RAM disk /dev/shm, is written in place rather than replaced).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "careers/DataFiles.h"
#include "model/Dice.h"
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
