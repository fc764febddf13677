#pragma once

#include <string>

#include "model/Character.h"

namespace chargen {

// The character as one JSON object: identity, the three profiles, points,
// money, career path, exits, skills and trappings. indent as for
// nlohmann::json::dump (-1: one line).
std::string CharacterJson(const Character& character, int indent = 2);

// Appends CharacterJson(character) to out, byte for byte the same, written
// directly rather than built as a JSON value first.
void AppendCharacterJson(const Character& character, std::string& out);

}  // namespace chargen
