// Broken data files, one at a time in the shipped data set: each command that
// meets one ends with a message that says what and where, or, where the data
// is legal but surely not meant, works around it; the character is never left
// half-changed; and the data check reports the fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "check/CheckData.h"
#include "model/Error.h"
#include "sequences/Advancement.h"
#include "sequences/Creation.h"
#include "support/Files.h"
#include "support/TinyData.h"

namespace chargen {
namespace {

using Contents = testing::FileContents;

// Reads the whole shipped folder into a map from bare file name to content, so a case can name a
// file as "warrior.car" without its path. Only the folder's own entries are listed, not those of
// folders below it.
Contents Shipped() {
  Contents files;
  for (const auto& entry : std::filesystem::directory_iterator(CHARGEN_DATA_DIR)) {
    files[entry.path().filename().string()] = testing::ReadFile(entry.path());
  }
  return files;
}

// Dice that always roll their lowest or their highest face.
class FlatDice final : public Dice {
 public:
  explicit FlatDice(bool highest) : highest_(highest) {}
  // RollDie(100) gives 100 or 1 and nothing between, and no state moves on from roll to roll. What
  // a case meets therefore doesn't depend on how many rolls came before it.
  int RollDie(int sides) override { return highest_ ? sides : 1; }

 private:
  bool highest_;
};

// Changes the first occurrence only. Text that isn't found fails the test by name, since otherwise
// a change to the shipped data would leave a case running on a file that was never broken.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE doesn't stop the function, so the position is tested again: replace() at npos would
  // throw std::out_of_range and end the whole test, not just this case.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Drops each carriage return wherever it stands, which turns every CR LF into a bare LF.
std::string Lf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

// One fault and what must come of it. Cases() fills the fields by position, so a field added or
// moved here means changing each entry there.
struct Case {
  const char* what;
  // Breaks the data in place. The test hands it a copy of the shipped files made for this case
  // alone.
  std::function<void(Contents&)> breaks;
  // The command under test when advance is empty; otherwise it only makes the character that is
  // then advanced, and must succeed despite the fault.
  CreationChoices create;
  // The highest rolls reach the ends of lists and tables: a 100 finds no row in a column that ends
  // at 99, and a 1000 lies past a name list that ends at 600.
  bool highest_dice;
  std::optional<AdvancementChoices> advance;  // else the creation is the command
  // Compared in full with Message(), which carries no file or line.
  const char* message;                        // nullptr: the command works around it
  // Only the start of what() has to match, so the text may stop early. It is not read when message
  // is nullptr.
  const char* located;                        // what() of the error: file and line
  // The start of one formatted finding, with file, line and severity. A nullptr asks nothing of
  // the data check.
  const char* checked;                        // what the data check reports
};

const CreationChoices kDwarf{"Dwarf", "Male", "Warrior", "Squire"};
const CreationChoices kHuman{"Human", "Male", "Warrior", "Squire"};
// Names no career, so one is drawn from the class table. The cases that break the table itself
// need this; kHuman names Squire and gets past such a fault.
const CreationChoices kRandomHuman{"Human", "Male", "Warrior"};
// The Thief's record is in the family file thieves.car, not in a class file, which lets a case
// take that file away.
const CreationChoices kThief{"Human", "Male", "Rogue", "Thief"};
// Mercenary is an exit of Squire with the code Adv, so this step goes from warrior.car into
// advanced.car.
const AdvancementChoices kToMercenary{AdvanceMode::kTrueAdvancement, "Mercenary"};

std::vector<Case> Cases() {
  auto drop = [](const char* name) { return [name](Contents& files) { files.erase(name); }; };
  // Content is a std::string so that it can hold NUL bytes. The inner lambda captures by value
  // because it runs long after this helper has returned.
  auto set = [](const char* name, std::string content) {
    return [name, content](Contents& files) { files[name] = content; };
  };
  auto edit = [](const char* name, std::function<std::string(std::string)> change) {
    // The index operator makes an empty entry for a name the set lacks, so the name must be
    // spelled exactly as the shipped file is.
    return [name, change](Contents& files) { files[name] = change(files[name]); };
  };
  // The line in message and the line in checked can differ for one fault: the command names the
  // place where its reading failed, the data check the place where the data is wrong.
  return {
      {"a missing name list",
       drop("Dwarf-m.nam"),
       kDwarf,
       true,
       {},
       "File not found",
       "Dwarf-m.nam: File not found",
       "Dwarf-m.nam: error: File not found"},
      {"a missing skill list",
       drop("warrior.skl"),
       kHuman,
       true,
       {},
       "File not found",
       "warrior.skl: File not found",
       "warrior.skl: error: File not found"},
      {"a missing class file",
       drop("warrior.car"),
       kHuman,
       true,
       {},
       "File not found",
       "warrior.car: File not found",
       "warrior.car: error: File not found"},
      {"a missing family file",
       drop("thieves.car"),
       kThief,
       true,
       {},
       "File not found",
       "thieves.car: File not found",
       "thieves.car: error: File not found"},
      {"a missing file of an exit's code", drop("advanced.car"), kHuman, true, kToMercenary,
       "File not found", "advanced.car: File not found", "advanced.car: error: File not found"},
      {"a word for a threshold",
       edit("Dwarf-m.nam", [](std::string t) { return "many Bob\r\n" + t; }),
       kDwarf,
       true,
       {},
       "Invalid numeric input",
       "Dwarf-m.nam:1: Invalid numeric input",
       "Dwarf-m.nam:1: error: Invalid numeric input"},
      {"a threshold beyond 32 bits",
       edit("warrior.skl", [](std::string t) { return "99999999999 1 1 1 1 Swimming\r\n" + t; }),
       kHuman,
       true,
       {},
       "Invalid numeric input",
       "warrior.skl:1: Invalid numeric input",
       "warrior.skl:1: error: Invalid numeric input"},
      {"a token of ten million digits",
       edit("Dwarf-m.nam",
            [](std::string t) { return std::string(10'000'000, '7') + " Bob\r\n" + t; }),
       kDwarf,
       true,
       {},
       "Invalid numeric input",
       "Dwarf-m.nam:1: Invalid numeric input",
       "Dwarf-m.nam:1: error: Invalid numeric input"},
      {"a record whose exits never end",
       edit("warrior.car",
            [](std::string t) {
              // The xx line is the end mark of the exits. The exit before it is kept, so the mark
              // is all that is lost.
              return Replace(t, "Outrider  War\r\nxx\r\n", "Outrider  War\r\n");
            }),
       // The exits run on into the next record, as the format reads them: the
       // command goes on, and the check finds the record swallowed.
       kHuman,
       true,
       {},
       nullptr,
       nullptr,
       "warrior.car:2: error: \"Militiaman\" has no record in this file"},
      {"a file that ends inside a record",
       edit("warrior.car", [](std::string t) { return t.substr(0, t.find("*Squire\r\n") + 24); }),
       kHuman,
       true,
       {},
       "Read beyond end of file",
       "warrior.car:25: Read beyond end of file",
       "warrior.car:25: error: Read beyond end of file"},
      {"an exit with an unknown file code",
       edit("warrior.car",
            [](std::string t) { return Replace(t, "Mercenary  Adv", "Mercenary  Xyz"); }),
       kHuman, true, kToMercenary,
       "The career \"Mercenary\" is in the file of code \"Xyz\", which no career file has",
       // The exit's file and line, as the check gives them.
       "warrior.car:27: The career \"Mercenary\" is in the file of code \"Xyz\"",
       "warrior.car:27: error: the exit \"Mercenary  Xyz\" names the file code \"Xyz\""},
      {"an exit to a missing record",
       edit("warrior.car",
            [](std::string t) { return Replace(t, "Mercenary  Adv", "Ghost  Adv"); }),
       kHuman, true, AdvancementChoices{AdvanceMode::kTrueAdvancement, "Ghost"},
       "There is no career \"Ghost\" in \"advanced.car\"",
       "advanced.car: There is no career \"Ghost\" in \"advanced.car\"",
       "warrior.car:27: error: the exit \"Ghost  Adv\" leads to \"Ghost\", which has no record in "
       "\"advanced.car\""},
      {"a table whose column never reaches 100",
       edit("warrior.car",
            [](std::string t) {
              return Replace(t, "100 100 100 100 100 Labourer", "99 100 100 100 100 Labourer");
            }),
       kRandomHuman,
       true,
       {},
       "Invalid numeric input",
       "warrior.car:24: Invalid numeric input",
       "warrior.car:22: error: the Human column ends at 99"},
      {"a table of one line",
       edit("warrior.car",
            [](std::string t) {
              return "100 100 100 100 100 Squire\r\n" + t.substr(t.find("\r\n\r\n*") + 2);
            }),
       kRandomHuman,
       true,
       {},
       "Invalid numeric input",
       "warrior.car:3: Invalid numeric input",
       "warrior.car:1: error: a career table of a single line cannot be drawn from"},
      {"binary garbage for a class file",
       set("warrior.car", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 19)),
       kRandomHuman,
       true,
       {},
       "Invalid numeric input",
       "warrior.car:1: Invalid numeric input",
       "warrior.car:1: error: the career table runs on"},
      {"an empty skill list",
       set("warrior.skl", ""),
       kHuman,
       true,
       {},
       "Read beyond end of file",
       "warrior.skl:1: Read beyond end of file",
       "warrior.skl: error: the Human column ends at 0"},
      {"many money dice are rolled",
       edit("warrior.car",
            [](std::string t) { return Replace(t, "0 xx\r\n3\r\n", "0 xx\r\n5000\r\n"); }),
       kHuman,
       true,
       {},
       nullptr,
       nullptr,
       nullptr},
      {"money dice beyond reason",
       edit("warrior.car",
            [](std::string t) { return Replace(t, "0 xx\r\n3\r\n", "0 xx\r\n1000001\r\n"); }),
       kHuman,
       true,
       {},
       "The career \"Squire\" asks for 1000001 money dice, more than 1000000",
       "warrior.car:49: The career \"Squire\" asks",
       "warrior.car:49: error: The career \"Squire\" asks for 1000001 money dice, more than "
       "1000000"},
      {"an advance beyond reason",
       edit("warrior.car",
            [](std::string t) {
              // 2147483647 is the largest signed 32-bit number, so it is still read as a number
              // and meets the limit of 100000, unlike 99999999999, which fails as numeric input.
              // The leading CR LF ties the match to the start of a line.
              return Replace(t, "\r\n0 20 10 1 1 3", "\r\n0 2147483647 10 1 1 3");
            }),
       kHuman,
       true,
       {},
       "The career \"Squire\" lets WS rise by 2147483647, more than 100000",
       "warrior.car:31: The career \"Squire\" lets WS",
       "warrior.car:31: error: The career \"Squire\" lets WS rise by 2147483647, more than 100000"},
      {"a letter for a digit in a table",
       edit("warrior.car",
            [](std::string t) { return Replace(t, " 13  10  12  15", " 13  10  1O  15"); }),
       kRandomHuman,
       true,
       {},
       "Invalid numeric input",
       "warrior.car:3: Invalid numeric input",
       "warrior.car:3: error: Invalid numeric input: \"1O\" has the letter O among its digits"},
      {"a letter for a digit in a record",
       edit("warrior.car",
            [](std::string t) { return Replace(t, "\r\n0 20 10 1 1 3", "\r\n0 2O 10 1 1 3"); }),
       kHuman,
       true,
       {},
       "Invalid numeric input",
       "warrior.car:31: Invalid numeric input",
       "warrior.car:31: error: Invalid numeric input: \"2O\" has the letter O among its digits"},
      {"a byte-order mark",
       edit("Dwarf-m.nam", [](std::string t) { return "\xEF\xBB\xBF" + t; }),
       kDwarf,
       true,
       {},
       "Invalid numeric input",
       "Dwarf-m.nam:1: Invalid numeric input",
       "Dwarf-m.nam:1: error: the file begins with a byte-order mark"},
      {"a career that exits only to itself",
       edit("advanced.car",
            [](std::string t) {
              // The header and all six exits are matched together, so no other record with some of
              // the same exits can be changed by mistake. The command still succeeds, as it enters
              // Mercenary from Squire.
              return Replace(
                  t,
                  "*Mercenary\r\nMercenary Sergeant  Adv\r\nMarksman  Adv\r\nCavalryman  Adv\r\n"
                  "Innkeeper  Adv\r\nSellsword  War\r\nPikeman  War\r\n",
                  "*Mercenary\r\nMercenary  Adv\r\n");
            }),
       kHuman, true, kToMercenary, nullptr, nullptr,
       "advanced.car:1: warning: \"Mercenary\" exits only to itself: an advancement from it enters "
       "it again"},
      // A message quotes data as escapes: no terminal codes, no NUL that cuts it short.
      {"terminal codes in an exit",
       edit("warrior.car",
            [](std::string t) {
              // The literal is split because a hex escape takes in every hex digit that follows:
              // written in one piece, \x07 and the "e" of "enary" would become the single
              // character 0x7E.
              return Replace(t, "Mercenary  Adv",
                             "Merc\x1b]0;owned\x07"
                             "enary  Adv");
            }),
       kHuman, true,
       AdvancementChoices{AdvanceMode::kTrueAdvancement,
                          "Merc\x1b]0;owned\x07"
                          "enary"},
       "There is no career \"Merc\\x1B]0;owned\\x07enary\" in \"advanced.car\"",
       "advanced.car: There is no career \"Merc\\x1B]0;owned\\x07enary\" in \"advanced.car\"",
       "warrior.car:27: error: the exit \"Merc\\x1B]0;owned\\x07enary  Adv\" leads to "
       "\"Merc\\x1B]0;owned\\x07enary\""},
      {"a NUL in an exit",
       edit("warrior.car",
            [](std::string t) {
              // The length is given because a string built from the bare literal would stop at the
              // NUL and hold only "Merc". It counts 4 letters, the NUL, 5 letters, 2 spaces and 3
              // letters, 15 in all; the name alone is 10.
              return Replace(t, "Mercenary  Adv", std::string("Merc\0enary  Adv", 15));
            }),
       kHuman, true,
       AdvancementChoices{AdvanceMode::kTrueAdvancement, std::string("Merc\0enary", 10)},
       "There is no career \"Merc\\0enary\" in \"advanced.car\"",
       "advanced.car: There is no career \"Merc\\0enary\" in \"advanced.car\"",
       "warrior.car:27: error: the exit \"Merc\\0enary  Adv\" leads to \"Merc\\0enary\""},
      // Legal, but surely not meant: the command goes on, the check reports it.
      {"a name list short of its die",
       set("Dwarf-m.nam", "100 Grim\r\n600 Thrain\r\n"),
       kDwarf,
       true,
       {},
       nullptr,
       nullptr,
       "Dwarf-m.nam: error: the thresholds end at 600, below 1000"},
      {"a compound list of one name",
       set("human-mc.nam", "1000 Hans\r\n"),
       kHuman,
       true,
       {},
       nullptr,
       nullptr,
       "human-mc.nam: warning: a compound name needs two different names"},
      {"a skill list that cannot fill the allowance",
       set("warrior.skl", "100 100 100 100 100 Swimming\r\n"),
       kHuman,
       true,
       {},
       nullptr,
       nullptr,
       "warrior.skl: warning: a Human can draw only 1 different skills"},
      {"0x1A before a list's last line",
       edit("warrior.skl",
            [](std::string t) { return t.insert(t.rfind("\r\n", t.size() - 3) + 2, "\x1a"); }),
       kHuman,
       true,
       {},
       nullptr,
       nullptr,
       "warrior.skl: error: the Human column ends at"},
      {"LF-only line ends",
       edit("Dwarf-m.nam", Lf),
       kDwarf,
       true,
       {},
       nullptr,
       nullptr,
       "Dwarf-m.nam:1: warning: the lines end in LF alone, where data files end them in CR LF"},
      {"a career file of LF-only line ends", edit("warrior.car", Lf), kHuman, true, kToMercenary,
       nullptr, nullptr, "warrior.car:1: warning: the lines end in LF alone"},
      {"mixed line ends",
       edit("warrior.car", [](std::string t) { return Replace(t, "*Squire\r\n", "*Squire\n"); }),
       kHuman,
       true,
       {},
       nullptr,
       nullptr,
       "warrior.car:24: warning: the line ends are mixed: this line ends in LF alone, line 1 in CR "
       "LF"},
  };
}

TEST(MalformedData, EveryFaultEndsTheCommandCleanlyAndIsReported) {
  const Contents shipped = Shipped();
  const GenerationOptions options;
  for (const Case& c : Cases()) {
    // A fresh copy for each case, so that no fault carries over into the next.
    Contents broken = shipped;
    c.breaks(broken);
    // Built after the fault is in place, and used by both the command and the data check, so both
    // judge the same broken files.
    const MemoryFiles files = testing::InMemory(broken);

    FlatDice dice(c.highest_dice);
    Character character;
    ProgramValues program;
    ResetCharacter(character, program);
    std::string error_message, located;
    try {
      // Runs outside the inner try: an error here belongs to the preparation and must not pass for
      // the one the case expects.
      if (c.advance) RunCreation(character, c.create, options, files, dice);
      // Taken after any preparing creation, so the comparison is with the state just before the
      // command: a reset character for a creation, a finished one for an advancement.
      const Character before = character;
      try {
        if (c.advance) {
          RunAdvancement(character, *c.advance, options, files, dice);
        } else {
          RunCreation(character, c.create, options, files, dice);
        }
      } catch (const Error& error) {
        error_message = error.Message();
        located = error.what();
        // A command that fails must leave each compared part of the character as it was, even when
        // the fault shows only late in its work.
        EXPECT_EQ(character, before) << c.what << ": the character changed";
      }
    } catch (const Error& error) {
      ADD_FAILURE() << c.what << ": the creation before the advancement failed: " << error.what();
      // Goes on to the next case without comparing messages or running the data check, which would
      // only add failures that follow from this one.
      continue;
    }
    if (c.message == nullptr) {
      // The text stays empty unless an Error was caught, so this also shows any message that
      // should not have come.
      EXPECT_EQ(error_message, "") << c.what << ": should have worked around it";
    } else {
      EXPECT_EQ(error_message, c.message) << c.what;
      EXPECT_EQ(located.substr(0, std::string(c.located).size()), c.located)
          << c.what << ": " << located;
    }

    if (c.checked != nullptr) {
      bool reported = false;
      std::string findings;
      // Findings is a data member, so the loop's reference to it keeps a returned temporary report
      // alive until the loop ends.
      for (const Finding& finding : CheckData(files).Findings) {
        findings += FormatFinding(finding) + "\n";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Other findings are allowed beside the expected one, as a single fault may cause
        // several.
        reported = reported || FormatFinding(finding).rfind(c.checked, 0) == 0;
      }
      EXPECT_TRUE(reported) << c.what << ": the check did not report \"" << c.checked << "\" but:\n"
                            << findings;
    }
  }
}

}  // namespace
}  // namespace chargen
