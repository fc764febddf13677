#include "sheet/RecoveryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <optional>

#include "model/Error.h"
#include "model/QuotedText.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "sheet/PlainFile.h"
#include "sheet/RecoveryFileMembers.h"
#include "sheet/ReplacingFile.h"

namespace chargen {

namespace {

using Json = nlohmann::json;
using character_json::kFormatKey;
using character_json::kVersionKey;

using namespace recovery_file;

// An entry's values are written as dump(2) lays them out at the top of a
// file; each of their line ends is followed by the blanks of their depth here,
// so that the whole file is laid out as dump(2) lays it out.
constexpr std::string_view kEntryIndent = "      ";

void AppendIndented(std::string_view text, std::string& out) {
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) {
      out.append(text.substr(from));
      return;
    }
    out.append(text.substr(from, end + 1 - from));
    out.append(kEntryIndent);
    from = end + 1;
  }
}

}  // namespace

std::string RecoveryJson(const std::vector<RecoveredCharacter>& party) {
  std::string out = "{\n  \"" + std::string(kFormatKey) + "\": \"" + std::string(kRecoveryFormat) +
                    "\",\n  \"" + kVersionKey + "\": " + std::to_string(kRecoveryVersion) +
                    ",\n  \"" + kCharactersKey + "\": [";
  std::string value;  // one buffer for every file name and character
  for (std::size_t i = 0; i < party.size(); ++i) {
    const RecoveredCharacter& entry = party[i];
    out += i == 0 ? "\n    {\n      \"" : ",\n    {\n      \"";
    out += kFileKey;
    out += "\": ";
    value.clear();
    character_json::AppendTextJson(entry.file, value, 2);
    AppendIndented(value, out);
    out += ",\n      \"";
    out += kSavedKey;
    out += entry.saved ? "\": true,\n      \"" : "\": false,\n      \"";
    out += kCharacterKey;
    out += "\": ";
    value.clear();
    AppendCharacterJson(entry.character, value);
    AppendIndented(value, out);
    out += "\n    }";
    // Room for the rest at once, as the first takes room: a text grown step by
    // step is copied at each step into new memory, which the system hands over
    // page by page; 1,000 characters took 26 ms so, against 2.4 ms.
    if (i == 0) out.reserve(out.size() * party.size() * 5 / 4 + 1024);
  }
  out += party.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

void WriteRecoveryFile(const std::filesystem::path& path,
                       const std::vector<RecoveredCharacter>& party) {
  WriteFileWhole(path, RecoveryJson(party));
}

namespace {

// The file, its party, an entry, a character, its exits, an exit and a
// Latin-1 text nest seven deep; anything much deeper is no recovery file, and is refused before
// the JSON library would take memory for every bracket of it.
constexpr int kMostDepth = 10;

void CheckDepth(std::string_view text, const std::string& name) {
  int depth = 0;
  int line = 1;
  bool in_text = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (in_text) {
      if (c == '\\') {
        ++i;  // the escaped byte, whatever it is
      } else if (c == '"') {
        in_text = false;
      }
    } else if (c == '"') {
      in_text = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMostDepth)
        throw Error("Nested deeper than any recovery file's values are", name, line);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
}

// Reads the party from the library's object, each value checked where it
// stands; a character's object is read as a character file's is.
class RecoveryReader {
 public:
  explicit RecoveryReader(const std::string& file) : file_(file) {}

  std::vector<RecoveredCharacter> Read(const Json& root) const {
    if (!root.is_object()) {
      Fail("", "Not a recovery file, which holds a JSON object: this holds " +
                   character_json::JsonTypeOf(root));
    }
    CheckFormat(root);
    for (const auto& item : root.items()) {
      const std::string& key = item.key();
      if (key != kFormatKey && key != kVersionKey && key != kCharactersKey) {
        Fail(key, "is no member of a recovery file of version " + std::to_string(kRecoveryVersion));
      }
    }
    const auto characters = root.find(kCharactersKey);
    if (characters == root.end()) Fail(kCharactersKey, "is missing");
    if (!characters->is_array()) {
      Fail(kCharactersKey, "is " + character_json::JsonTypeOf(*characters) + ", not an array");
    }
    std::vector<RecoveredCharacter> party;
    party.reserve(characters->size());
    for (const Json& entry : *characters) {
      party.push_back(
          ReadEntry(entry, std::string(kCharactersKey) + "[" + std::to_string(party.size()) + "]"));
    }
    return party;
  }

 private:
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw Error(where.empty() ? what : where + ": " + what, file_);
  }

  void CheckFormat(const Json& root) const {
    const auto format = root.find(kFormatKey);
    if (format == root.end()) Fail(kFormatKey, "is missing: this is no chargen recovery file");
    if (!format->is_string() || format->get_ref<const std::string&>() != kRecoveryFormat) {
      Fail(kFormatKey, "is " +
                           (format->is_string() ? Quoted(format->get_ref<const std::string&>())
                                                : character_json::JsonTypeOf(*format)) +
                           ", not \"" + std::string(kRecoveryFormat) + "\"");
    }
    const auto version = root.find(kVersionKey);
    if (version == root.end()) Fail(kVersionKey, "is missing");
    if (std::optional<std::string> fault = character_json::VersionFault(*version, kRecoveryVersion))
      Fail(kVersionKey, *fault);
  }

  RecoveredCharacter ReadEntry(const Json& entry, const std::string& where) const {
    if (!entry.is_object()) {
      Fail(where, "is " + character_json::JsonTypeOf(entry) +
                      ", not a character's entry: an object of file, saved and character");
    }
    for (const auto& item : entry.items()) {
      const std::string& key = item.key();
      if (key != kFileKey && key != kSavedKey && key != kCharacterKey)
        Fail(where + "." + key, "is no member of a character's entry");
    }
    RecoveredCharacter recovered;
    const Json& file = Member(entry, where, kFileKey);
    character_json::TextFault fault;
    std::optional<std::string> text = character_json::TextOfJson(file, fault);
    if (!text) {
      const std::string at = where + "." + kFileKey;
      Fail(fault.Key.empty() ? at : at + "." + std::string(fault.Key), fault.What);
    }
    recovered.file = std::move(*text);

    const Json& saved = Member(entry, where, kSavedKey);
    if (!saved.is_boolean()) {
      Fail(where + "." + kSavedKey,
           "is " + character_json::JsonTypeOf(saved) + ", not true or false");
    }
    recovered.saved = saved.get<bool>();

    // The object again as text, which the character's reader reads: every
    // text in it is UTF-8 or in its Latin-1 form, so nothing is lost.
    const Json& character = Member(entry, where, kCharacterKey);
    recovered.character =
        CharacterFromJson(character.dump(-1, ' ', false), file_, where + "." + kCharacterKey);
    return recovered;
  }

  const Json& Member(const Json& entry, const std::string& where, const char* key) const {
    const auto found = entry.find(key);
    if (found == entry.end()) Fail(where + "." + key, "is missing");
    return *found;
  }

  const std::string& file_;
};

}  // namespace

