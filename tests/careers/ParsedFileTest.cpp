// The readers of a file parsed once give what the readers of its text give:
// the same line for every roll and column, the same record for every name,
// and the same error, message and line, at the same point.

#include "careers/ParsedFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "careers/CareerSelection.h"
#include "model/Dice.h"
#include "rules/WeightedList.h"

namespace chargen {
namespace {

// The text or the error a reader gave, to compare two readers by.
std::string Outcome(const std::function<std::string()>& read) {
  try {
    // The prefix keeps a text from matching an error of the same wording.
    return "text: " + read();
  } catch (const Error& error) {
    // what() carries the file name and the line as well as the message, so a reader that fails on
    // another line is told apart too.
    return std::string("error: ") + error.what();
  }
}

// Lists and tables as they come, and as they break.
const struct {
  const char* what;
  const char* text;
} kFiles[] = {
    {"empty", ""},
    {"blanks only", " \r\n\r\n  "},
    {"one line", "50 Anna\r\n"},
    {"two lines", "40 Anna\r\n100 Berta\r\n"},
    {"thresholds that fall", "60 Anna\r\n20 Berta\r\n90 Clara\r\n"},
    {"never reaching the die", "10 Anna\r\n30 Berta\r\n  \r\n"},
    {"bad number midway", "10 Anna\r\n2x Berta\r\n100 Clara\r\n"},
    {"bad number first", "x10 Anna\r\n100 Berta\r\n"},
    {"numbers across lines", "10\r\n20 Anna\r\n30 40 Berta\r\n"},
    {"no line end at the end", "10 Anna\r\n100 Berta"},
    {"end of text mark",
     "10 Anna\r\n\x1a"
     "100 Berta\r\n"},
    {"lone LF", "10 Anna\n100 Berta\r\n"},
    {"text right after the number", "10\tAnna\r\n50Berta\r\n"},
    {"five columns", "10 20 30 40 50 Anna\r\n60 70 80 90 100 Berta\r\n"},
    {"five columns, then a record",
     "5 5 5 5 5 First\r\n10 20 30 40 50 Anna\r\n*Anna\r\nnil\r\nxx\r\n"},
    {"five columns, one broken", "10 20 30 40 50 Anna\r\n60 70 -- 90 100 Berta\r\n"},
    {"plus and minus signs", "+10 -5 +-3 Anna\r\n100 Berta\r\n"},
    {"a long number", "99999999999 Anna\r\n100 Berta\r\n"},
};

TEST(ParsedFile, AWeightedDrawGivesWhatTheTextGives) {
  for (const auto& file : kFiles) {
    for (int columns : {1, 5}) {
      // Built outside Outcome, so a bad number in the file must not throw here; its error has to
      // wait for a draw. One parsed file then serves all the draws below, and none of them may
      // change what the next one gets.
      const ParsedFile parsed(TextFile("list.nam", file.text));
      // Goes one column too far at each end, as the rolls below go outside 1 to 100: the two
      // readers must agree on such arguments as well. That makes 3 columns times 103 rolls, 309
      // draws, for one number to a row, and 721 for five.
      for (int column = 0; column <= columns + 1; ++column) {
        for (int roll = -1; roll <= 101; ++roll) {
          const std::string streamed = Outcome([&] {
            // A fresh text for each draw, since reading moves through it.
            const WeightedDraw draw(TextFile("list.nam", file.text), roll, columns, column);
            return std::string(draw.Drawn() ? "drawn " : "not drawn ") + draw.Text();
          });
          const std::string kept = Outcome([&] {
            const WeightedDraw draw(parsed.Lines(columns), roll, column);
            return std::string(draw.Drawn() ? "drawn " : "not drawn ") + draw.Text();
          });
          ASSERT_EQ(kept, streamed)
              << file.what << ", " << columns << " columns, column " << column << ", roll " << roll;
        }
      }
    }
  }
}

TEST(ParsedFile, ABasicCareerDrawGivesWhatTheTextGives) {
  for (const auto& file : kFiles) {
    const ParsedFile parsed(TextFile("warrior.car", file.text));
    for (int race = 0; race <= 6; ++race) {
      for (int roll = 1; roll <= 100; ++roll) {
        // Each reader gets its own dice with the same roll, as a roll is used up when taken.
        ScriptedDice streamed_dice({roll});
        ScriptedDice kept_dice({roll});
        const std::string streamed = Outcome([&] {
          return DrawBasicCareer(TextFile("warrior.car", file.text), race, streamed_dice);
        });
        const std::string kept = Outcome([&] { return DrawBasicCareer(parsed, race, kept_dice); });
        ASSERT_EQ(kept, streamed) << file.what << ", race " << race << ", roll " << roll;
        // Holds for the files that fail too: the kept reader must have taken its roll even where
        // the draw ended in an error.
        EXPECT_TRUE(kept_dice.AllUsed());
      }
    }
  }
}

// Puts a record into one string, with brackets around the texts so that a blank at either end
// shows in a comparison.
std::string Shown(const CareerRecord& record) {
  std::string shown = record.Name + " exits";
  for (const std::string& exit : record.Exits) shown += " [" + exit + "]";
  shown += " scheme";
  for (std::int32_t number : record.Scheme) shown += " " + std::to_string(number);
  for (const auto* list : {&record.Skills, &record.Trappings}) {
    shown += " |";
    for (const ChanceEntry& entry : *list)
      shown += " " + std::to_string(entry.Chance) + " [" + entry.Text + "]";
  }
  return shown + " money " + std::to_string(record.MoneyDice);
}

TEST(ParsedFile, ARecordIsWhatTheTextGivesAndAFailureFailsAgainAlike) {
  const std::string records =
      "40 40 40 40 40 Hunter\r\n"
      "*Hunter\r\nTracker  Ran\r\nxx\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n50 Tracking\r\n0 xx\r\n"
      "25 Bow or Crossbow\r\n0 xx\r\n2\r\n"
      "*Broken\r\nnil\r\nxx\r\n1 2 3 x 5 6 7 8 9 10 11 12 13 14\r\n0 xx\r\n0 xx\r\n0\r\n"
      "*Hunter\r\nsecond record of that name\r\nxx\r\n"
      "*Cut short\r\nnil\r\nxx\r\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n50 Tracking\r\n";
  const ParsedFile parsed(TextFile("ranger.car", records));
  // "Hunter" and "Broken" are asked for twice of the same parsed file: the second answer has to
  // equal the first, be it a record or an error.
  for (const char* name : {"Hunter", "Broken", "Cut short", "Nobody", "Hunter", "Broken", ""}) {
    const std::string streamed =
        Outcome([&] { return Shown(ReadCareerRecord(TextFile("ranger.car", records), name)); });
    const std::string kept = Outcome([&] { return Shown(parsed.Record(name)); });
    EXPECT_EQ(kept, streamed) << name;
  }
  // The records read are whole: the first of the name, with its list ends.
  EXPECT_EQ(Shown(parsed.Record("Hunter")),
            "Hunter exits [Tracker  Ran] scheme 1 2 3 4 5 6 7 8 9 10 11 12 13 14 | 50 [Tracking] | "
            "25 [Bow or "
            "Crossbow] money 2");
}

}  // namespace
}  // namespace chargen
