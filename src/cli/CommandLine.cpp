/*
 * Decides whether a start of the program belongs to the command line or to the window, runs the
 * command that is named, and tells why a window could not open. The argument lists here keep the
 * shape of argv: args[0] is the program and args[1] the command, so a command's own arguments
 * begin at args[2]. RunCommandLine passes Dispatch to RunTellingFailure, which turns a standard
 * exception from a command into a message on err and an exit status. Wrong arguments give
 * kUsageStatus, while a command that ran and failed gives kFailure.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>

#include "careers/LetterCase.h"
#include "check/CheckData.h"
#include "cli/Advance.h"
#include "cli/Arguments.h"
#include "cli/CommandFailure.h"
#include "cli/Generate.h"
#include "cli/Odds.h"
#include "cli/Usage.h"

namespace chargen {

namespace {

// Qt's options for the window, which it reads itself: those that take a value,
// then the others. Each may be written with one dash or two.
const std::vector<std::string> kWindowOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title"};
const std::vector<std::string> kWindowOptions = {"reverse", "widgetcount", "nograb", "dograb",
                                                 "sync"};

// "platform" for "-platform" and "--platform"; empty for what is no option.
std::string OptionName(const std::string& arg) {
  // The two-dash test must come first: "--platform" also begins with one dash and would otherwise
  // give "-platform", which is in neither list.
  if (arg.rfind("--", 0) == 0) return arg.substr(2);
  if (arg.rfind("-", 0) == 0) return arg.substr(1);
  return "";
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool IsWindowOption(const std::string& arg) {
  // An argument without a dash gives the empty name, which stands in neither list, so a file
  // called "style" is not taken for the option.
  const std::string name = OptionName(arg);
  return Contains(kWindowOptionsWithValue, name) || Contains(kWindowOptions, name);
}

bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

// A wrong command or option, before any command's own arguments are read.
int Misused(std::ostream& err, const std::string& message) {
  err << "chargen: " << message << "\n`chargen help` lists the commands and their options.\n";
  return kUsageStatus;
}

int CheckDataCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() > 3) return Misused(err, "check-data takes at most one folder");
  if (args.size() == 3 && !args[2].empty() && args[2][0] == '-') {
    return Misused(err, "check-data: unknown option \"" + args[2] + "\"");
  }
  // The error_code overloads keep a file system failure from throwing here; is_directory then
  // answers false, and the folder is refused below as a usage error.
  std::error_code error;
  const std::filesystem::path folder =
      args.size() == 3 ? std::filesystem::path(args[2])
                       : DataFolder(std::filesystem::current_path(error), ProgramFolder());
  if (!std::filesystem::is_directory(folder, error)) {
    err << folder.string() << ": no such folder\n";
    return kUsageStatus;
  }
  // Findings are printed in the report's order, one a line. Only those of severity kError make the
  // status kFailure; a folder with nothing but warnings still gives kSuccess.
  const DataReport report = CheckData(FolderFiles(folder));
  std::string line;
  for (const Finding& finding : report.Findings) {
    line.clear();
    AppendFinding(line, finding);
    line += '\n';
    out << line;
  }
  out << FormatSummary(report) << "\n";
  return report.Count(Finding::Severity::kError) == 0 ? kSuccess : kFailure;
}

int OddsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  OddsRequest request;
  try {
    // Skipping two elements needs args to hold at least the program and the command, which
    // Dispatch has established by reading args.at(1).
    request = ParseOdds({args.begin() + 2, args.end()});
  } catch (const UsageError& error) {
    // The synopsis is the help up to its first blank line. The + 1 keeps the newline that ends its
    // last line: "a\nb\n\nc" is cut to "a\nb\n".
    const std::string help = CommandHelp("odds");
    err << "chargen odds: " << error.what() << "\n"
        << help.substr(0, help.find("\n\n") + 1);  // its synopsis
    return kUsageStatus;
  }
  return RunOdds(request, out, err);
}

int HelpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Exactly two arguments mean plain "help", and Dispatch builds such a list for --help as well.
  // Otherwise args[2] names the command to explain, and a name without help text is refused as
  // misuse.
  if (args.size() == 2) {
    out << UsageText();
    return kSuccess;
  }
  const std::string help = CommandHelp(args[2]);
  if (args.size() > 3 || help.empty())
    return Misused(err, "help takes one command name, such as generate");
  out << help;
  return kSuccess;
}

// The order of the tests matters: --help and --version are answered before other leading dashes
// are refused, and a command must have help text before its arguments are looked at. That makes
// CommandHelp the list of known names, so a new command needs both its help text and a branch
// below.
int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // at() throws std::out_of_range when no command is given; RunTellingFailure tells it and returns
  // kFailure.
  const std::string& command = args.at(1);
  // The list is built anew with two elements, so whatever follows --help is ignored and the
  // general usage is printed.
  if (IsHelp(command)) return HelpCommand({args[0], "help"}, out, err);
  if (command == "--version" || command == "-V") {
    if (args.size() > 2) return Misused(err, "--version takes no arguments");
    out << VersionText();
    return kSuccess;
  }
  if (!command.empty() && command[0] == '-')
    return Misused(err, "unknown option \"" + command + "\"");
  const std::string help = CommandHelp(command);
  if (help.empty()) return Misused(err, "unknown command \"" + command + "\"");
  // After "--" every argument is a file's name, "-h" too.
  if (std::any_of(args.begin() + 2, std::find(args.begin() + 2, args.end(), "--"), IsHelp)) {
    // Help asked for anywhere before "--" wins over the command, so the other arguments are not
    // checked and nothing is run.
    out << help;
    return kSuccess;
  }
  if (command == "help") return HelpCommand(args, out, err);
  if (command == "check-data") return CheckDataCommand(args, out, err);
  if (command == "generate")
    return GenerateCommand({args.begin() + 2, args.end()}, std::cin, out, err);
  if (command == "advance")
    return AdvanceCommand({args.begin() + 2, args.end()}, std::cin, out, err);
  if (command == "sheet") return SheetCommand({args.begin() + 2, args.end()}, out, err);
  if (command == "odds") return OddsCommand(args, out, err);
  // Reached by a name that has help text but no branch above.
  err << "chargen: the command \"" << command << "\" is not part of this build\n";
  return kFailure;
}

// The platforms Qt picks from, in order: -platform, else QT_QPA_PLATFORM.
std::vector<std::string> AskedPlatforms(const std::vector<std::string>& args,
                                        const char* from_environment) {
  // A null pointer, an unset variable, becomes the empty text, which yields no platforms.
  std::string asked = from_environment != nullptr ? from_environment : "";
  // The bound i + 1 keeps args[i + 1] in range, so a trailing -platform without a value is
  // ignored. Of several, the last one wins.
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    if (OptionName(args[i]) == "platform") asked = args[i + 1];
  }
  std::vector<std::string> platforms;
  std::size_t start = 0;
  while (start <= asked.size()) {
    // Without a further ';' the end is the text's length, and start then passes it and ends the
    // loop. "wayland;xcb:opt" gives "wayland" and "xcb": what follows ':' is the platform's own
    // argument and is cut off.
    const std::size_t end = std::min(asked.find(';', start), asked.size());
    const std::string platform = asked.substr(start, end - start);
    if (!platform.empty()) platforms.push_back(platform.substr(0, platform.find(':')));
    start = end + 1;
  }
  return platforms;
}

}  // namespace

bool IsCommandLine(const std::vector<std::string>& args) {
  // The window's options are tested before the dash below, which would otherwise claim "-platform"
  // for the command line.
  if (args.size() < 2 || IsWindowOption(args[1])) return false;
  const std::string& first = args[1];
  if (first.empty() || first[0] == '-' || !CommandHelp(first).empty()) return true;
  // A file for the window; a mistyped command stays one ("genrate").
  std::error_code error;
  // The name must be longer than the ending itself, so "a.json" counts and ".json" does not. Such
  // a name goes to the window even if no file has it; any other name must be an existing regular
  // file.
  const bool json = first.size() > 5 && SameIgnoringCase(first.substr(first.size() - 5), ".json");
  return !json && !std::filesystem::is_regular_file(first, error);
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunTellingFailure(err, [&] { return Dispatch(args, out, err); });
}

std::string MissingDisplay(const std::vector<std::string>& args,
                           const std::function<const char*(const char*)>& getenv) {
  // A variable that is set but empty counts as unset.
  auto set = [&](const char* name) {
    const char* value = getenv(name);
    return value != nullptr && *value != '\0';
  };
  bool x11 = set("DISPLAY");
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    // A -display option with a value names an X11 display itself, so it stands in for DISPLAY.
    if (OptionName(args[i]) == "display") x11 = true;
  }
  const bool wayland = set("WAYLAND_DISPLAY");
  const std::vector<std::string> platforms = AskedPlatforms(args, getenv("QT_QPA_PLATFORM"));
  // With no platform asked for, either kind of display will do. Otherwise one usable entry in the
  // list is enough: "wayland;xcb" with only DISPLAY set passes through its second entry.
  bool shown = platforms.empty() && (x11 || wayland);
  for (const std::string& platform : platforms) {
    // offscreen, minimal, eglfs, linuxfb, vnc, ... need no display server.
    const bool needs_x11 = platform == "xcb";
    const bool needs_wayland = platform.rfind("wayland", 0) == 0;
    if ((needs_x11 && x11) || (needs_wayland && wayland) || (!needs_x11 && !needs_wayland))
      shown = true;
  }
  if (shown) return "";
  return "chargen: the window needs a display and none is set (DISPLAY or WAYLAND_DISPLAY); "
         "`chargen help` lists the commands, which need none";
}

}  // namespace chargen
