#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "careers/CareerFiles.h"
#include "careers/TextFile.h"
#include "model/Error.h"

namespace chargen {

// The lines of a weighted list or a career table, read front to back as the
// readers read them: the numbers of a line's columns, then its text, up to the
// end of the file. What a reader meets past the last line is kept: a bad
// number (Stop), else the end of the file (End). A reader that goes that far
// throws what it would have met there, at the same line, so parsing once
// changes no error.
class NumberedLines {
 public:
  // Reads the whole of file; never throws for its content.
  NumberedLines(TextFile file, int columns);

  std::size_t Size() const { return texts_.size(); }
  int Columns() const { return columns_; }

  // The number in column (1 to Columns()) of line index.
  std::int32_t Number(std::size_t index, int column) const {
    return numbers_[index * static_cast<std::size_t>(columns_) +
                    static_cast<std::size_t>(column - 1)];
  }
  const std::string& Text(std::size_t index) const { return texts_[index]; }

  // The first line, from the top, whose number in column is at least roll;
  // Size() when there is none. REQUIRES: 1 <= column <= Columns().
  std::size_t FirstReaching(int column, std::int32_t roll) const;

  // Whether a bad number follows the last line.
  bool Stopped() const { return stop_.has_value(); }

  // Throws what a reader meets past the last line: the bad number, else
  // "Read beyond end of file" at the end.
  [[noreturn]] void ThrowPastEnd() const;

 private:
  int columns_;
  std::vector<std::int32_t> numbers_;  // columns_ a line
  std::vector<std::int32_t> reach_;    // column by column: the highest number so far
  std::vector<std::string> texts_;
  std::optional<Error> stop_;
  std::optional<Error> end_;
};

// One data file as the rules use it: its text, and the forms they read it in,
// each parsed at its first use and kept with the text. These forms are part of
// the file, not a cache of their own: they never look at the disk, and go when
// the last holder of the file (FolderFiles, a CommandFiles view) lets it go.
class ParsedFile {
 public:
  explicit ParsedFile(TextFile file) : file_(std::move(file)) {}

  // A reader of the text from its start.
  TextFile Text() const { return file_; }
  const std::string& Name() const { return file_.Name(); }

  // The file as lines of columns numbers and a text. REQUIRES: 1 <= columns <= 5.
  const NumberedLines& Lines(int columns) const;

  // The record of career name, as ReadCareerRecord reads it; throws the Error
  // it throws. The name lines are found in one pass over the file, at the
  // first record asked for, so that reading every record costs one pass, not
  // one a record.
  const CareerRecord& Record(const std::string& name) const;

 private:
  TextFile file_;
  mutable std::array<std::unique_ptr<NumberedLines>, 5> lines_;
  mutable std::map<std::string, std::variant<CareerRecord, Error>, std::less<>> records_;
  // The career of each name line ("*" and the name), with a reader just after
  // the first line of that name, as a search from the start would stop.
  mutable std::unique_ptr<std::unordered_map<std::string, TextFile>> name_lines_;
};

}  // namespace chargen
