// chargen: a command of the command line, or the window.
//
// The window lives in a program of its own, chargen-window, which this one
// becomes (exec) when no command is given: the command line then never loads
// the windowing libraries, which would triple its memory.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "careers/DataFiles.h"
#include "cli/CommandLine.h"

namespace {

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
  if (chargen::IsCommandLine(args)) return chargen::RunCommandLine(args, std::cout, std::cerr);

  const std::string window = WindowProgram().string();
  ::execv(window.c_str(), argv);
  std::cerr << "chargen: cannot start the window (" << window << "): " << std::strerror(errno) << "\n";
  return 1;
}
