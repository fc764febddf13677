#pragma once

#include <string>
#include <string_view>

#include "model/Character.h"

namespace chargen {

// What the first two members of a character's JSON object say it is.
inline constexpr std::string_view kCharacterFormat = "chargen-character";
inline constexpr int kCharacterVersion = 1;

// The character as one JSON object, laid out as nlohmann::json::dump(indent)
// lays it out (-1: one line): its format and version, then identity, careers,
// points, money, the three profiles, skills, trappings and exits. It holds
// every field a later command reads, so CharacterFromJson gives the character
// back (operator==) for any character a command made. A text that is not
// printable UTF-8 is written as {"latin1": its bytes read as Latin-1}, so that
// every byte comes back.
std::string CharacterJson(const Character& character, int indent = 2);

// Appends CharacterJson(character) to out, byte for byte the same.
void AppendCharacterJson(const Character& character, std::string& out);

// The character one JSON object describes: text holds the object alone, as
// bytes from file, whose first byte is on line first_line; path says where in
// the file the object is ("[3]" for the fourth of an array, empty for the
// whole file). Throws Error "file:line: ..." for a text that is no JSON, and
// "file: path.key: what is wrong" for JSON that is no character (a key
// missing, a value of the wrong type or out of range, a newer version, ...).
Character CharacterFromJson(std::string_view text, const std::string& file = {},
                            const std::string& path = {}, int first_line = 1);

}  // namespace chargen
