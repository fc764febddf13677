// The character file reader: any bytes end in characters or in an Error, never
// a crash, another exception or a hang, and in time linear in their length.
// Whatever the quick reader takes, the JSON library's reader takes alike;
// every character read is written and read back to itself; and the direct
// writer writes what the JSON library writes.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Error.h"
#include "sheet/CharacterFile.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"

namespace {

using namespace chargen;

// The quick reader took text (the whole of it, or its first used bytes) as
// quick: the library's reader must give the very same character.
void ExpectLibraryAgrees(std::string_view text, const Character& quick) {
  try {
    if (!(character_json::ReadCharacterThroughLibrary(text, "fuzz.json", "", 1) == quick))
      __builtin_trap();
  } catch (const Error&) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Character quick;
  if (character_json::ReadCharacterQuickly(text, quick)) ExpectLibraryAgrees(text, quick);
  std::size_t used = 0;
  int lines = 0;
  quick = Character{};
  if (character_json::ReadCharacterQuickly(text, quick, used, lines))
    ExpectLibraryAgrees(std::string_view(text).substr(0, used), quick);

  std::vector<Character> characters;
  try {
    characters = ReadCharacterText(text, "fuzz.json");
  } catch (const Error&) {
    return 0;
  }
  for (const Character& character : characters) {
    const std::string written = CharacterJson(character);
    std::string appended;
    AppendCharacterJson(character, appended);
    if (appended != written) __builtin_trap();
    const std::vector<Character> again = ReadCharacterText(written, "again.json");
    if (again.size() != 1 || !(again[0] == character)) __builtin_trap();
    ExpectLibraryAgrees(written, character);
  }
  return 0;
}
