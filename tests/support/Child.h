#pragma once

// Runs a test's body in a child process, so that it may lower its file-size
// limit, give up root, ignore SIGPIPE or die of a signal without touching the
// test program. The suite runs as root, where unwritable folders and full disks
// are out of reach otherwise.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <functional>
#include <string>

namespace chargen::testing {

inline constexpr uid_t kNobody = 65534;

struct ChildLimits {
  bool as_nobody = false;               // give up root (set the user and group to nobody)
  rlim_t largest_file = RLIM_INFINITY;  // RLIMIT_FSIZE; a write beyond it fails with EFBIG
  bool ignore_sigpipe = false;
};

// Runs body in a child and returns how it ended: body's result, 99 for an
// exception that escaped it, 128 + the signal that ended the child.
inline int InChild(const std::function<int()>& body, const ChildLimits& limits = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    int status = 98;
    try {
      if (limits.largest_file != RLIM_INFINITY) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing
        const rlimit limit{limits.largest_file, limits.largest_file};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(97);
      }
      if (limits.ignore_sigpipe) std::signal(SIGPIPE, SIG_IGN);
      if (limits.as_nobody && ::geteuid() == 0 &&
          (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
        ::_exit(96);
      status = body();
    } catch (...) {
      status = 99;
    }
    ::_exit(status);
  }
  int how = 0;
  if (child < 0 || ::waitpid(child, &how, 0) != child) return -1;
  return WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
}

}  // namespace chargen::testing
