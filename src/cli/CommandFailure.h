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
// Error by its what(), a file system's failure (filesystem_error) as the
// Error of its error number about the file's whole path, running out of
// memory as such, and any other exception by its what(). Nothing passes, so
// that a run never ends by abort and its unfinished files are removed.
int RunTellingFailure(std::ostream& err, const std::function<int()>& command);

}  // namespace chargen
