// Reading and writing one character file: a character made from the shipped
// data and advanced once, in the temporary folder (a file under /dev, as on
// the RAM disk /dev/shm, is written in place rather than replaced).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "careers/DataFiles.h"
#include "model/Dice.h"
#include "model/Error.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "sheet/CharacterFile.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "sheet/RecoveryFile.h"
#include "sheet/RecoveryFileMembers.h"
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

// The window's party of 1,000 characters, each advanced once, half of them
// saved to a file of their own.
std::vector<RecoveredCharacter> Party() {
  const Character advanced = Advanced();
  std::vector<RecoveredCharacter> party;
  for (int i = 0; i < 1000; ++i) {
    RecoveredCharacter entry{advanced, "", i % 2 == 0};
    entry.character.Name += " " + std::to_string(i);
    if (entry.saved) entry.file = "/home/player/party/" + entry.character.Name + ".json";
    party.push_back(std::move(entry));
  }
  return party;
}

// The recovery file's text of the party, as the window writes it after every
// change (the write itself is BM_CharacterFileWrite's, for a larger text).
void BM_RecoveryWrite1000(benchmark::State& state) {
  const std::vector<RecoveredCharacter> party = Party();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = RecoveryJson(party);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RecoveryWrite1000)->Unit(benchmark::kMillisecond);

// The party read back from its text, parsed and every character checked.
void BM_RecoveryRead1000(benchmark::State& state) {
  const std::string text = RecoveryJson(Party());
  for (auto _ : state) benchmark::DoNotOptimize(ReadRecoveryText(text, "bench"));
}
BENCHMARK(BM_RecoveryRead1000)->Unit(benchmark::kMillisecond);

// The same through the JSON library's object, the reader that words faults.
void BM_RecoveryRead1000ThroughLibrary(benchmark::State& state) {
  const std::string text = RecoveryJson(Party());
  for (auto _ : state)
    benchmark::DoNotOptimize(recovery_file::ReadRecoveryThroughLibrary(text, "bench"));
}
BENCHMARK(BM_RecoveryRead1000ThroughLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
