#include "check/ListChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "check/CheckedFile.h"
#include "check/FindingText.h"
#include "model/Races.h"

namespace chargen {

namespace {

using finding_text::InQuotes;
using finding_text::Message;

// Also the size of each race's drawable array, so counting stops here and a lower count is exact.
constexpr int kSkillsAGoodListGives = 6;

// "a Human", "an Elf".
std::string_view Article(std::string_view noun) {
  // The empty test comes first because noun[0] may not be read from an empty view.
  const bool vowel =
      !noun.empty() && std::string_view("AEIOUaeiou").find(noun[0]) != std::string_view::npos;
  return vowel ? "an " : "a ";
}

}  // namespace

void CheckNameList(const DataFiles& files, const NameList& list, DataReport& report) {
  std::optional<TextFile> file = OpenToCheck(files, list.File, report);
  if (!file) return;
  const std::string& name = file->Name();
  std::int32_t highest = 0;
  int entries = 0;
  // 0 until an entry's threshold meets the die.
  int reached_line = 0;
  // A compound name asks for two different names: the first name that can
  // be drawn, and whether another one can.
  std::optional<std::string_view> first_drawable;
  bool two_drawable = false;
  bool faulty = false;  // a bad number: what follows from it is not reported again
  while (!file->OnlyBlanksLeft()) {
    const int line = file->Line();
    // Tested before the next entry is read, so a list that ends on the entry reaching the die gets
    // no warning.
    if (reached_line != 0) {
      report.AddWarning(name, line,
                        Message("this entry and those after it are never read: the list reaches ",
                                list.Die, " on line ", reached_line));
      break;
    }
    std::int32_t threshold = 0;
    if (!file->TryReadNumber(threshold)) {
      ReportBadNumber(*file, report);
      faulty = true;
      continue;
    }
    const std::string_view text = file->TextAfterNumbers();
    ++entries;
    // After a threshold of 10, an entry at 30 owns rolls 11 to 30, while a second entry at 10 owns
    // none. A first threshold of 0 is caught too, as highest starts at 0.
    if (threshold <= highest) {
      report.AddWarning(name, line,
                        Message(InQuotes{text}, " can never be drawn: its threshold ", threshold,
                                " does not rise above ", highest));
    } else if (text.empty()) {
      report.AddWarning(name, line, "an entry without a name");
    } else if (!first_drawable) {
      // The view is kept while later entries are read, so the file's text must stay in place until
      // the loop ends.
      first_drawable = text;
    } else if (text != *first_drawable) {
      two_drawable = true;
    }
    // A low threshold does not pull the mark down: after 40 and 30, an entry at 35 is still
    // measured against 40.
    highest = std::max(highest, threshold);
    if (highest >= list.Die) reached_line = line;
  }
  report.Names += entries;
  if (faulty) return;
  if (entries == 0) {
    report.AddError(name, 0, "the list holds no names");
  } else if (reached_line == 0) {
    report.AddError(name, 0,
                    Message("the thresholds end at ", highest, ", below ", list.Die,
                            ": higher rolls find no name"));
  }
  // An empty list already has its error, hence the test of entries.
  if (list.Form == NameForm::kCompound && entries > 0 && !two_drawable) {
    report.AddWarning(
        name, 0,
        Message("a compound name needs two different names, and this list can give only ",
                first_drawable ? 1 : 0));
  }
}

void CheckSkillList(const DataFiles& files, const std::string& list, DataReport& report,
                    std::vector<PlacedText>& skills) {
  std::optional<TextFile> file = OpenToCheck(files, list, report);
  if (!file) return;
  const std::string& name = file->Name();
  std::array<std::int32_t, 5> highest{};
  // The different skills each race can draw, as far as a good list's number.
  std::array<std::array<std::string_view, kSkillsAGoodListGives>, 5> drawable;
  std::array<std::size_t, 5> drawable_count{};
  int lines = 0;
  bool faulty = false;  // a bad number: what follows from it is not reported again
  while (!file->OnlyBlanksLeft()) {
    const int line = file->Line();
    if (std::all_of(highest.begin(), highest.end(), [](std::int32_t h) { return h >= 100; })) {
      report.AddWarning(
          name, line, "this line and those after it are never read: every column has reached 100");
      break;
    }
    std::array<std::int32_t, 5> bounds{};
    // A line counts only with all five numbers: one that breaks off after three leaves every
    // column's highest as it was.
    std::size_t read = 0;
    while (read < bounds.size() && file->TryReadNumber(bounds[read])) ++read;
    if (read < bounds.size()) {
      ReportBadNumber(*file, report);
      faulty = true;
      continue;
    }
    const std::string_view skill = file->TextAfterNumbers();
    ++lines;
    if (!skill.empty()) skills.push_back({std::string(skill), name, line});
    bool any_race = false;
    for (std::size_t race = 0; race < bounds.size(); ++race) {
      // Rolls end at 100, so a column standing at 60, 100, 120 gives its race nothing from the
      // third line, though 120 is higher.
      if (highest[race] < 100 && bounds[race] > highest[race]) {
        any_race = true;
        auto& seen = drawable[race];
        std::size_t& count = drawable_count[race];
        // Only the filled part of seen is searched, so a skill listed twice counts once for the
        // race.
        if (!skill.empty() && count < seen.size() &&
            std::find(seen.begin(), seen.begin() + count, skill) == seen.begin() + count) {
          seen[count++] = skill;
        }
      }
      highest[race] = std::max(highest[race], bounds[race]);
    }
    if (skill.empty()) {
      report.AddWarning(name, line, "a line without a skill name");
    } else if (!any_race) {
      report.AddWarning(name, line, Message(InQuotes{skill}, " can never be drawn by any race"));
    }
  }
  report.Skills += lines;
  if (faulty) return;
  for (std::size_t race = 0; race < highest.size(); ++race) {
    // A column that ends early gets only this error, not the warning about too few skills as well.
    if (highest[race] < 100) {
      report.AddError(name, 0,
                      Message("the ", kRacesByColumn[race], " column ends at ", highest[race],
                              ", below 100: higher rolls find no skill"));
    } else if (drawable_count[race] < kSkillsAGoodListGives) {
      report.AddWarning(
          name, 0,
          Message(Article(kRacesByColumn[race]), kRacesByColumn[race], " can draw only ",
                  drawable_count[race], " different skills from this list"));
    }
  }
}

}  // namespace chargen
