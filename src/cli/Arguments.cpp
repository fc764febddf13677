/*
 * Fetches option values and checks them against lists of choices, turning a missing or unlisted
 * value into a UsageError.
 */
#include "cli/Arguments.h"

namespace chargen {

const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
  // Leaves i on the value, so the ++i of the caller's loop goes on to the next argument.
  return args[++i];
}

void RequireOneOf(const std::string& what, const std::string& value,
                  const std::vector<std::string>& accepted) {
  for (const std::string& choice : accepted) {
    if (value == choice) return;
  }
  throw UsageError("unknown " + what + " \"" + value + "\": choose one of " + Joined(accepted));
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

}  // namespace chargen
