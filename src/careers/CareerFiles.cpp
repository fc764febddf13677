/*
 * Finds career data files by code or class and turns their text into class tables and career
 * records. Functions taking a TextFile by value read from a copy, so the caller's position stays
 * put; those taking a reference move the caller's reader on. Reading is strictly in sequence, so
 * each step relies on the one before having stopped in the right place. The record readers return
 * false and leave an Error in an optional, which ReadRecordBody throws and EndCutShort merely
 * inspects.
 */
#include "careers/CareerFiles.h"

#include <algorithm>
#include <utility>

#include "model/CareerClasses.h"
#include "model/Error.h"
#include "model/QuotedText.h"

namespace chargen {

namespace {

// Counted from 1, so the bound itself is at index 4 of a line's Bounds.
constexpr int kGnomeColumn = 5;

struct CodedFile {
  std::string code;
  std::string file;
};

// The order here is the order of AllFileCodes, and so the order in which a search through all the
// files meets them.
const std::vector<CodedFile>& CodedFiles() {
  static const std::vector<CodedFile> files = {
      {"Aca", "academic.car"}, {"Adv", "advanced.car"}, {"Art", "artisans.car"},
      {"Ent", "entertai.car"}, {"Mag", "magickal.car"}, {"Ran", "ranger.car"},
      {"Rog", "rogue.car"},    {"Thi", "thieves.car"},  {"War", "warrior.car"},
  };
  return files;
}

// A failure at the reader's position, as file.ErrorHere(message) would throw it.
bool Fail(const TextFile& file, const std::string& message, std::optional<Error>& failure) {
  // The line is the reader's at the time of the call, so a failure must be recorded before reading
  // on.
  failure.emplace(message, file.Name(), file.Line());
  return false;
}

// A list of a record runs to a line "xx"; a file that ends first has lost the
// rest of the record.
bool ReadLineOfRecord(TextFile& file, std::string& line, std::optional<Error>& failure) {
  if (file.AtEnd()) return Fail(file, io_message::kEndOfFile, failure);
  line = file.WholeLine();
  return true;
}

bool ReadNumberOfRecord(TextFile& file, std::int32_t& value, std::optional<Error>& failure) {
  return file.TryReadNumber(value) || Fail(file, io_message::kInvalidNumber, failure);
}

bool ReadChanceEntries(TextFile& file, std::vector<ChanceEntry>& entries,
                       std::optional<Error>& failure) {
  for (;;) {
    // Tested before the number, so that a list cut off here is told as the end of the file, the
    // message EndCutShort looks for, and not as a bad number.
    if (file.OnlyBlanksLeft()) return Fail(file, io_message::kEndOfFile, failure);
    ChanceEntry entry;
    if (!ReadNumberOfRecord(file, entry.Chance, failure)) return false;
    entry.Line = file.Line();  // the number's line: the reader has not passed its line end
    const std::string_view text = file.TextAfterNumbers();
    // The end mark follows a number too; that number has been read by now and is dropped with the
    // entry.
    if (text == kEndOfList) return true;
    entry.Text = text;
    entries.push_back(std::move(entry));
  }
}

}  // namespace

std::string ClassFileOf(const std::string& career_class) {
  if (const CareerClassFacts* facts = FindCareerClass(career_class))
    return FileOfCode(facts->FileCode);
  throw Error("There is no career class " + Quoted(career_class));
}

// The match is exact, case included: "Mag" gives magickal.car, "mag" the empty string. Both
// results are static, so the reference outlives the call.
const std::string& FileOfCode(std::string_view code) {
  static const std::string kNone;
  for (const CodedFile& coded : CodedFiles()) {
    if (coded.code == code) return coded.file;
  }
  return kNone;
}

const std::vector<std::string>& AllFileCodes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> all;
    for (const CodedFile& coded : CodedFiles()) all.push_back(coded.code);
    return all;
  }();
  return codes;
}

std::vector<TableLine> ReadCareerTable(TextFile file) {
  std::vector<TableLine> table;
  // A table whose Gnome column never reaches 100 ends with the file.
  while (!file.OnlyBlanksLeft()) {
    // Filled in place; the closing line therefore stays in the table, while a line with too few
    // numbers throws and no table is returned.
    TableLine& line = table.emplace_back();
    if (TryReadTableLine(file, line) < line.Bounds.size())
      throw file.ErrorHere(io_message::kInvalidNumber);
    if (EndsCareerTable(line)) break;
  }
  return table;
}

// Returns how many bounds were read. The career's name is read only after a full set; on a smaller
// count Career is left as it was.
std::size_t TryReadTableLine(TextFile& file, TableLine& line) {
  line.Line = file.Line();
  std::size_t read = 0;
  while (read < line.Bounds.size() && file.TryReadNumber(line.Bounds[read])) ++read;
  if (read == line.Bounds.size()) line.Career = file.ReadTextAfterNumbers();
  return read;
}

