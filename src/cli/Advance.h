#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/GenerateRequest.h"

namespace chargen {

// What `chargen advance` was asked for: the character files, each holding a
// character or an array of them, and what generate's advancements take.
struct AdvanceRequest : CharacterRun {
  std::vector<std::filesystem::path> Files;
};

// Reads the arguments after "advance". Without --advance, a character takes
// one random exit. Throws UsageError.
AdvanceRequest ParseAdvance(const std::vector<std::string>& args);

// Advances every character of the files and writes them as generate writes
// its characters. Returns the exit status: 0, or 1 when a file cannot be
// read or a character advanced or written (the reason goes to err; nothing is
// written to a file then). in gives the die results of --rolls -.
int RunAdvance(const AdvanceRequest& request, std::istream& in, std::ostream& out,
               std::ostream& err);

// `chargen advance`; args are the arguments after "advance".
int AdvanceCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

// `chargen sheet FILE... [--output PATH]`: the sheet of every character of the
// files, as Save writes it; args are the arguments after "sheet".
int SheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

inline constexpr const char* kAdvanceUsage =
    "  chargen advance FILE... [--advance WHAT]... [--data DIR] [--seed N | --rolls FILE]\n"
    "                  [--log-rolls] [--no-aging] [--starter-trappings] [--keep-trappings]\n"
    "                  [--format json|sheet] [--output PATH]\n";

inline constexpr const char* kSheetUsage = "  chargen sheet FILE... [--output PATH]\n";

}  // namespace chargen
