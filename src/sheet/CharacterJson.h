#pragma once

#include <string>
#include <string_view>

#include "model/Character.h"

namespace chargen {

// The character as one JSON object: identity, career path, points, money, the
// three profiles, skills, trappings and exits, in that order, laid out as
// nlohmann::json::dump(indent) lays it out (-1: one line). Bytes that are not
// UTF-8 are written as U+FFFD.
std::string CharacterJson(const Character& character, int indent = 2);

// Appends CharacterJson(character) to out, byte for byte the same.
void AppendCharacterJson(const Character& character, std::string& out);

// The character a CharacterJson text describes: every field the text holds,
// the exits as entries "<career>  <file code>" (none when the text lists
// none); every other field as a new Character has it. Throws Error for a text
// that is no such object.
Character CharacterFromJson(std::string_view text);

}  // namespace chargen
