#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Character.h"

namespace chargen {

// What the first two members of a recovery file's object say it is.
inline constexpr std::string_view kRecoveryFormat = "chargen-recovery";
inline constexpr int kRecoveryVersion = 1;

// The most bytes a recovery file may hold: a party of thousands of characters
// takes a few MB, and a reader held to this never takes much memory.
inline constexpr std::size_t kMostRecoveryBytes = std::size_t{64} << 20;

// One character of the window's party as the recovery file keeps it.
struct RecoveredCharacter {
  Character character;
  std::string file;    // the file it was last saved to or opened from; empty for none
  bool saved = false;  // no change since it was saved or opened

  bool operator==(const RecoveredCharacter&) const = default;
};

// The whole recovery file: one JSON object, {"format": "chargen-recovery",
// "version": 1, "characters": [{"file": ..., "saved": ..., "character": ...},
// ...]}, each character's object as CharacterJson writes it and each file name
// as its texts are (a name that is not printable UTF-8 in the {"latin1": ...}
// form), so that ReadRecoveryText gives the party back byte for byte
// (operator==). Each character costs what AppendCharacterJson costs.
std::string RecoveryJson(const std::vector<RecoveredCharacter>& party);

// Writes RecoveryJson(party) to path whole or not at all, as WriteFileWhole
// does: a process killed meanwhile leaves the earlier file as it was. Throws
// Error naming path.
void WriteRecoveryFile(const std::filesystem::path& path,
                       const std::vector<RecoveredCharacter>& party);

// The party a recovery file holds. The file must be a plain file of at most
// kMostRecoveryBytes: a folder, a pipe or a device is refused rather than
// waited on. Throws Error naming the file, with the line of a text that is no
// JSON, or the key path of a value that is wrong
// ("characters[2].character.name: ...").
std::vector<RecoveredCharacter> ReadRecoveryFile(const std::filesystem::path& path);
// The same for text held in memory, shown in messages as name.
std::vector<RecoveredCharacter> ReadRecoveryText(std::string text, std::string name);

}  // namespace chargen
