#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace chargen {

// Whether the arguments ask for a command of the command line rather than the
// window: a first argument that is a command name or a request for help.
bool IsCommandLine(const std::vector<std::string>& args);

// Runs the command the arguments name (args[0] is the program) and returns the
// exit status: 0 success, 1 the command failed, 2 the arguments are wrong.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace chargen
