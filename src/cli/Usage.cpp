/*
 * Builds the texts the command line prints about itself: the version line, the list of commands
 * and the help of one command. The wording sits in constants, and three functions join the pieces
 * into new strings, keeping no state and printing nothing themselves. The synopsis lines of
 * generate, advance and sheet come from the included headers, while those of odds are kept here. A
 * synopsis with its own constant goes into both the full list and that command's help, so the two
 * cannot drift apart.
 */
#include "cli/Usage.h"

#include "cli/Advance.h"
#include "cli/GenerateRequest.h"

namespace chargen {

namespace {

// Used by the full list alone. CommandHelp spells out the check-data and help lines again, so a
// change to their arguments has to be made in both places. The last entry is split over two
// literals with no newline between them and prints as one line.
const char* const kSynopsis =
    "Usage:\n"
    "  chargen [FILE...]          open the window, with the character files\n"
    "  chargen help [COMMAND]     show this text, or the help of COMMAND\n"
    "  chargen --version          show the version\n"
    "  chargen check-data [DIR]   check the data files in DIR (default: the data the window "
    "reads)\n";

// One line for each mode of odds. It carries no heading and starts with the same two-space indent
// as the synopsis entries, so that it fits under "Usage:" both in the full list and in the
// command's own help.
const char* const kOddsUsage =
    "  chargen odds [--data DIR] [--race R] [--class C] [--format text|json]\n"
    "  chargen odds [--data DIR] --career NAME [--format text|json]\n"
    "  chargen odds [--data DIR] --long-run [--careers N] [--format text|json]\n";

// Goes last, after the synopsis of odds, and gives the exit statuses in the general form that the
// single helps word for their own command.
const char* const kClosing =
    "`chargen COMMAND --help` explains a command. Exit status: 0 done, 1 failed, 2 wrong "
    "arguments.\n";

// Holds no usage line, because CommandHelp puts that and a blank line in front.
const char* const kCheckDataHelp =
    "Reads every data file of DIR (default: the folder the window reads its data from)\n"
    "and reports each problem as \"file:line: error: ...\" or \"file:line: warning: ...\",\n"
    "then a summary line. Exit status: 0 no errors, 1 an error was found, 2 wrong arguments.\n";

// The option names, limits and defaults are plain text tied to no constant: a new upper limit for
// --count in the parser, for one, would leave 100000000 standing here.
const char* const kGenerateHelp =
    "Makes characters as the window's Generate does and writes their sheets.\n"
    "\n"
    "  --data DIR            the data folder (default: the one the window reads)\n"
    "  --race R              Random, Dwarf, Elf, Gnome, Halfling or Human (default Random)\n"
    "  --gender G            Random, Female or Male\n"
    "  --class C             Random, Academic, Ranger, Rogue or Warrior\n"
    "  --career NAME         the initial career, one of the class's (needs --class)\n"
    "  --subcareer S         for Entertainer, Thief and Artisan\n"
    "  --no-complete-career  leave the initial career uncompleted (no --advance then)\n"
    "  --no-aging            careers cost no years\n"
    "  --starter-trappings   hand out the class's starter trappings\n"
    "  --keep-trappings      keep trappings from career to career\n"
    "  --count N             make N characters (1 to 100000000; default 1)\n"
    "  --name NAME           name every character NAME (the name is drawn all the same,\n"
    "                        so the dice go as without it)\n"
    "  --seed N              make the run reproducible (without it the seed is printed)\n"
    "  --rolls FILE          take the die results from FILE (- for standard input)\n"
    "  --log-rolls           print every roll to standard error, as --rolls reads them\n"
    "  --format sheet|json   the character sheet (default) or the character file, which\n"
    "                        `chargen advance` and `chargen sheet` read\n"
    "  --output PATH         a file, written whole or not at all; a folder, which gets one\n"
    "                        Career.Name.NPC per character; - for standard output (default)\n"
    "  --advance WHAT        advance every character after its creation; repeatable\n"
    "\n"
    "Exit status: 0 done, 1 a character could not be made or written, 2 wrong arguments.\n";

// Points to generate for the dice options and for what --advance does, so rewording those entries
// in kGenerateHelp changes what this text relies on. The default format is the reverse of
// generate's: json here, sheet there.
const char* const kAdvanceHelp =
    "Reads characters from character files (as generate --format json writes them: one\n"
    "character, or an array of them), advances each as generate --advance does, and\n"
    "writes them. Without --advance each takes one random exit.\n"
    "\n"
    "  --advance WHAT        an advancement for every character, in order; repeatable\n"
    "  --data DIR            the data folder (default: the one the window reads)\n"
    "  --seed N, --rolls FILE, --log-rolls   the dice, as for generate\n"
    "  --no-aging            careers cost no years\n"
    "  --starter-trappings   hand out the class's starter trappings\n"
    "  --keep-trappings      keep trappings from career to career\n"
    "  --format json|sheet   the character file (default) or the character sheet\n"
    "  --output PATH         a file, written whole or not at all (it may be the FILE read:\n"
    "                        it is replaced only when every character advanced); a folder,\n"
    "                        which gets one Career.Name.json per character; - for standard\n"
    "                        output (default)\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or a character advanced or written,\n"
    "2 wrong arguments.\n";

// Lists no --format, since the sheet is the one form this command writes.
const char* const kSheetHelp =
    "Writes the character sheet of every character of the character files, byte for byte\n"
    "as the window's Save writes it.\n"
    "\n"
    "  --output PATH   a file, written whole or not at all; a folder, which gets one\n"
    "                  Career.Name.NPC per character; - for standard output (default)\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or a sheet written, 2 wrong arguments.\n";

// The modes stand in the order of the lines of kOddsUsage, which show what goes with each: --race
// and --class with the first, --careers with --long-run.
const char* const kOddsHelp =
    "Shows the exact chances behind the tables, computed from the data files:\n"
    "  (no mode)      every initial career a character of race R and class C can\n"
    "                 start in, subcareers resolved\n"
    "  --career NAME  where NAME leads: each exit by True Advancement, and each\n"
    "                 career by a random New Basic Career, per race\n"
    "  --long-run     the share of each career, and of each career file, among the\n"
    "                 first N careers of characters advanced by random exits\n"
    "\n"
    "  --data DIR            the data folder (default: the one the window reads)\n"
    "  --race R              Random (default), Dwarf, Elf, Gnome, Halfling or Human\n"
    "  --class C             Random (default), Academic, Ranger, Rogue or Warrior\n"
    "  --careers N           the length of the long run (default 20)\n"
    "  --format text|json    a table in percent (default) or JSON\n"
    "\n"
    "Exit status: 0 done, 1 the data could not be read, 2 wrong arguments.\n";

const char* const kHelpHelp = "Shows the commands, or with COMMAND the help of that command.\n";

}  // namespace

std::string VersionText() {
  return std::string("chargen ") + CHARGEN_VERSION + "\n";
}

std::string UsageText() {
  // Makes the first piece a std::string so that the rest are appended to it from left to right;
  // two bare pointers cannot be added. Nothing is put between the pieces, so each has to end with
  // its own newline.
  return std::string(kSynopsis) + kGenerateUsage + kAdvanceUsage + kSheetUsage + kOddsUsage +
         kClosing;
}

// Names are matched exactly, so "Odds" finds nothing. For "odds" the result is the heading, the
// three synopsis lines, a blank line from the extra newline, then kOddsHelp.
std::string CommandHelp(const std::string& command) {
  if (command == "check-data")
    return "Usage: chargen check-data [DIR]\n\n" + std::string(kCheckDataHelp);
  if (command == "generate") return "Usage:\n" + std::string(kGenerateUsage) + "\n" + kGenerateHelp;
  if (command == "advance") return "Usage:\n" + std::string(kAdvanceUsage) + "\n" + kAdvanceHelp;
  if (command == "sheet") return "Usage:\n" + std::string(kSheetUsage) + "\n" + kSheetHelp;
  if (command == "odds") return "Usage:\n" + std::string(kOddsUsage) + "\n" + kOddsHelp;
  if (command == "help") return "Usage: chargen help [COMMAND]\n\n" + std::string(kHelpHelp);
  // Empty text is the sign of an unknown command, so no branch above may return it.
  return "";
}

}  // namespace chargen
