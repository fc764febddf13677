#include "cli/CommandFailure.h"

#include <exception>
#include <filesystem>
#include <new>
#include <ostream>

#include "cli/Arguments.h"
#include "model/Error.h"

namespace chargen {

int RunTellingFailure(std::ostream& err, const std::function<int()>& command) {
  try {
    return command();
  } catch (const UsageError& error) {
    // A wrong argument found only once the data is read.
    err << "chargen: " << error.what() << "\n";
    return kUsageStatus;
  } catch (const Error& error) {
    err << "chargen: " << error.what() << "\n";
  } catch (const std::filesystem::filesystem_error& error) {
    err << "chargen: " << Error::FromErrno(error.code().value(), error.path1().string()).what()
        << "\n";
  } catch (const std::bad_alloc&) {
    err << "chargen: out of memory\n";
  } catch (const std::exception& error) {
    // A fault of the program's own, told rather than let abort the run, so
    // that the files it was writing are removed on the way out.
    err << "chargen: " << error.what() << "\n";
  }
  return kFailure;
}

}  // namespace chargen
