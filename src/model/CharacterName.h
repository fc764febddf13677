#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace chargen {

// The most bytes a name typed for a character may hold: as long as a file
// name may be, which is more than any name needs.
inline constexpr std::size_t kLongestCharacterName = 255;

// What is wrong with name, typed by the user, as a character's name: a
// sentence to show them ("A name may hold at most 255 bytes; this one has
// 300."), or nullopt for a name that will do. A name is refused when it is
// empty or only blanks, longer than kLongestCharacterName bytes, holds a
// control character (C0, DEL, C1) or is not well-formed UTF-8.
std::optional<std::string> NameProblem(std::string_view name);

}  // namespace chargen