// A bound of 98 lets the table go on, 100 or more closes it; the other columns have no say.
bool EndsCareerTable(const TableLine& line) {
  return line.Bounds[kGnomeColumn - 1] >= 100;
}

std::vector<std::string> ListBasicCareers(TextFile file) {
  std::vector<std::string> careers;
  for (TableLine& line : ReadCareerTable(std::move(file)))
    careers.push_back(std::move(line.Career));
  return careers;
}

namespace {

// The place where a file cut short ends, inside its last record: the failure
// of reading that record, or nothing when the file ends whole.
std::optional<Error> EndCutShort(TextFile file) {
  std::optional<TextFile> last;  // just after the last record's name line
  std::string last_name;
  while (!file.AtEnd()) {
    const std::string_view line = file.WholeLine();
    if (!line.empty() && line.front() == '*') {
      last_name = line.substr(1);
      last = file;
    }
  }
  if (!last) return std::nullopt;
  CareerRecord record;
  std::optional<Error> failure;
  // Only a last record that fails for want of text counts as cut short; one that reads whole, or
  // holds a bad number, gives nothing.
  if (TryReadRecordBody(*last, last_name, record, failure) || !failure ||
      failure->Message() != io_message::kEndOfFile) {
    return std::nullopt;
  }
  return Error("the file ends early, at line " + std::to_string(failure->Line()) +
                   ", inside the record of " + Quoted(last_name),
               failure->File(), failure->Line());
}

}  // namespace

CareerRecord ReadCareerRecord(TextFile file, const std::string& name) {
  // Kept because the search below uses up its own reader, and EndCutShort must start from the same
  // place.
  const TextFile whole = file;
  const std::string name_line = "*" + name;
  while (!file.AtEnd()) {
    // The whole line must match, and the first of two records with one name wins.
    if (file.WholeLine() == name_line) return ReadRecordBody(file, name);
  }
  const std::string missing = "There is no career " + Quoted(name) + " in " + Quoted(file.Name());
  // A record lost with the end of a file cut short is told where the file ends.
  if (const std::optional<Error> cut = EndCutShort(whole))
    throw Error(missing + ": " + cut->Message(), cut->File(), cut->Line());
  throw Error(missing, file.Name());
}

CareerRecord ReadRecordBody(TextFile& file, const std::string& name) {
  CareerRecord record;
  std::optional<Error> failure;
  // Each false return comes by way of Fail, so there is an Error to throw.
  if (!TryReadRecordBody(file, name, record, failure)) throw *failure;
  return record;
}

// Expects the reader just after the name line. When it returns false, the record may be
// part-filled.
bool TryReadRecordBody(TextFile& file, const std::string& name, CareerRecord& record,
                       std::optional<Error>& failure) {
  record.Name = name;
  // The first line after the name line is an exit whatever it says.
  std::string line;
  // Taken before the read, which moves the reader past the line.
  int at = file.Line();
  if (!ReadLineOfRecord(file, line, failure)) return false;
  record.Exits.push_back(std::move(line));
  record.ExitLines.push_back(at);
  for (;;) {
    at = file.Line();
    if (!ReadLineOfRecord(file, line, failure)) return false;
    // A first line "xx" is thus kept as an exit and the next "xx" ends the list, so a record read
    // whole has at least one exit. Exits and ExitLines grow in pairs, as AtTheExit indexes both
    // alike.
    if (line == kEndOfList) break;
    record.Exits.push_back(std::move(line));
    record.ExitLines.push_back(at);
  }
  for (std::size_t i = 0; i < record.Scheme.size(); ++i) {
    if (!ReadNumberOfRecord(file, record.Scheme[i], failure)) return false;
    if (record.Scheme[i] > kMostAdvance) {
      return Fail(file,
                  "The career " + Quoted(name) + " lets " + std::string(kProfileOrder[i].name) +
                      " rise by " + std::to_string(record.Scheme[i]) + ", more than " +
                      std::to_string(kMostAdvance),
                  failure);
    }
  }
  if (!ReadChanceEntries(file, record.Skills, failure)) return false;
  if (!ReadChanceEntries(file, record.Trappings, failure)) return false;
  if (!ReadNumberOfRecord(file, record.MoneyDice, failure)) return false;
  // Zero or less passes here, and TakeMoney then rolls nothing.
  if (record.MoneyDice > kMostMoneyDice) {
    return Fail(file,
                "The career " + Quoted(name) + " asks for " + std::to_string(record.MoneyDice) +
                    " money dice, more than " + std::to_string(kMostMoneyDice),
                failure);
  }
  // The number leaves the reader on its own line; this moves it on to the next.
  file.SkipLine();
  return true;
}

}  // namespace chargen
