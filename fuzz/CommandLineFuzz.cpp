// The command line's arguments: the input, split at NUL bytes, is the argument
// list (and, after a lone "--ENV", the environment the window's display check
// reads). Every command's parsing runs; no command that reads data or writes
// files is carried out.

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Generate.h"

namespace {

// Whether the fuzzed arguments name a command that would do work rather than
// answer (help, version, a usage error).
bool Works(const std::vector<std::string>& args) {
  if (args.size() < 2) return false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") return false;
  }
  return args[1] == "check-data" || args[1] == "generate" || args[1] == "odds";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  std::vector<std::string> args = {"chargen"};
  std::map<std::string, std::string> environment;
  bool in_environment = false;
  std::string part;
  const auto end_part = [&] {
    if (part == "--ENV") {
      in_environment = true;
    } else if (in_environment) {
      const std::size_t equals = part.find('=');
      environment[part.substr(0, equals)] = equals == std::string::npos ? "" : part.substr(equals + 1);
    } else {
      args.push_back(part);
    }
    part.clear();
  };
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      end_part();
    } else {
      part += static_cast<char>(data[i]);
    }
  }
  if (!part.empty()) end_part();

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
      const GenerateRequest request = ParseGenerate({args.begin() + 2, args.end()});
      if (request.Output.empty() || request.Count < 1) __builtin_trap();
      if (!request.Options.CompleteInitialCareer && !request.Advances.empty()) __builtin_trap();
    } catch (const UsageError&) {
    }
  }
  return 0;
}
