// A party of 1,000 characters in the window, offscreen: opening its file (as
// `generate --count 1000 --format json` writes it) until the list and the
// first character are on screen, and switching between characters. Its peak
// memory is reported beside the times.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QStandardPaths>
#include <filesystem>
#include <memory>

#include "careers/DataFiles.h"
#include "model/Dice.h"
#include "sequences/Creation.h"
#include "sheet/CharacterJson.h"
#include "sheet/ReplacingFile.h"
#include "ui/Chargen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPartySize = 1000;

// The party's file, written once.
const fs::path& PartyFile() {
  static const fs::path path = [] {
    chargen::SeededDice dice(1);
    const chargen::CommandFiles files(CHARGEN_DATA_DIR);
    std::string text = "[\n";
    for (int i = 0; i < kPartySize; ++i) {
      chargen::Character character;
      chargen::ProgramValues program;
      chargen::ResetCharacter(character, program);
      chargen::RunCreation(character, chargen::CreationChoices{}, chargen::GenerationOptions{},
                           files, dice);
      character.Advances = chargen::Difference(character.CurrentProfile, character.InitialProfile);
      if (i > 0) text += ",\n";
      chargen::AppendCharacterJson(character, text);
    }
    text += "\n]\n";
    const fs::path file = fs::temp_directory_path() / "chargen-bench-party-1000.json";
    chargen::WriteFileWhole(file, text);
    return file;
  }();
  return path;
}

double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::unique_ptr<TForm1> Window() {
  auto window = std::make_unique<TForm1>(std::make_unique<chargen::SeededDice>(1),
                                         std::make_unique<DialogPrompter>());
  window->show();
  QApplication::processEvents();
  return window;
}

void BM_OpenPartyOf1000(benchmark::State& state) {
  const QString file = QString::fromStdString(PartyFile().string());
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TForm1> window = Window();
    state.ResumeTiming();
    if (!window->OpenFiles({file})) state.SkipWithError("the party did not open");
    QApplication::processEvents();  // the list and the first character painted
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OpenPartyOf1000)->Unit(benchmark::kMillisecond);

void BM_ShowNextOf1000(benchmark::State& state) {
  std::unique_ptr<TForm1> window = Window();
  window->OpenFiles({QString::fromStdString(PartyFile().string())});
  std::size_t place = 0;
  for (auto _ : state) {
    window->ShowMember(place++ % window->PartySize());
    QApplication::processEvents();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ShowNextOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // the recovery file goes to a test folder
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove(PartyFile());
  return 0;
}
