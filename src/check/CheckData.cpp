#include "cli/CheckData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "careers/CareerFiles.h"
#include "careers/Families.h"
#include "cli/DataLints.h"
#include "model/CareerClasses.h"
#include "model/QuotedText.h"
#include "model/Races.h"
#include "rules/NameLists.h"
#include "rules/Skills.h"

namespace chargen {

namespace {

using Severity = Finding::Severity;

constexpr int kSkillsAGoodListGives = 6;


// A part of a message shown as Quoted shows it.
struct InQuotes {
  std::string_view text;
};

std::size_t SizeOf(std::string_view text) { return text.size(); }
std::size_t SizeOf(InQuotes part) { return part.text.size() + 2; }  // more only for escapes
std::size_t SizeOf(std::integral auto) { return 20; }

void Append(std::string& out, std::string_view text) { out += text; }
void Append(std::string& out, InQuotes part) { AppendQuoted(out, part.text); }
void Append(std::string& out, std::integral auto number) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// A message of its parts (texts, numbers, quoted texts) in one piece: a
// finding's text is built in a single allocation as a rule.
template <typename... Parts>
std::string Message(const Parts&... parts) {
  std::string out;
  out.reserve((SizeOf(parts) + ...));
  (Append(out, parts), ...);
  return out;
}

// "a Human", "an Elf".
std::string_view Article(std::string_view noun) {
  const bool vowel = !noun.empty() && std::string_view("AEIOUaeiou").find(noun[0]) != std::string_view::npos;
  return vowel ? "an " : "a ";
}

const std::string kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What the check says of a token that is no number: for the likely slip, a
// letter typed for a digit ("1O" for "10"), which letter it is.
std::string BadNumber(std::string_view token) {
  const bool digits = std::any_of(token.begin(), token.end(), IsDigit);
  const auto letter = std::find_if(token.begin(), token.end(), IsLetter);
  if (!digits || letter == token.end()) return io_message::kInvalidNumber;
  return Message(io_message::kInvalidNumber, ": ", InQuotes{token}, " has the letter ", std::string_view(&*letter, 1),
                 " among its digits");
}

// How a line ends, for the check of line ends.
enum class LineEnd { kNone, kCrLf, kCr, kLf };

const char* Described(LineEnd end) {
  switch (end) {
    case LineEnd::kCrLf: return "CR LF";
    case LineEnd::kCr: return "CR alone";
    case LineEnd::kLf: return "LF alone";
    case LineEnd::kNone: break;
  }
  return "nothing";
}

bool IsClassFile(std::string_view file) {
  return file == "academic.car" || file == "ranger.car" || file == "rogue.car" || file == "warrior.car";
}

bool HasMagickLevel(const std::string& career) {
  if (career.size() < 7) return false;
  const std::string level = career.substr(career.size() - 7);
  return level == "Level 1" || level == "Level 2" || level == "Level 3" || level == "Level 4";
}

// "Aca, Adv, ...".
const std::string& KnownCodes() {
  static const std::string codes = [] {
    std::string all;
    for (const std::string& code : AllFileCodes()) all += (all.empty() ? "" : ", ") + code;
    return all;
  }();
  return codes;
}

// The line of each skill and trapping of a record, as the reader found them.
RecordTexts Placed(const CareerRecord& record, const std::string& file, int name_line) {
  RecordTexts placed{record.Name, file, name_line, {}, {}};
  placed.Skills.reserve(record.Skills.size());
  placed.Trappings.reserve(record.Trappings.size());
  for (const ChanceEntry& skill : record.Skills) placed.Skills.push_back({skill.Text, file, skill.Line});
  for (const ChanceEntry& trapping : record.Trappings) placed.Trappings.push_back({trapping.Text, file, trapping.Line});
  return placed;
}

struct RecordSeen {
  int Line = 0;  // of the name line
  std::vector<std::string> Exits;
};

// A career as the rules reach it: the file it is read from and its name.
using Place = std::pair<std::string, std::string>;

// For each subcareer of the family, in order, what the check says when no
// record of it is found: data sets cut short miss most of them, so these
// messages are built once.
const std::vector<std::string>& NoRecordOf(const CareerFamily& family) {
  static const std::vector<std::vector<std::string>> messages = [] {
    std::vector<std::vector<std::string>> all;
    for (const CareerFamily& each : CareerFamilies()) {
      std::vector<std::string>& of_family = all.emplace_back();
      for (const std::string& subcareer : SubcareersOf(each)) {
        of_family.push_back(
            Message("there is no record of ", InQuotes{subcareer}, ", which the ", each.Name, " family can enter"));
      }
    }
    return all;
  }();
  return messages[static_cast<std::size_t>(&family - CareerFamilies().data())];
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
      const auto at = std::lower_bound(by_name.Names.begin(), by_name.Names.end(), FileOfCode(code));
      by_name.PlaceOfCode.push_back(static_cast<std::size_t>(at - by_name.Names.begin()));
    }
    return by_name;
  }();
  return order;
}

