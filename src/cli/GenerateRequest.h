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
  std::string Output = "-";                  // "-": standard output; a folder; else a file
  std::vector<AdvancementChoices> Advances;  // applied in order to every character
};

// Reads the arguments after "generate", checking the choices as the creation
// dialog checks them and that the data folder exists. Throws UsageError.
GenerateRequest ParseGenerate(const std::vector<std::string>& args);

inline constexpr const char* kGenerateUsage =
    "  chargen generate [--data DIR] [--race R] [--gender G] [--class C] [--career NAME]\n"
    "                   [--subcareer S] [--no-complete-career] [--no-aging] [--starter-trappings]\n"
    "                   [--keep-trappings] [--count N] [--seed N | --rolls FILE] [--log-rolls]\n"
    "                   [--format sheet|json] [--output PATH] [--advance WHAT]...\n"
    "      WHAT: exit, exit=NAME, exit=NAME/SUBCAREER, basic, basic=CLASS, basic=CLASS/NAME,\n"
    "            basic=CLASS/NAME/SUBCAREER; Random may stand for any part\n";

}  // namespace chargen
