// chargen: a command of the command line, or the window.
//
// The window lives in a program of its own, chargen-window, which this one
// becomes (exec) when no command is given: the command line then never loads
// the windowing libraries, which would triple its memory.

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

#include "careers/DataFiles.h"
#include "cli/CommandLine.h"
#include "cli/DescriptorStream.h"
#include "sheet/ReplacingFile.h"

namespace {

// Whatever reaches std::terminate (a failure while the program's own static
// objects are made, memory being refused under a tight limit, before main can
// catch anything) ends the run with one line and status 1, never an abort.
// New files have no name until whole, so nothing is left behind.
[[noreturn]] void CannotGoOn() {
  static const char kMessage[] =
      "chargen: the program cannot go on: out of memory, or a fault of its own\n";
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  ::_exit(1);
}

struct TerminateHandler {
  TerminateHandler() { std::set_terminate(CannotGoOn); }
};
// Made before every other static object of the program.
__attribute__((init_priority(101))) const TerminateHandler kTerminateHandler;

// Where the window program is: beside this one (the build), or where the
// install puts it.
std::filesystem::path WindowProgram() {
  std::error_code error;
  const std::filesystem::path folder = chargen::ProgramFolder();
  for (const std::filesystem::path& candidate :
       {folder / "chargen-window", folder / ".." / "libexec" / "chargen" / "chargen-window"}) {
    if (std::filesystem::exists(candidate, error)) return candidate;
  }
  return folder / "chargen-window";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  if (chargen::IsCommandLine(args)) {
    // An interrupted run leaves no half-written file behind.
    chargen::RemoveNewFilesOnSignals();
    // The standard output through a buffer that knows why a write failed.
    chargen::DescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    // The standard error likewise, written at once (the roll log goes there,
    // to be seen as the rolls are made).
    chargen::DescriptorBuffer error_buffer(STDERR_FILENO);
    std::ostream err(&error_buffer);
    err.setf(std::ios::unitbuf);
    int status = chargen::RunCommandLine(args, out, err);
    out.flush();
    if (!out && status == 0) {
      err << "chargen: standard output: " << chargen::StreamFailure(out) << "\n";
      status = 1;
    }
    // What was told could not be: the run failed, whatever it did besides.
    err.flush();
    if (!err) status = 1;
    return status;
  }

  const std::string missing = chargen::MissingDisplay(args, std::getenv);
  if (!missing.empty()) {
    std::cerr << missing << "\n";
    return 1;
  }
  const std::string window = WindowProgram().string();
  ::execv(window.c_str(), argv);
  std::cerr << "chargen: cannot start the window (" << window << "): " << std::strerror(errno)
            << "\n";
  return 1;
}
