#pragma once

#include <functional>
#include <iosfwd>

namespace chargen {

// The exit statuses of a command that ran: done, or failed with its reason
// told. (Wrong arguments: kUsageStatus, in cli/Arguments.h.)
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;

// Runs command and returns its status. A failure it throws is told on err as
// "chargen: " and the failure, on a line of its own, and gives kFailure: an
// Error by its what(), and a file system's failure (filesystem_error) as the
// Error of its error number about the file's name. Any other exception passes.
int RunTellingFailure(std::ostream& err, const std::function<int()>& command);

}  // namespace chargen
