#pragma once

#include <string>

namespace chargen {

// "chargen 0.9"
std::string VersionText();

// The synopsis of every command, for `chargen help` and usage errors.
std::string UsageText();

// The help of one command (`chargen COMMAND --help`), or empty for a name
// that is no command.
std::string CommandHelp(const std::string& command);

}  // namespace chargen
