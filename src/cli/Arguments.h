#pragma once

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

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

// The whole number text is, for the option flag. Throws UsageError for
// anything else, an empty text or one out of Number's range included.
template <typename Number>
Number ParseNumber(const std::string& flag, const std::string& text) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || text.empty()) {
    throw UsageError(flag + " needs a whole number, not \"" + text + "\"");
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
