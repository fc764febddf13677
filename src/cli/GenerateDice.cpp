#include "cli/GenerateDice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "cli/DescriptorStream.h"
#include "cli/RollSources.h"
#include "model/Error.h"

namespace chargen {

namespace {

// Rolls are read as they are needed: from a pipe or a terminal that may never
// end, the left-over results are not counted.
std::unique_ptr<Dice> OpenRolls(const std::string& rolls_file, std::istream& in) {
  if (rolls_file == "-") {
    // The standard input is counted only when it is a file; any other stream
    // handed in (a test's) ends without waiting.
    struct stat info {};
    const bool counted =
        &in != &std::cin || (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode));
    return std::make_unique<StreamDice>(in, "standard input", counted);
  }
  auto file = std::make_unique<FileInput>(rolls_file);
  std::error_code error;
  const bool counted = std::filesystem::is_regular_file(rolls_file, error);
  return std::make_unique<StreamDice>(std::move(file), rolls_file, counted);
}

std::unique_ptr<Dice> SeededFor(const CharacterRun& request, std::ostream& err) {
  std::uint64_t seed = 0;
  if (request.Seed) {
    seed = *request.Seed;
  } else {
    seed = SeededDice::ClockSeed();
    err << "seed " << seed << " (--seed " << seed << " makes these characters again)\n";
  }
  return std::make_unique<SeededDice>(seed);
}

}  // namespace

GenerateDice::GenerateDice(const CharacterRun& request, std::istream& in, std::ostream& err)
    : source_(request.RollsFile ? OpenRolls(*request.RollsFile, in) : SeededFor(request, err)) {
  if (request.LogRolls) logged_ = std::make_unique<LoggingDice>(*source_, err);
}

void GenerateDice::TellLeftOver(std::ostream& err) {
  if (auto* rolls = dynamic_cast<StreamDice*>(source_.get())) {
    const std::size_t left = rolls->LeftOver();
    if (left > 0) err << "note: " << left << " die results were left over\n";
  }
}

}  // namespace chargen
