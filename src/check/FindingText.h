#pragma once

// The text of a finding, built of its parts (texts, numbers, quoted texts) in
// a single allocation as a rule: data sets cut short give hundreds of findings,
// and the fuzzer checks thousands of them a second.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/QuotedText.h"

namespace chargen::finding_text {

// A part of a message shown as Quoted shows it.
struct InQuotes {
  std::string_view text;
};

// Room enough for the part as a rule: a quoted part takes more only for escapes.
inline std::size_t SizeOf(std::string_view text) {
  return text.size();
}
inline std::size_t SizeOf(InQuotes part) {
  return part.text.size() + 2;
}
inline std::size_t SizeOf(std::integral auto) {
  return 20;
}

// Appends the part as the message shows it.
inline void Append(std::string& out, std::string_view text) {
  out += text;
}
inline void Append(std::string& out, InQuotes part) {
  AppendQuoted(out, part.text);
}
inline void Append(std::string& out, std::integral auto number) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// The parts, one after the other, in one string.
template <typename... Parts>
std::string Message(const Parts&... parts) {
  std::string out;
  out.reserve((SizeOf(parts) + ...));
  (Append(out, parts), ...);
  return out;
}

}  // namespace chargen::finding_text
