#include "check/CareerFileChecks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "careers/Families.h"
#include "check/CheckedFile.h"
#include "check/FindingText.h"
#include "model/ExitEntry.h"
#include "model/Races.h"

namespace chargen {

namespace {

using finding_text::InQuotes;
using finding_text::Message;

bool IsClassFile(std::string_view file) {
  return file == "academic.car" || file == "ranger.car" || file == "rogue.car" ||
         file == "warrior.car";
}

// The career files in name order, and the place in it of each file code's
// file, in the order of AllFileCodes.
struct CareerFileOrder {
  std::vector<std::string> Names;
  std::vector<std::size_t> PlaceOfCode;
};

const CareerFileOrder& CareerFilesByName() {
  static const CareerFileOrder order = [] {
    CareerFileOrder by_name;
    for (const std::string& code : AllFileCodes()) by_name.Names.push_back(FileOfCode(code));
    std::sort(by_name.Names.begin(), by_name.Names.end());
    for (const std::string& code : AllFileCodes()) {
      const auto at =
          std::lower_bound(by_name.Names.begin(), by_name.Names.end(), FileOfCode(code));
      by_name.PlaceOfCode.push_back(static_cast<std::size_t>(at - by_name.Names.begin()));
    }
    return by_name;
  }();
  return order;
}

// The line of each skill and trapping of a record, as the reader found them.
RecordTexts Placed(const CareerRecord& record, const std::string& file, int name_line) {
  RecordTexts placed{record.Name, file, name_line, {}, {}};
  placed.Skills.reserve(record.Skills.size());
  placed.Trappings.reserve(record.Trappings.size());
  for (const ChanceEntry& skill : record.Skills)
    placed.Skills.push_back({skill.Text, file, skill.Line, skill.Chance});
  for (const ChanceEntry& trapping : record.Trappings)
    placed.Trappings.push_back({trapping.Text, file, trapping.Line, trapping.Chance});
  return placed;
}

// The career table at the head of a class file, read as the draw reads it.
// A line with a bad number is reported and passed over; a table that runs
// into a line that is no table line at all (a record's name line) has lost
// its end.
void ReadTable(CareerFileSeen& seen, TextFile file, DataReport& report) {
  std::vector<TableLine> table;
  bool faulty = false;
  while (!file.OnlyBlanksLeft()) {
    TableLine line;
    const std::size_t read = TryReadTableLine(file, line);
    if (read < line.Bounds.size()) {
      if (read == 0 && !HasDigit(file.Token())) {
        // After a faulty line, that line was most likely the table's end.
        if (!faulty) {
          report.AddError(file.Name(), file.Line(),
                          "the career table runs on into this line, which is no table line: "
                          "no line before it has a Gnome bound of 100");
          return;
        }
        break;
      }
      ReportBadNumber(file, report);
      faulty = true;
      continue;
    }
    table.push_back(std::move(line));
    if (EndsCareerTable(table.back())) break;
  }
  seen.HasTable = true;
  seen.Table = std::move(table);
  seen.FaultyTable = faulty;
}

void ReadCareerFile(const DataFiles& files, CareerFileSeen& seen, DataReport& report,
                    std::vector<RecordTexts>& texts) {
  std::optional<TextFile> file = OpenToCheck(files, seen.File, report);
  if (!file) return;
  const std::string& name = file->Name();
  seen.Read = true;
  seen.Shown = name;
  if (IsClassFile(seen.File)) ReadTable(seen, *file, report);
  auto& records = seen.Records;
  while (!file->AtEnd()) {
    const int line = file->Line();
    const std::string_view text = file->WholeLine();
    if (text.empty() || text[0] != '*') continue;
    std::string career(text.substr(1));
    ++report.Careers;
    if (const auto earlier = records.find(career); earlier != records.end()) {
      report.AddWarning(name, line,
                        Message("a second record of ", InQuotes{career}, ": only the one on line ",
                                earlier->second.Line, " is ever read"));
      continue;
    }
    CareerRecord record;
    std::optional<Error> failure;
    if (TryReadRecordBody(*file, career, record, failure)) {
      texts.push_back(Placed(record, name, line));
      records.emplace(std::move(career), RecordSeen{line, std::move(record.Exits)});
      continue;
    }
    // The record exists, so exits to it are not reported again. The check
    // goes on from the next name line: one fault, one finding.
    records.emplace(std::move(career), RecordSeen{line, {kNoExits}});
    if (failure->Message() == io_message::kInvalidNumber) {
      ReportBadNumber(*file, report);
    } else {
      report.AddError(*failure);
    }
  }
}

// Reports each career of the table that is no family and has no record in its file.
void CheckTableCareers(const CareerFileSeen& seen, const CareerFilesSeen& all, DataReport& report) {
  for (const TableLine& line : seen.Table) {
    if (FamilyNamed(line.Career) == nullptr && !HasRecord(all, seen.File, line.Career)) {
      report.AddError(seen.Shown, line.Line,
                      Message(InQuotes{line.Career}, " has no record in this file"));
    }
  }
}

// The draw passes over the first line: rolls are compared from the second on.
void CheckTableBounds(const CareerFileSeen& seen, DataReport& report) {
  const std::vector<TableLine>& table = seen.Table;
  const std::string& name = seen.Shown;
  if (!EndsCareerTable(table.back())) {
    report.AddError(name, table.back().Line,
                    "the career table never ends: no line has a Gnome bound of 100");
  }
  if (table.size() == 1) {
    report.AddError(name, table[0].Line,
                    "a career table of a single line cannot be drawn from: the draw passes over "
                    "the first line");
  }
  std::array<std::int32_t, 5> highest{};
  for (std::size_t i = 1; i < table.size(); ++i) {
    bool any_race = false;
    for (std::size_t race = 0; race < highest.size(); ++race) {
      if (highest[race] < 100 && table[i].Bounds[race] > highest[race]) any_race = true;
      highest[race] = std::max(highest[race], table[i].Bounds[race]);
    }
    if (!any_race) {
      report.AddWarning(name, table[i].Line,
                        Message(InQuotes{table[i].Career}, " can never be drawn by any race"));
    }
  }
  for (std::size_t race = 0; race < highest.size() && table.size() > 1; ++race) {
    if (highest[race] < 100) {
      report.AddError(name, table.back().Line,
                      Message("the ", kRacesByColumn[race], " column ends at ", highest[race],
                              ", below 100: higher rolls read past the table"));
    }
  }
}

}  // namespace

CareerFilesSeen ReadCareerFiles(const DataFiles& files, DataReport& report,
                                std::vector<RecordTexts>& texts) {
  const CareerFileOrder& order = CareerFilesByName();
  CareerFilesSeen seen(order.Names.size());
  for (std::size_t i = 0; i < seen.size(); ++i) seen[i].File = order.Names[i];
  for (const std::size_t place : order.PlaceOfCode)
    ReadCareerFile(files, seen[place], report, texts);
  return seen;
}

const CareerFileSeen* ReadFileNamed(const CareerFilesSeen& seen, std::string_view file) {
  for (const CareerFileSeen& each : seen) {
    if (each.File == file) return each.Read ? &each : nullptr;
  }
  return nullptr;
}

bool HasRecord(const CareerFilesSeen& seen, const std::string& file, const std::string& career) {
  const CareerFileSeen* read = ReadFileNamed(seen, file);
  return read != nullptr && read->Records.count(career) != 0;
}

void CheckCareerTables(const CareerFilesSeen& seen, DataReport& report) {
  for (const CareerFileSeen& file : seen) {
    if (!file.HasTable) continue;
    if (file.Table.empty()) {
      if (!file.FaultyTable) report.AddError(file.Shown, 0, "the file has no career table");
      continue;
    }
    // A table with a line unread has bounds not all known: only its careers are checked.
    if (!file.FaultyTable) CheckTableBounds(file, report);
    CheckTableCareers(file, seen, report);
  }
}

}  // namespace chargen
