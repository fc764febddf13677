#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace chargen {

// Whether the arguments ask for the command line rather than the window: the
// window takes Qt's own options (-platform, -style, ...) and the character
// files it opens at start: a first argument that names no command but an
// existing file, or a name ending in ".json".
bool IsCommandLine(const std::vector<std::string>& args);

// Runs the command the arguments name (args[0] is the program) and returns the
// exit status: 0 success, 1 the command failed, 2 the arguments are wrong.
// --help, help and --version answer on out.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Why the window cannot open, in one line, or empty when a display is there
// (or a platform that needs none is asked for). getenv reads the environment.
std::string MissingDisplay(const std::vector<std::string>& args,
                           const std::function<const char*(const char*)>& getenv);

}  // namespace chargen
