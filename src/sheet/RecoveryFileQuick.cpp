// ReadRecoveryQuickly: the recovery file read straight into the party, each
// character by ReadCharacterQuickly, without the JSON library's object of the
// whole file, through which a party of 1,000 characters took 50 to 80 ms to
// read at the window's start, against 5 (BM_RecoveryRead1000ThroughLibrary,
// BM_RecoveryRead1000).
#include "sheet/RecoveryFileMembers.h"

#include <string>

#include "sheet/CharacterJsonMembers.h"
#include "sheet/JsonCursor.h"

namespace chargen::recovery_file {

namespace {

class QuickReader : JsonCursor {
 public:
  explicit QuickReader(std::string_view text) : JsonCursor(text) {}

  bool Read(std::vector<RecoveredCharacter>& party) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // as some editors begin
    if (!Take('{') || !Key(character_json::kFormatKey) || !Quoted(kRecoveryFormat) || !Take(',') ||
        !Key(character_json::kVersionKey) || !Word(kVersion) || !Take(',') ||
        !Key(kCharactersKey) || !Take('['))
      return false;
    if (!Take(']')) {
      do {
        if (!Entry(party.emplace_back())) return false;
      } while (Take(','));
      if (!Take(']')) return false;
    }
    if (!Take('}')) return false;
    Blanks();
    return pos_ == text_.size();
  }

 private:
  inline static const std::string kVersion = std::to_string(kRecoveryVersion);

  bool Entry(RecoveredCharacter& entry) {
    std::size_t used = 0;
    if (!Take('{') || !Key(kFileKey) ||
        !character_json::ReadTextQuickly(text_.substr(pos_), entry.file, used))
      return false;
    pos_ += used;
    if (!Take(',') || !Key(kSavedKey)) return false;
    if (Word("true")) {
      entry.saved = true;
    } else if (!Word("false")) {
      return false;
    }
    if (!Take(',') || !Key(kCharacterKey)) return false;
    int lines = 0;
    if (!character_json::ReadCharacterQuickly(text_.substr(pos_), entry.character, used, lines))
      return false;
    pos_ += used;
    return Take('}');
  }

  // Whether the bytes of word come next, without blanks; taken when they do.
  bool Next(std::string_view word) {
    if (text_.size() - pos_ < word.size() || text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // The same after any blanks. What follows is left to the next Take: a number
  // or literal that goes on ("12", "truest") is followed by no comma.
  bool Word(std::string_view word) {
    Blanks();
    return Next(word);
  }

  // A JSON string of word, which needs no escape.
  bool Quoted(std::string_view word) { return Take('"') && Next(word) && Next("\""); }

  bool Key(std::string_view key) { return Quoted(key) && Take(':'); }
};

}  // namespace

bool ReadRecoveryQuickly(std::string_view text, std::vector<RecoveredCharacter>& party) {
  party.clear();
  return QuickReader(text).Read(party);
}

}  // namespace chargen::recovery_file