std::vector<RecoveredCharacter> recovery_file::ReadRecoveryThroughLibrary(std::string_view text,
                                                                          const std::string& name) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    throw Error("Holds no party: the file is empty", name);
  CheckDepth(text, name);
  return RecoveryReader(name).Read(character_json::ParseJson(text, name));
}

std::vector<RecoveredCharacter> ReadRecoveryText(std::string text, std::string name) {
  if (text.size() > kMostRecoveryBytes)
    throw Error("Larger than 64 MB, which no recovery file needs", name);
  // Most files read at once; any other is read again, through the reader that
  // says what is wrong.
  std::vector<RecoveredCharacter> party;
  if (ReadRecoveryQuickly(text, party)) return party;
  return ReadRecoveryThroughLibrary(text, name);
}

std::vector<RecoveredCharacter> ReadRecoveryFile(const std::filesystem::path& path) {
  std::string name = path.string();
  off_t size = 0;
  const int fd = OpenPlainFile(path, name, "a recovery file", "a recovery file", size);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // Room for the whole file and one byte more, which shows where it ends; a
  // file that grows meanwhile is read no further than the most it may hold.
  std::string text(std::min(static_cast<std::size_t>(size), kMostRecoveryBytes) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    if (used == text.size()) {
      if (used > kMostRecoveryBytes) break;
      text.resize(std::min(used * 2, kMostRecoveryBytes + 1));
    }
    const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Error::FromErrno(errno, name);
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  text.resize(used);
  return ReadRecoveryText(std::move(text), std::move(name));
}

}  // namespace chargen
