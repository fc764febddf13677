/*
 * Splits and joins exit entries by position alone, without looking for the separators, so a career
 * name may itself contain blanks.
 */
#include "model/ExitEntry.h"

#include <algorithm>

namespace chargen {

namespace {

constexpr std::size_t kExitSuffixLength = 5;  // two separators and the file code
constexpr std::size_t kFileCodeLength = 3;

}  // namespace

std::string_view ExitCareerName(std::string_view entry) {
  // Clamping to the entry's own size keeps the unsigned subtraction from wrapping: "nil" gives 3 -
  // 3 = 0, an empty name.
  return entry.substr(0, entry.size() - std::min(entry.size(), kExitSuffixLength));
}

std::string_view ExitFileCode(std::string_view entry) {
  return entry.substr(entry.size() - std::min(entry.size(), kFileCodeLength));
}

std::string_view ShownExit(std::string_view entry) {
  return entry.size() < kExitSuffixLength ? entry : ExitCareerName(entry);
}

std::string ExitEntryOf(std::string_view career, std::string_view file_code) {
  std::string entry(career);
  entry += "  ";
  entry += file_code;
  return entry;
}

bool LeadsSomewhere(std::string_view first_entry, int count) {
  return count >= 1 && first_entry != kNoExits;
}

}  // namespace chargen
