// The command line's arguments: the input, split at NUL bytes, is the argument
// list (and, after a lone "--ENV", the environment the window's display check
// reads). Every command's parsing runs; no command that reads data or writes
// files is carried out.

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Advance.h"
#include "cli/CommandLine.h"
#include "cli/Generate.h"

// A small quarantine: freed memory is reused sooner, which spares the page
// faults of always fresh memory and doubles the runs a second.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

namespace {

// Whether the fuzzed arguments name a command that would do work rather than
// answer (help, version, a usage error).
bool Works(const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  for (std::size_t i = 2; i < args.size() && args[i] != "--"; ++i) {  // after "--", a file's name
    if (args[i] == "--help" || args[i] == "-h") return false;
  }
  return args[1] == "check-data" || args[1] == "generate" || args[1] == "odds" ||
         args[1] == "advance" || args[1] == "sheet";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  std::vector<std::string> args = {"chargen"};
  std::map<std::string, std::string> environment;
  bool in_environment = false;
  const char* at = reinterpret_cast<const char*>(data);
  const char* const end = at + size;
  while (at < end) {
    const char* stop =
        static_cast<const char*>(std::memchr(at, '\0', static_cast<std::size_t>(end - at)));
    if (stop == nullptr) stop = end;
    const std::string_view part(at, static_cast<std::size_t>(stop - at));
    if (part == "--ENV") {
      in_environment = true;
    } else if (in_environment) {
      const std::size_t equals = part.find('=');
      environment[std::string(part.substr(0, equals))] =
          equals == std::string_view::npos ? "" : std::string(part.substr(equals + 1));
    } else {
      args.emplace_back(part);
    }
    at = stop + 1;
  }

  MissingDisplay(args, [&](const char* name) -> const char* {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
  if (!IsCommandLine(args)) return 0;
  if (!Works(args)) {
    std::ostringstream out, err;
    const int status = RunCommandLine(args, out, err);
    if (status != 0 && status != 2) __builtin_trap();  // an answer never fails
    if (status == 2 && (err.str().empty() || !out.str().empty())) __builtin_trap();
    return 0;
  }
  if (args[1] == "generate") {
    try {
      // A data folder given first, so that looking for the default one (a
      // folder listing) does not slow every run; a later --data wins.
      std::vector<std::string> generate_args = {"--data", "/"};
      generate_args.insert(generate_args.end(), args.begin() + 2, args.end());
      const GenerateRequest request = ParseGenerate(generate_args);
      if (request.Output.empty() || request.Count < 1) __builtin_trap();
      if (!request.Options.CompleteInitialCareer && !request.Advances.empty()) __builtin_trap();
    } catch (const UsageError&) {
    }
  }
  if (args[1] == "advance") {
    try {
      std::vector<std::string> advance_args = {"--data", "/"};
      advance_args.insert(advance_args.end(), args.begin() + 2, args.end());
      const AdvanceRequest request = ParseAdvance(advance_args);
      if (request.Files.empty() || request.Advances.empty() || request.Output.empty())
        __builtin_trap();
    } catch (const UsageError&) {
    }
  }
  return 0;
}
