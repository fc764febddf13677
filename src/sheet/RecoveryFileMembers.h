#pragma once

// The members of the recovery file's object and its two readers. For sheet/
// only.

#include <string>
#include <string_view>
#include <vector>

#include "sheet/RecoveryFile.h"

namespace chargen::recovery_file {

// The object's members after the format and version (named as a character's
// are), and the members of each entry of the party, in their order.
inline constexpr const char* kCharactersKey = "characters";
inline constexpr const char* kFileKey = "file";
inline constexpr const char* kSavedKey = "saved";
inline constexpr const char* kCharacterKey = "character";

// Reads text, a whole recovery file, straight into party when it is laid out
// as RecoveryJson lays it out (with any blanks) and every character reads
// without a fault; false for anything else, even what is only unusual (members
// in another order, a \u escape), which the JSON library's reader then reads
// and words.
bool ReadRecoveryQuickly(std::string_view text, std::vector<RecoveredCharacter>& party);

// ReadRecoveryText through the JSON library's object alone: the reader that
// says what is wrong, and the measure of the quick one.
std::vector<RecoveredCharacter> ReadRecoveryThroughLibrary(std::string_view text,
                                                           const std::string& name);

}  // namespace chargen::recovery_file