// What the check has seen of a career file.
struct CareerFileSeen {
  std::string File;      // its plain name: "warrior.car"
  bool Read = false;     // it could be opened
  std::string Shown;     // the name it was found under
  bool HasTable = false;  // a class file whose career table was read
  std::vector<TableLine> Table;
  bool FaultyTable = false;  // with a table line that could not be read
  std::map<std::string, RecordSeen> Records;
};

class Checker {
 public:
  explicit Checker(const DataFiles& files) : files_(files), career_files_(CareerFilesByName().Names.size()) {
    for (std::size_t i = 0; i < career_files_.size(); ++i) career_files_[i].File = CareerFilesByName().Names[i];
  }

  DataReport Run() {
    report_.Findings.reserve(128);  // room for what a small data set cut short gives
    for (const NameList& list : kNameLists) CheckNameList(list);
    for (const CareerClassFacts& career_class : kCareerClasses) CheckSkillList(career_class.SkillList);
    for (const std::size_t place : CareerFilesByName().PlaceOfCode) ReadCareerFile(career_files_[place]);
    CheckTables();
    CheckExits();
    CheckFamilies();
    // Careers cut off by an error would only be reported again as unreached,
    // and skills they teach as taught by none.
    if (report_.Count(Severity::kError) == 0) {
      CheckReachable();
      Add(UntaughtSkills(list_skills_, texts_));
    }
    Add(LookAlikes(list_skills_, texts_));
    Add(MissilesWithoutAmmunition(texts_));
    return std::move(report_);
  }

 private:
  void Report(Severity level, const std::string& file, int line, std::string message) {
    report_.Findings.push_back({level, file, line, std::move(message)});
  }
  void Error(const std::string& file, int line, std::string message) {
    Report(Severity::kError, file, line, std::move(message));
  }
  void Warning(const std::string& file, int line, std::string message) {
    Report(Severity::kWarning, file, line, std::move(message));
  }
  void Error(const chargen::Error& failure) { Error(failure.File(), failure.Line(), failure.Message()); }
  void Add(std::vector<Finding> findings) {
    for (Finding& finding : findings) report_.Findings.push_back(std::move(finding));
  }

