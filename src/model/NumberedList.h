#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace chargen {

// A list of texts numbered from 1 (the career path also uses entry 0). It grows
// as entries are written, so no career, exit, skill or trapping is ever dropped,
// and an entry never written reads as empty. How many entries are in use is
// kept beside the list, in the record's count fields.
class NumberedList {
 public:
  const std::string& operator[](int number) const {
    static const std::string kEmpty;
    if (number < 0 || static_cast<std::size_t>(number) >= entries_.size()) return kEmpty;
    return entries_[static_cast<std::size_t>(number)];
  }

  // REQUIRES: number >= 0.
  void Set(int number, std::string text) {
    const auto index = static_cast<std::size_t>(number);
    if (index >= entries_.size()) {
      // Room for a usual list at once, rather than growing it entry by entry.
      if (entries_.capacity() == 0) entries_.reserve(kFirstRoom);
      entries_.resize(index + 1);
    }
    entries_[index] = std::move(text);
  }

  // Empties every entry.
  void Clear() { entries_.clear(); }

  bool operator==(const NumberedList& other) const;

 private:
  static constexpr std::size_t kFirstRoom = 16;

  std::vector<std::string> entries_;
};

inline bool NumberedList::operator==(const NumberedList& other) const {
  const std::size_t longest = std::max(entries_.size(), other.entries_.size());
  for (std::size_t i = 0; i < longest; ++i) {
    if ((*this)[static_cast<int>(i)] != other[static_cast<int>(i)]) return false;
  }
  return true;
}

}  // namespace chargen
