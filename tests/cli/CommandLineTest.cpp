/*
 * Checks how the program's arguments are received: whether they open the window or run a command,
 * what help, version and mistakes answer, whether the window has a display, and how a thrown
 * failure is told. Each test is a table whose rows go through one function: IsCommandLine,
 * RunCommandLine, MissingDisplay or RunTellingFailure. The display test takes its environment from
 * the table too, so its result does not hang on the machine it runs on.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ios>
#include <map>
#include <new>
#include <sstream>

#include "cli/CommandFailure.h"
#include "model/Error.h"

namespace chargen {
namespace {

TEST(CommandLine, TellsTheWindowFromACommand) {
  // args begins with the program's name, as argv does, so {"chargen"} is a start with no
  // arguments. Options that Qt takes itself, such as -platform, leave the choice with the window.
  // Karl.JSON counts by its ending alone, capitals included, though no such file exists;
  // warrior.car counts because it is there.
  const struct {
    std::vector<std::string> args;
    bool command_line;
  } cases[] = {
      {{"chargen"}, false},
      {{"chargen", "-platform", "offscreen"}, false},
      {{"chargen", "--style", "Fusion"}, false},
      {{"chargen", "-reverse"}, false},
      {{"chargen", "generate"}, true},
      {{"chargen", "--help"}, true},
      {{"chargen", "--version"}, true},
      {{"chargen", "--frobnicate"}, true},  // refused, not handed to the window
      {{"chargen", "frobnicate"}, true},
      // Character files for the window: a name ending in .json, or any file.
      {{"chargen", "party.json"}, false},
      {{"chargen", "/no/such/folder/Karl.JSON", "other.json"}, false},
      {{"chargen", CHARGEN_FROZEN_DATA_DIR "/warrior.car"}, false},
      {{"chargen", "check-data"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCommandLine(c.args), c.command_line) << c.args.back();
}

// Help and version answer on standard output with status 0; what is no
// command or option is a usage error, status 2, on standard error.
TEST(CommandLine, AnswersHelpVersionAndWrongArguments) {
  // The texts are only the expected starts, so help can grow further down without a change here.
  // `help generate` and `generate --help` must open alike, and -h is obeyed even after other
  // options.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* out_starts;  // "" when nothing goes to out
    const char* err_starts;  // "" when nothing goes to err
  } cases[] = {
      {{"--version"}, 0, "chargen 0.9\n", ""},
      {{"-V"}, 0, "chargen 0.9\n", ""},
      {{"--help"},
       0,
       "Usage:\n  chargen [FILE...]          open the window, with the character files\n",
       ""},
      {{"-h"},
       0,
       "Usage:\n  chargen [FILE...]          open the window, with the character files\n",
       ""},
      {{"help"},
       0,
       "Usage:\n  chargen [FILE...]          open the window, with the character files\n",
       ""},
      {{"help", "generate"}, 0, "Usage:\n  chargen generate [--data DIR]", ""},
      {{"generate", "--help"}, 0, "Usage:\n  chargen generate [--data DIR]", ""},
      {{"generate", "--seed", "1", "-h"}, 0, "Usage:\n  chargen generate [--data DIR]", ""},
      {{"check-data", "--help"}, 0, "Usage: chargen check-data [DIR]\n", ""},
      {{"odds", "--help"}, 0, "Usage:\n  chargen odds [--data DIR]", ""},
      {{"help", "--help"}, 0, "Usage: chargen help [COMMAND]\n", ""},
      {{"--version", "x"}, 2, "", "chargen: --version takes no arguments\n"},
      {{"--frobnicate"}, 2, "", "chargen: unknown option \"--frobnicate\"\n`chargen help` lists"},
      {{"-x"}, 2, "", "chargen: unknown option \"-x\"\n"},
      {{"frobnicate"}, 2, "", "chargen: unknown command \"frobnicate\"\n"},
      {{"help", "frobnicate"}, 2, "", "chargen: help takes one command name, such as generate\n"},
      {{"check-data", "--strict"}, 2, "", "chargen: check-data: unknown option \"--strict\"\n"},
      {{"generate", "--output", ""},
       2,
       "",
       "chargen generate: --output needs a file or folder name, or - for standard output\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "chargen");
    std::ostringstream out, err;
    // Names the case in a failure by its first one or two arguments. front() needs at least one,
    // so a case with no arguments must not be added to this table.
    const std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(RunCommandLine(args, out, err), c.status) << shown;
    // Compares only as many characters as the expected start has: 12 for "chargen 0.9\n", whose
    // newline also fixes where the version ends.
    EXPECT_EQ(out.str().substr(0, std::string(c.out_starts).size()), c.out_starts) << shown;
    EXPECT_EQ(err.str().substr(0, std::string(c.err_starts).size()), c.err_starts) << shown;
    // An empty start would match any output in the comparison above, so here the whole stream must
    // be empty.
    if (*c.out_starts == '\0') {
      EXPECT_EQ(out.str(), "") << shown;
    }
    if (*c.err_starts == '\0') {
      EXPECT_EQ(err.str(), "") << shown;
    }
  }
}

// The window needs a display unless a platform that needs none is asked for;
// without one it says so in a line instead of Qt's abort.
TEST(CommandLine, TellsWhenTheWindowHasNoDisplay) {
  // A name missing from environment is unset and one mapped to "" is set but empty; for DISPLAY
  // both mean no display. xcb needs DISPLAY and wayland needs WAYLAND_DISPLAY, and in a list such
  // as "wayland;xcb" one that can open is enough. -platform on the command line outweighs
  // QT_QPA_PLATFORM, and -display does the work of DISPLAY.
  const struct {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> args;
    bool opens;
  } cases[] = {
      {"nothing set", {}, {}, false},
      {"empty DISPLAY", {{"DISPLAY", ""}}, {}, false},
      {"X", {{"DISPLAY", ":0"}}, {}, true},
      {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
      {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
      {"minimal with options", {{"QT_QPA_PLATFORM", "minimal:enable_fonts"}}, {}, true},
      {"xcb without X", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
      {"wayland or xcb, X there",
       {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
       {},
       true},
      {"wayland without Wayland", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, {}, false},
      {"-platform offscreen", {}, {"-platform", "offscreen"}, true},
      {"-platform xcb over offscreen",
       {{"QT_QPA_PLATFORM", "offscreen"}},
       {"-platform", "xcb"},
       false},
      {"-display", {}, {"-display", ":1"}, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "chargen");
    // Answers as getenv does, with a null pointer for an unset name. The pointer leads into the
    // case's own map, so it stays good for the whole call.
    const std::string missing = MissingDisplay(args, [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    // An empty answer means that the window can open. Otherwise the whole message is compared, and
    // it carries no newline at its end.
    if (c.opens) {
      EXPECT_EQ(missing, "") << c.what;
    } else {
      EXPECT_EQ(missing,
                "chargen: the window needs a display and none is set (DISPLAY or WAYLAND_DISPLAY); "
                "`chargen help` lists the commands, which need none")
          << c.what;
    }
  }
}

}  // namespace
// Whatever a command throws is told in one line and ends it with status 1:
// nothing passes on to abort the run (and so skip the removal of its
// unfinished files).
TEST(CommandLine, TellsEveryFailureInOneLine) {
  // told is the start of the expected message, and "" marks a command that succeeds. The case of
  // ios_base::failure stops before the newline because the library may add words of its own to the
  // text.
  const struct {
    std::function<int()> command;
    std::string told;
  } cases[] = {
      {[]() -> int { throw Error("File not found", "rogue.car"); },
       "chargen: rogue.car: File not found\n"},
      {[]() -> int { throw std::bad_alloc(); }, "chargen: out of memory\n"},
      {[]() -> int { throw std::ios_base::failure("a read failed"); }, "chargen: a read failed"},
      {[]() -> int {
         // The library chooses the wording of what() for this exception, so the expected line is
         // built from the path and the error code instead.
         throw std::filesystem::filesystem_error(
             "", "/no/such/dir/x.txt", std::make_error_code(std::errc::no_such_file_or_directory));
       },
       "chargen: /no/such/dir/x.txt: File not found\n"},
      {[]() -> int { return 0; }, ""},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    const int status = RunTellingFailure(err, c.command);
    const std::string told = err.str();
    EXPECT_EQ(status, c.told.empty() ? 0 : 1) << c.told;
    EXPECT_EQ(told.substr(0, c.told.size()), c.told);
    // Exactly one newline is asked for on failure, which also covers the case whose expected text
    // leaves the end of the line open.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), c.told.empty() ? 0 : 1);
  }
}

}  // namespace chargen
