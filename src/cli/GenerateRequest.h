#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "model/Options.h"
#include "sequences/Advancement.h"

namespace chargen {

enum class OutputFormat { kSheet, kJson };

// What generate and advance share: the data, the options that shape an
// advancement, the dice, the advancements, and where the characters go.
struct CharacterRun {
  std::filesystem::path Data;  // by default the folder the window would read
  GenerationOptions Options;
  std::optional<std::uint64_t> Seed;
  std::optional<std::string> RollsFile;  // "-": standard input
  bool LogRolls = false;
  OutputFormat Format = OutputFormat::kSheet;
  std::string Output = "-";                  // "-": standard output; a folder; else a file
  std::vector<AdvancementChoices> Advances;  // applied in order to every character
};

// What `chargen generate` was asked for.
struct GenerateRequest : CharacterRun {
  CreationChoices Choices;
  std::int64_t Count = 1;
  // Every character's name once made, in place of the one drawn (whose rolls
  // are made all the same); checked by NameProblem.
  std::optional<std::string> Name;
};

// Reads the arguments after "generate", checking the choices as the creation
// dialog checks them and that the data folder exists. Throws UsageError.
GenerateRequest ParseGenerate(const std::vector<std::string>& args);

// Reads the option at args[i] into run when it is one that generate and
// advance share (--data, --no-aging, --starter-trappings, --keep-trappings,
// --seed, --rolls, --log-rolls, --format, --output, --advance), moving i onto
// its value; returns false for any other argument. Throws UsageError.
bool ParseRunOption(const std::vector<std::string>& args, std::size_t& i, CharacterRun& run);

// The value of --output at args[i], moving i onto it. Throws UsageError for
// none, or an empty one.
std::string OutputValue(const std::vector<std::string>& args, std::size_t& i);

// Checks what the shared options say together, and sets Data to the folder
// the window reads unless --data was given. Throws UsageError.
void FinishRun(CharacterRun& run);

inline constexpr const char* kGenerateUsage =
    "  chargen generate [--data DIR] [--race R] [--gender G] [--class C] [--career NAME]\n"
    "                   [--subcareer S] [--no-complete-career] [--no-aging] [--starter-trappings]\n"
    "                   [--keep-trappings] [--count N] [--name NAME] [--seed N | --rolls FILE]\n"
    "                   [--log-rolls] [--format sheet|json] [--output PATH] [--advance WHAT]...\n"
    "      WHAT: exit, exit=NAME, exit=NAME/SUBCAREER, basic, basic=CLASS, basic=CLASS/NAME,\n"
    "            basic=CLASS/NAME/SUBCAREER; Random may stand for any part\n";

}  // namespace chargen
