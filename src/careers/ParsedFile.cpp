/*
 * Turns the text of one data file into numbered lines or career records on first request and keeps
 * the results. A failed parse is kept as well, as an Error value, and thrown when a caller reaches
 * it. Later calls therefore answer from memory, with the same outcome as the first.
 */
#include "careers/ParsedFile.h"

#include <algorithm>

namespace chargen {

NumberedLines::NumberedLines(TextFile file, int columns) : columns_(columns) {
  try {
    while (!file.OnlyBlanksLeft()) {
      // Numbers missing at the end of the file read as 0: with three columns, a final "40 70"
      // gives 40, 70, 0 and an empty text.
      for (int i = 0; i < columns; ++i) numbers_.push_back(file.ReadNumber());
      texts_.emplace_back(file.TextAfterNumbers());
    }
    // Reached only without a bad number, so exactly one of stop_ and end_ is set, as ThrowPastEnd
    // needs.
    end_ = file.ErrorHere(io_message::kEndOfFile);
  } catch (const Error& error) {
    stop_ = error;
    numbers_.resize(texts_.size() *
                    static_cast<std::size_t>(columns));  // the broken line's numbers
  }
  const std::size_t lines = texts_.size();
  reach_.resize(lines * static_cast<std::size_t>(columns));
  for (int column = 1; column <= columns; ++column) {
    std::int32_t highest = 0;
    for (std::size_t i = 0; i < lines; ++i) {
      // The running maximum never falls, which the binary search in FirstReaching relies on.
      // Bounds 10, 5, 30 give 10, 10, 30, so roll 20 finds index 2.
      highest = i == 0 ? Number(i, column) : std::max(highest, Number(i, column));
      reach_[static_cast<std::size_t>(column - 1) * lines + i] = highest;
    }
  }
}

std::size_t NumberedLines::FirstReaching(int column, std::int32_t roll) const {
  const std::size_t lines = texts_.size();
  const auto first =
      reach_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(column - 1) * lines);
  return static_cast<std::size_t>(
      std::lower_bound(first, first + static_cast<std::ptrdiff_t>(lines), roll) - first);
}

void NumberedLines::ThrowPastEnd() const {
  if (stop_) throw *stop_;
  throw *end_;
}

const NumberedLines& ParsedFile::Lines(int columns) const {
  std::unique_ptr<NumberedLines>& lines = lines_.at(static_cast<std::size_t>(columns - 1));
  if (!lines) lines = std::make_unique<NumberedLines>(file_, columns);
  return *lines;
}

const CareerRecord& ParsedFile::Record(const std::string& name) const {
  auto found = records_.find(name);
  if (found == records_.end()) {
    if (!name_lines_) {
      name_lines_ = std::make_unique<std::unordered_map<std::string, TextFile>>();
      for (TextFile reader = file_; !reader.AtEnd();) {
        const std::string_view line = reader.WholeLine();
        if (!line.empty() && line.front() == '*')
          name_lines_->emplace(std::string(line.substr(1)), reader);  // the first stands
      }
    }
    try {
      const auto line = name_lines_->find(name);
      if (line == name_lines_->end()) {
        // Searched for as ever, for the message a missing record gives.
        found = records_.emplace(name, ReadCareerRecord(file_, name)).first;
      } else {
        // Reading from a copy leaves the stored reader at the start of the record's body.
        TextFile reader = line->second;
        found = records_.emplace(name, ReadRecordBody(reader, name)).first;
      }
    } catch (const Error& error) {
      found = records_.emplace(name, error).first;
    }
  }
  if (const Error* error = std::get_if<Error>(&found->second)) throw *error;
  // Map entries never move, so this reference outlasts later insertions.
  return std::get<CareerRecord>(found->second);
}

}  // namespace chargen
