#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/GenerateRequest.h"

namespace chargen {

// Makes the characters and writes them. Returns the exit status: 0, or 1 when
// a character could not be made or written (the reason goes to err). in gives
// the die results of --rolls -.
int RunGenerate(const GenerateRequest& request, std::istream& in, std::ostream& out,
                std::ostream& err);

// `chargen generate`: args are the arguments after "generate". Returns the
// exit status: that of RunGenerate, or kUsageStatus for wrong arguments, told
// on err as "chargen generate: " and what is wrong.
int GenerateCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                    std::ostream& err);

}  // namespace chargen
