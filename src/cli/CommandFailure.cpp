#include "cli/CommandFailure.h"

#include <filesystem>
#include <ostream>

#include "model/Error.h"

namespace chargen {

int RunTellingFailure(std::ostream& err, const std::function<int()>& command) {
  try {
    return command();
  } catch (const Error& error) {
    err << "chargen: " << error.what() << "\n";
  } catch (const std::filesystem::filesystem_error& error) {
    err << "chargen: "
        << Error::FromErrno(error.code().value(), error.path1().filename().string()).what() << "\n";
  }
  return kFailure;
}

}  // namespace chargen
