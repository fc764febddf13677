// The speed of the core on the shipped data. Run build/bench/chargen_bench;
// scripts/bench-table prints the figures the README shows.

#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <vector>

#include "cli/Generate.h"
#include "model/Dice.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterSheet.h"

namespace {

using namespace chargen;

// Files: FolderFiles, the data cache, asks the disk at each creation whether a
// file changed, as the window does; CommandFiles pins each file at its first
// load to the end, as one run of `generate` does for its whole batch.
template <typename Files>
void CreationFrom(benchmark::State& state) {
  SeededDice dice(1);
  const Files files(CHARGEN_DATA_DIR);
  ProgramValues program;
  for (auto _ : state) {
    Character character;
    ResetCharacter(character, program);
    RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
    benchmark::DoNotOptimize(character);
  }
}

void BM_Creation(benchmark::State& state) {
  CreationFrom<FolderFiles>(state);
}
BENCHMARK(BM_Creation);

void BM_CreationReadOnce(benchmark::State& state) {
  CreationFrom<CommandFiles>(state);
}
BENCHMARK(BM_CreationReadOnce);

Character Created(const DataFiles& files, Dice& dice) {
  Character character;
  ProgramValues program;
  ResetCharacter(character, program);
  RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
  character.Advances = Difference(character.CurrentProfile, character.InitialProfile);
  return character;
}

// One advancement into a new basic career, through the data cache as the window makes it.
void BM_Advancement(benchmark::State& state) {
  SeededDice dice(2);
  const FolderFiles files(CHARGEN_DATA_DIR);
  const Character start = Created(files, dice);
  const AdvancementChoices basic{AdvanceMode::kNewBasicCareer};
  for (auto _ : state) {
    Character character = start;
    RunAdvancement(character, basic, GenerationOptions{}, files, dice);
    benchmark::DoNotOptimize(character);
  }
}
BENCHMARK(BM_Advancement);

// One character advanced many times over, as a long --advance list does: the
// time must grow with the advancements, not with their square.
void BM_ManyAdvancements(benchmark::State& state) {
  const FolderFiles files(CHARGEN_DATA_DIR);
  const AdvancementChoices basic{AdvanceMode::kNewBasicCareer};
  for (auto _ : state) {
    SeededDice dice(2);
    Character character = Created(files, dice);
    for (std::int64_t i = 0; i < state.range(0); ++i)
      RunAdvancement(character, basic, GenerationOptions{}, files, dice);
    benchmark::DoNotOptimize(character);
  }
}
BENCHMARK(BM_ManyAdvancements)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_SheetText(benchmark::State& state) {
  SeededDice dice(3);
  const Character character = Created(FolderFiles(CHARGEN_DATA_DIR), dice);
  for (auto _ : state) benchmark::DoNotOptimize(FormatSheet(character));
}
BENCHMARK(BM_SheetText);

// One character's JSON as `generate --format json` writes it, appended to a
// buffer kept from character to character.
void BM_JsonText(benchmark::State& state) {
  SeededDice dice(3);
  const Character character = Created(FolderFiles(CHARGEN_DATA_DIR), dice);
  std::string out;
  for (auto _ : state) {
    out.clear();
    AppendCharacterJson(character, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_JsonText);

// The same bytes through the JSON library: the object built, then dump(2).
void BM_JsonTextThroughLibrary(benchmark::State& state) {
  SeededDice dice(3);
  const Character character = Created(FolderFiles(CHARGEN_DATA_DIR), dice);
  for (auto _ : state) benchmark::DoNotOptimize(CharacterJson(character));
}
BENCHMARK(BM_JsonTextThroughLibrary);

// A sink for the batch's output that keeps nothing.
class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  int overflow(int c) override { return c; }
};

// chargen generate --count N, sheets to standard output; reported as
// characters per second.
void BM_GenerateBatch(benchmark::State& state) {
  GenerateRequest request;
  request.Data = CHARGEN_DATA_DIR;
  request.Count = state.range(0);
  request.Seed = 4;
  NullBuffer null_buffer;
  std::ostream out(&null_buffer);
  std::ostringstream err;
  std::istringstream in;
  for (auto _ : state) {
    if (RunGenerate(request, in, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.SetItemsProcessed(state.iterations() * request.Count);
}
BENCHMARK(BM_GenerateBatch)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same characters, made and not written.
void BM_GenerateBatchWithoutSheets(benchmark::State& state) {
  const CommandFiles files(CHARGEN_DATA_DIR);
  for (auto _ : state) {
    SeededDice dice(4);
    ProgramValues program;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      Character character;
      ResetCharacter(character, program);
      RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
      benchmark::DoNotOptimize(character);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateBatchWithoutSheets)->Arg(100000)->Unit(benchmark::kMillisecond);

// Passes every roll on and keeps the size of each die asked.
class RecordingDice final : public Dice {
 public:
  explicit RecordingDice(Dice& dice) : dice_(dice) {}
  int RollDie(int sides) override {
    sides_.push_back(sides);
    return dice_.RollDie(sides);
  }
  const std::vector<int>& Sides() const { return sides_; }

 private:
  Dice& dice_;
  std::vector<int> sides_;
};

// The dice of the batch's first characters, in order: what the floor replays.
const std::vector<int>& BatchDice(std::int64_t characters) {
  static const std::vector<int> sides = [characters] {
    SeededDice seeded(4);
    RecordingDice dice(seeded);
    const CommandFiles files(CHARGEN_DATA_DIR);
    ProgramValues program;
    for (std::int64_t i = 0; i < characters; ++i) {
      Character character;
      ResetCharacter(character, program);
      RunCreation(character, CreationChoices{}, GenerationOptions{}, files, dice);
    }
    return dice.Sides();
  }();
  return sides;
}

// The floor: the dice of as many characters as the batch makes, the same dice
// in the same order, drawn through SeededDice with nothing else. The dice of
// the first 1,000 characters are drawn again and again.
void BM_DiceFloor(benchmark::State& state) {
  constexpr std::int64_t kRecorded = 1000;
  const std::vector<int>& sides = BatchDice(kRecorded);
  state.counters["dice_per_character"] = static_cast<double>(sides.size()) / kRecorded;
  for (auto _ : state) {
    SeededDice dice(4);
    Dice& source = dice;
    int sum = 0;
    for (std::int64_t done = 0; done < state.range(0); done += kRecorded) {
      for (const int n : sides) sum += source.RollDie(n);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DiceFloor)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
