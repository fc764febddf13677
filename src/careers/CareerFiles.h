#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "careers/DataFiles.h"
#include "careers/TextFile.h"
#include "model/Error.h"
#include "model/ExitEntry.h"
#include "model/Profile.h"

namespace chargen {

// The class file of a career class ("Warrior" -> "warrior.car", ...); throws a
// Error for a text that names no class.
std::string ClassFileOf(const std::string& career_class);

// The file a file code names ("War" -> "warrior.car", ...); empty for an
// unknown code.
const std::string& FileOfCode(std::string_view code);

// The file codes, in the order of their files' names.
const std::vector<std::string>& AllFileCodes();

// The line that ends the exits, skills and trappings of a record.
inline const std::string kEndOfList = "xx";

// One line of a class file's career table.
struct TableLine {
  std::array<std::int32_t, 5> Bounds{};  // cumulative D100 bounds, Human ... Gnome
  std::string Career;
  int Line = 0;
};

// The career table at the head of a class file: its lines up to and including
// the first whose Gnome bound is 100 or more, or up to the end of the file.
// Throws an Error at a bound that is no number.
std::vector<TableLine> ReadCareerTable(TextFile file);

// Reads the table line at the reader's position: its line number, five bounds
// and the career after them. Returns how many bounds were read: all five for a
// whole line; fewer when a bound is no number, with the reader left on that
// token as ReadNumber leaves it, and the career not read.
std::size_t TryReadTableLine(TextFile& file, TableLine& line);

// Whether a career table ends with this line: its Gnome bound is 100 or more.
bool EndsCareerTable(const TableLine& line);

// The careers of the class file's table, in table order.
std::vector<std::string> ListBasicCareers(TextFile file);

// A chance entry of a record: a skill or a trapping.
struct ChanceEntry {
  std::int32_t Chance = 0;
  std::string Text;
  int Line = 0;  // where the entry stands in its file, for the data check's messages
};

// The most money dice a record may ask for: 6 a die still fits a 32-bit sum.
inline constexpr std::int32_t kMostMoneyDice = 1'000'000;

// The most an advance scheme may let a characteristic rise: far above any
// career, low enough that every advance and its experience fit 32 bits.
inline constexpr std::int32_t kMostAdvance = 100'000;

// One career's record, as read front to back from its name line.
struct CareerRecord {
  std::string Name;
  std::vector<std::string> Exits;                           // at least one; {"nil"} for none
  std::vector<int> ExitLines;                               // where each exit stands in its file
  std::array<std::int32_t, kProfileOrder.size()> Scheme{};  // in profile order
  std::vector<ChanceEntry> Skills;
  std::vector<ChanceEntry> Trappings;
  std::int32_t MoneyDice = 0;  // D6 rolled for gold crowns
};

// Reads whole lines until one is "*" followed by name, then the record that
// starts there. A record that is not in the file, or that the file ends inside,
// is an Error naming the career and the file.
CareerRecord ReadCareerRecord(TextFile file, const std::string& name);

// Reads the record whose name line the reader has just passed. A scheme number
// above kMostAdvance or money dice above kMostMoneyDice is an Error at its line.
CareerRecord ReadRecordBody(TextFile& file, const std::string& name);

// ReadRecordBody without the exception: false, with failure set to what the
// Error would say, leaves the reader where ReadRecordBody would have thrown
// (on a bad number's token, past a scheme number or money dice too high).
bool TryReadRecordBody(TextFile& file, const std::string& name, CareerRecord& record,
                       std::optional<Error>& failure);

}  // namespace chargen
