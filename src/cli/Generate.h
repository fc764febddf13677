#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Options.h"
#include "sequences/Advancement.h"

namespace chargen {

// Arguments that cannot make a command: the text says what is wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The value after the option at args[i], moving i onto it. Throws UsageError
// when the option is the last argument.
inline const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
  return args[++i];
}

enum class OutputFormat { kSheet, kJson };

// What `chargen generate` was asked for.
struct GenerateRequest {
  std::filesystem::path Data;  // by default the folder the window would read
  CreationChoices Choices;
  GenerationOptions Options;
  std::int64_t Count = 1;
  std::optional<std::uint64_t> Seed;
  std::optional<std::string> RollsFile;  // "-": standard input
  bool LogRolls = false;
  OutputFormat Format = OutputFormat::kSheet;
  std::string Output = "-";  // "-": standard output; a folder; else a file
  std::vector<AdvancementChoices> Advances;  // applied in order to every character
};

// Reads the arguments after "generate". Throws UsageError.
GenerateRequest ParseGenerate(const std::vector<std::string>& args);

// Makes the characters and writes them. Returns the exit status: 0, or 1 when
// a character could not be made or written (the reason goes to err).
int RunGenerate(const GenerateRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

inline constexpr const char* kGenerateUsage =
    "  chargen generate [--data DIR] [--race R] [--gender G] [--class C] [--career NAME]\n"
    "                   [--subcareer S] [--no-complete-career] [--no-aging] [--starter-trappings]\n"
    "                   [--keep-trappings] [--count N] [--seed N | --rolls FILE] [--log-rolls]\n"
    "                   [--format sheet|json] [--output PATH] [--advance WHAT]...\n"
    "      WHAT: exit, exit=NAME, exit=NAME/SUBCAREER, basic, basic=CLASS, basic=CLASS/NAME,\n"
    "            basic=CLASS/NAME/SUBCAREER; Random may stand for any part\n";

}  // namespace chargen