  // The file, with the slips of an editor reported: a byte-order mark (the
  // file is then checked as if it had none) and line ends that are not CR LF.
  std::optional<TextFile> Open(const std::string& name) {
    std::optional<chargen::Error> failure;
    std::optional<TextFile> file = files_.TryOpen(name, failure);
    if (!file) {
      Error(*failure);
      return std::nullopt;
    }
    ++report_.Files;
    const std::string_view text = file->Text();
    CheckLineEnds(file->Name(), text);
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      Error(file->Name(), 1, "the file begins with a byte-order mark (EF BB BF), which the commands read as part "
                             "of its first line: save the file without one");
      return TextFile(file->Name(), std::string(text.substr(kByteOrderMark.size())));
    }
    return file;
  }

  // Data files end their lines in CR LF. A file whose lines all end in LF
  // alone, or whose line ends are mixed, was likely saved by another editor;
  // the commands read it alike, but the next edit may not.
  void CheckLineEnds(const std::string& name, std::string_view text) {
    LineEnd first = LineEnd::kNone;
    int line = 1;
    for (std::size_t at = FindLineEnd(text, 0); at < text.size(); at = FindLineEnd(text, at + 1), ++line) {
      LineEnd end = LineEnd::kLf;
      if (text[at] == '\r') {
        end = at + 1 < text.size() && text[at + 1] == '\n' ? LineEnd::kCrLf : LineEnd::kCr;
        if (end == LineEnd::kCrLf) ++at;
      }
      if (first == LineEnd::kNone) {
        first = end;
      } else if (end != first) {
        Warning(name, line,
                Message("the line ends are mixed: this line ends in ", Described(end), ", line 1 in ", Described(first)));
        return;
      }
    }
    if (first == LineEnd::kLf) Warning(name, 1, "the lines end in LF alone, where data files end them in CR LF");
  }

  // A number that failed to read, reported where it stands; the reader then
  // moves on to the next line.
  void NumberError(TextFile& file) {
    Error(file.Name(), file.Line(), BadNumber(file.Token()));
    file.SkipLine();
  }

  void CheckNameList(const NameList& list) {
    std::optional<TextFile> file = Open(list.File);
    if (!file) return;
    const std::string& name = file->Name();
    std::int32_t highest = 0;
    int entries = 0;
    int reached_line = 0;
    // A compound name asks for two different names: the first name that can
    // be drawn, and whether another one can.
    std::optional<std::string_view> first_drawable;
    bool two_drawable = false;
    bool faulty = false;  // a bad number: what follows from it is not reported again
    while (!file->OnlyBlanksLeft()) {
      const int line = file->Line();
      if (reached_line != 0) {
        Warning(name, line, Message("this entry and those after it are never read: the list reaches ", list.Die,
                                    " on line ", reached_line));
        break;
      }
      std::int32_t threshold = 0;
      if (!file->TryReadNumber(threshold)) {
        NumberError(*file);
        faulty = true;
        continue;
      }
      const std::string_view text = file->TextAfterNumbers();
      ++entries;
      if (threshold <= highest) {
        Warning(name, line, Message(InQuotes{text}, " can never be drawn: its threshold ", threshold,
                                    " does not rise above ", highest));
      } else if (text.empty()) {
        Warning(name, line, "an entry without a name");
      } else if (!first_drawable) {
        first_drawable = text;
      } else if (text != *first_drawable) {
        two_drawable = true;
      }
      highest = std::max(highest, threshold);
      if (highest >= list.Die) reached_line = line;
    }
    report_.Names += entries;
    if (faulty) return;
    if (entries == 0) {
      Error(name, 0, "the list holds no names");
    } else if (reached_line == 0) {
      Error(name, 0, Message("the thresholds end at ", highest, ", below ", list.Die, ": higher rolls find no name"));
    }
    if (list.Form == NameForm::kCompound && entries > 0 && !two_drawable) {
      Warning(name, 0, Message("a compound name needs two different names, and this list can give only ",
                               first_drawable ? 1 : 0));
    }
  }

  void CheckSkillList(const std::string& list) {
    std::optional<TextFile> file = Open(list);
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
        Warning(name, line, "this line and those after it are never read: every column has reached 100");
        break;
      }
      std::array<std::int32_t, 5> bounds{};
      std::size_t read = 0;
      while (read < bounds.size() && file->TryReadNumber(bounds[read])) ++read;
      if (read < bounds.size()) {
        NumberError(*file);
        faulty = true;
        continue;
      }
      const std::string_view skill = file->TextAfterNumbers();
      ++lines;
      if (!skill.empty()) list_skills_.push_back({std::string(skill), name, line});
      bool any_race = false;
      for (std::size_t race = 0; race < bounds.size(); ++race) {
        if (highest[race] < 100 && bounds[race] > highest[race]) {
          any_race = true;
          auto& seen = drawable[race];
          std::size_t& count = drawable_count[race];
          if (!skill.empty() && count < seen.size() && std::find(seen.begin(), seen.begin() + count, skill) == seen.begin() + count) {
            seen[count++] = skill;
          }
        }
        highest[race] = std::max(highest[race], bounds[race]);
      }
      if (skill.empty()) {
        Warning(name, line, "a line without a skill name");
      } else if (!any_race) {
        Warning(name, line, Message(InQuotes{skill}, " can never be drawn by any race"));
      }
    }
    report_.Skills += lines;
    if (faulty) return;
    for (std::size_t race = 0; race < highest.size(); ++race) {
      if (highest[race] < 100) {
        Error(name, 0, Message("the ", kRacesByColumn[race], " column ends at ", highest[race],
                               ", below 100: higher rolls find no skill"));
      } else if (drawable_count[race] < kSkillsAGoodListGives) {
        Warning(name, 0, Message(Article(kRacesByColumn[race]), kRacesByColumn[race], " can draw only ", drawable_count[race],
                                 " different skills from this list"));
      }
    }
  }

  void ReadCareerFile(CareerFileSeen& seen) {
    std::optional<TextFile> file = Open(seen.File);
    if (!file) return;
    const std::string& name = file->Name();
    seen.Read = true;
    seen.Shown = name;
    if (IsClassFile(seen.File)) ReadTable(seen, *file);
    auto& records = seen.Records;
    while (!file->AtEnd()) {
      const int line = file->Line();
      const std::string_view text = file->WholeLine();
      if (text.empty() || text[0] != '*') continue;
      std::string career(text.substr(1));
      ++report_.Careers;
      if (const auto seen = records.find(career); seen != records.end()) {
        Warning(name, line, Message("a second record of ", InQuotes{career}, ": only the one on line ",
                                    seen->second.Line, " is ever read"));
        continue;
      }
      CareerRecord record;
      std::optional<chargen::Error> failure;
      if (TryReadRecordBody(*file, career, record, failure)) {
        texts_.push_back(Placed(record, name, line));
        records.emplace(std::move(career), RecordSeen{line, std::move(record.Exits)});
        continue;
      }
      // The record exists, so exits to it are not reported again. The check
      // goes on from the next name line: one fault, one finding.
      records.emplace(std::move(career), RecordSeen{line, {kNoExits}});
      if (failure->Message() == io_message::kInvalidNumber) {
        NumberError(*file);
      } else {
        Error(*failure);
      }
    }
  }

  // The career table at the head of a class file, read as the draw reads it.
  // A line with a bad number is reported and passed over; a table that runs
  // into a line that is no table line at all (a record's name line) has lost
  // its end.
  void ReadTable(CareerFileSeen& seen, TextFile file) {
    std::vector<TableLine> table;
    bool faulty = false;
    while (!file.OnlyBlanksLeft()) {
      TableLine line;
      line.Line = file.Line();
      std::size_t read = 0;
      while (read < line.Bounds.size() && file.TryReadNumber(line.Bounds[read])) ++read;
      if (read < line.Bounds.size()) {
        const std::string_view token = file.Token();
        if (read == 0 && std::none_of(token.begin(), token.end(), IsDigit)) {
          // After a faulty line, that line was most likely the table's end.
          if (!faulty) {
            Error(file.Name(), file.Line(), "the career table runs on into this line, which is no table line: "
                                            "no line before it has a Gnome bound of 100");
            return;
          }
          break;
        }
        NumberError(file);
        faulty = true;
        continue;
      }
      line.Career = file.ReadTextAfterNumbers();
      table.push_back(std::move(line));
      if (table.back().Bounds[4] >= 100) break;
    }
    seen.HasTable = true;
    seen.Table = std::move(table);
    seen.FaultyTable = faulty;
  }

  // The career file of that plain name, or nullptr for none ("").
  CareerFileSeen* Seen(std::string_view file) {
    for (CareerFileSeen& seen : career_files_) {
      if (seen.File == file) return &seen;
    }
    return nullptr;
  }

  // The career file of that plain name if it could be opened.
  const CareerFileSeen* Read(std::string_view file) {
    const CareerFileSeen* seen = Seen(file);
    return seen != nullptr && seen->Read ? seen : nullptr;
  }

  bool HasRecord(const std::string& file, const std::string& career) {
    const CareerFileSeen* seen = Read(file);
    return seen != nullptr && seen->Records.count(career) != 0;
  }

  void CheckTables() {
    for (const CareerFileSeen& seen : career_files_) {
      if (!seen.HasTable) continue;
      const std::string& file = seen.File;
      const std::vector<TableLine>& table = seen.Table;
      const std::string& name = seen.Shown;
      if (table.empty()) {
        if (!seen.FaultyTable) Error(name, 0, "the file has no career table");
        continue;
      }
      if (seen.FaultyTable) {
        // Its bounds are not all known: only its careers are checked.
        for (const TableLine& line : table) {
          if (FamilyNamed(line.Career) == nullptr && !HasRecord(file, line.Career)) {
            Error(name, line.Line, Message(InQuotes{line.Career}, " has no record in this file"));
          }
        }
        continue;
      }
      if (table.back().Bounds[4] < 100) {
        Error(name, table.back().Line, "the career table never ends: no line has a Gnome bound of 100");
      }
      if (table.size() == 1) {
        Error(name, table[0].Line, "a career table of a single line cannot be drawn from: the draw passes over the first line");
      }
      // The draw passes over the first line: rolls are compared from the second on.
      std::array<std::int32_t, 5> highest{};
      for (std::size_t i = 1; i < table.size(); ++i) {
        bool any_race = false;
        for (std::size_t race = 0; race < highest.size(); ++race) {
          if (highest[race] < 100 && table[i].Bounds[race] > highest[race]) any_race = true;
          highest[race] = std::max(highest[race], table[i].Bounds[race]);
        }
        if (!any_race) {
          Warning(name, table[i].Line, Message(InQuotes{table[i].Career}, " can never be drawn by any race"));
        }
      }
      for (std::size_t race = 0; race < highest.size() && table.size() > 1; ++race) {
        if (highest[race] < 100) {
          Error(name, table.back().Line, Message("the ", kRacesByColumn[race], " column ends at ", highest[race],
                                                 ", below 100: higher rolls read past the table"));
        }
      }
      for (const TableLine& line : table) {
        if (FamilyNamed(line.Career) == nullptr && !HasRecord(file, line.Career)) {
          Error(name, line.Line, Message(InQuotes{line.Career}, " has no record in this file"));
        }
      }
    }
  }

  void CheckExits() {
    for (const CareerFileSeen& seen : career_files_) {
      const std::string& file = seen.File;
      for (const auto& [career, record] : seen.Records) {
        if (record.Exits.front() == kNoExits) {
          if (record.Exits.size() > 1) {
            Warning(seen.Shown, record.Line + 2, "the exits after \"nil\" are never taken: \"nil\" marks a career without exits");
          }
          continue;
        }
        for (std::size_t i = 0; i < record.Exits.size(); ++i) {
          CheckExit(seen.Shown, record.Line + 1 + static_cast<int>(i), record.Exits[i]);
        }
        const std::string& name = career;
        const std::string& in_file = file;
        const bool only_itself = std::all_of(record.Exits.begin(), record.Exits.end(), [&](const std::string& entry) {
          return ExitCareerName(entry) == name && FileOfCode(ExitFileCode(entry)) == in_file;
        });
        if (only_itself) {
          Warning(seen.Shown, record.Line,
                  Message(InQuotes{career}, " exits only to itself: an advancement from it enters it again"));
        }
      }
    }
  }

  void CheckExit(const std::string& shown, int line, const std::string& entry) {
    const std::string code(ExitFileCode(entry));
    const std::string& target = FileOfCode(code);
    const std::string career(ExitCareerName(entry));
    if (target.empty()) {
      Error(shown, line, Message("the exit ", InQuotes{entry}, " names the file code ", InQuotes{code},
                                 ", which is none of ", KnownCodes()));
      return;
    }
    if (FamilyNamed(career) != nullptr) return;  // its subcareers are checked with the family
    if (code == "Mag" && !HasMagickLevel(career)) {
      Warning(shown, line, Message("the exit to ", InQuotes{career},
                                   " takes a magickal career without a level (\"Level 1\" to \"Level 4\"): it gives "
                                   "no magick points"));
    }
    if (const CareerFileSeen* in_target = Read(target); in_target != nullptr && in_target->Records.count(career) == 0) {
      Error(shown, line, Message("the exit ", InQuotes{entry}, " leads to ", InQuotes{career},
                                 ", which has no record in ", InQuotes{target}));
    }
  }

  void CheckFamilies() {
    for (const CareerFamily& family : CareerFamilies()) {
      const CareerFileSeen* seen = Read(family.File);
      if (seen == nullptr) continue;  // the missing file is reported already
      const std::vector<std::string>& subcareers = SubcareersOf(family);
      for (std::size_t i = 0; i < subcareers.size(); ++i) {
        if (seen->Records.count(subcareers[i]) == 0) Error(seen->Shown, 0, NoRecordOf(family)[i]);
      }
    }
  }

  // Every record should be reachable: from a class table (which the dialogs
  // offer and the draws use), then from exit to exit.
  void CheckReachable() {
    std::set<Place> reached;
    std::vector<Place> to_visit;
    auto reach = [&](const std::string& file, const std::string& career) {
      if (const CareerFamily* family = FamilyNamed(career)) {
        for (const std::string& subcareer : SubcareersOf(*family)) {
          if (reached.insert({family->File, subcareer}).second) to_visit.push_back({family->File, subcareer});
        }
      } else if (reached.insert({file, career}).second) {
        to_visit.push_back({file, career});
      }
    };
    for (const CareerFileSeen& seen : career_files_) {
      if (!seen.HasTable) continue;
      for (const TableLine& line : seen.Table) reach(seen.File, line.Career);
    }
    while (!to_visit.empty()) {
      const auto [file, career] = to_visit.back();
      to_visit.pop_back();
      const CareerFileSeen* seen = Read(file);
      if (seen == nullptr) continue;
      const auto record = seen->Records.find(career);
      if (record == seen->Records.end() || record->second.Exits.front() == kNoExits) continue;
      for (const std::string& entry : record->second.Exits) {
        reach(FileOfCode(ExitFileCode(entry)), std::string(ExitCareerName(entry)));
      }
    }
    for (const CareerFileSeen& seen : career_files_) {
      for (const auto& [career, record] : seen.Records) {
        if (reached.count({seen.File, career}) == 0) {
          Warning(seen.Shown, record.Line,
                  Message(InQuotes{career}, " is never reached: no class table and no exit leads to it"));
        }
      }
    }
  }

  const DataFiles& files_;
  DataReport report_;
  std::vector<PlacedText> list_skills_;  // every named line of the skill lists, in file order
  std::vector<RecordTexts> texts_;       // every record read, in file-code order
  std::vector<CareerFileSeen> career_files_;  // in file-name order
};

}  // namespace

int DataReport::Count(Finding::Severity level) const {
  return static_cast<int>(std::count_if(Findings.begin(), Findings.end(),
                                        [&](const Finding& finding) { return finding.Level == level; }));
}

DataReport CheckData(const DataFiles& files) { return Checker(files).Run(); }

std::string FormatFinding(const Finding& finding) {
  std::string text;
  text.reserve(finding.File.size() + SizeOf(finding.Line) + std::string_view(": warning: ").size() +
               finding.Message.size());
  AppendFinding(text, finding);
  return text;
}

void AppendFinding(std::string& out, const Finding& finding) {
  const std::string_view level = finding.Level == Severity::kError ? ": error: " : ": warning: ";
  out += finding.File;
  if (finding.Line > 0) {
    out += ':';
    Append(out, finding.Line);
  }
  out += level;
  out += finding.Message;
}

std::string FormatSummary(const DataReport& report) {
  auto count = [](int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  return count(report.Files, "file") + ", " + count(report.Careers, "career") + ", " +
         count(report.Names, "name") + ", " + count(report.Skills, "skill") + ": " +
         count(report.Count(Severity::kError), "error") + ", " +
         count(report.Count(Severity::kWarning), "warning");
}

}  // namespace chargen
