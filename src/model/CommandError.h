#pragma once

#include <stdexcept>
#include <string>

namespace chargen {

// A command (a creation, an advancement, a save) could not be carried out.
// Message() is the text the user is shown; what() may add where it happened.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message) : CommandError(message, message) {}

  const std::string& Message() const { return message_; }

 protected:
  CommandError(const std::string& message, const std::string& located)
      : std::runtime_error(located), message_(message) {}

 private:
  std::string message_;
};

}  // namespace chargen
