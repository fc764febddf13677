#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "model/QuotedText.h"

namespace chargen {

// Arguments that cannot make a command: the text says what is wrong. A command
// tells it after its own name ("chargen generate: ...") and exits with
// kUsageStatus. It is about the syntax of the command line only; a command
// that cannot be carried out throws chargen::Error.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The exit status of a command whose arguments are wrong.
inline constexpr int kUsageStatus = 2;

// The value after the option at args[i], moving i onto it. Throws UsageError
// when the option is the last argument.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i);

// The whole number text is, for the option flag, from lowest to highest.
// Throws UsageError for anything else, an empty text included, in one wording
// for every option: "--count must be a whole number from 1 to 100000000, not
// \"0\"".
template <typename Number>
Number ParseNumber(const std::string& flag, const std::string& text,
                   Number lowest = std::numeric_limits<Number>::min(),
                   Number highest = std::numeric_limits<Number>::max()) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || text.empty() || value < lowest ||
      value > highest) {
    throw UsageError(flag + " must be a whole number from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + ", not " + Quoted(text));
  }
  return value;
}

// Checks that value, given for what ("race"), is one of accepted; else throws
// UsageError listing them in their order.
void RequireOneOf(const std::string& what, const std::string& value,
                  const std::vector<std::string>& accepted);

// The texts in their order, separated by ", ", as messages list choices.
std::string Joined(const std::vector<std::string>& texts);

}  // namespace chargen
