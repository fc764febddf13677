#include "sheet/CharacterFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "model/Error.h"
#include "model/QuotedText.h"
#include "sheet/CharacterJson.h"
#include "sheet/CharacterJsonMembers.h"
#include "sheet/PlainFile.h"

namespace chargen {

namespace {

// A character's object is nested four deep at most (the character, an exit,
// a Latin-1 text); anything deeper is no character, and is refused before the
// JSON library would build it.
constexpr int kMostDepth = 8;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

CharacterFileReader::CharacterFileReader(const std::filesystem::path& path) : name_(path.string()) {
  off_t size = 0;
  fd_ = OpenPlainFile(path, name_, "a character file", "a character", size);
  Begin();
}

CharacterFileReader::CharacterFileReader(std::string text, std::string name)
    : name_(std::move(name)), buffer_(std::move(text)) {
  Begin();
}

CharacterFileReader::~CharacterFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

void CharacterFileReader::Fail(const std::string& message, int line) const {
  throw Error(message, name_, line);
}

bool CharacterFileReader::ReadUpTo(std::size_t pos) {
  while (pos >= buffer_.size()) {
    if (fd_ < 0) return false;
    if (!chunk_)
      chunk_ = std::make_unique<char[]>(kChunk);  // not cleared first, as a string's room would be
    ssize_t got = 0;
    do {
      got = ::read(fd_, chunk_.get(), kChunk);
    } while (got < 0 && errno == EINTR);
    if (got < 0) throw Error::FromErrno(errno, name_);
    buffer_.append(chunk_.get(), static_cast<std::size_t>(got));
    if (got == 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  return true;
}

void CharacterFileReader::SkipBlanks() {
  while (Have(pos_) && IsBlank(buffer_[pos_])) {
    if (buffer_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

void CharacterFileReader::Begin() {
  // A byte order mark, which some editors put first.
  if (Have(2) && buffer_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
  SkipBlanks();
  if (!Have(pos_)) Fail("Holds no character: the file is empty", 0);
  const char first = buffer_[pos_];
  if (first != '{' && first != '[') {
    Fail("Not a character file, which holds a JSON object or an array of them: it starts with " +
             Quoted(std::string(1, first)),
         line_);
  }
  array_ = first == '[';
  if (array_) {
    ++pos_;
    SkipBlanks();
    if (Have(pos_) && buffer_[pos_] == ']') {
      ++pos_;
      done_ = true;
    }
  }
}

namespace {

// The bytes that matter to finding where an object ends: quotes, escapes,
// brackets and line ends. Every other byte is passed over in one tight loop.
const std::array<bool, 256> kMatters = [] {
  std::array<bool, 256> matters{};
  for (const char c : std::string_view("\"\\{}[]\n")) matters[static_cast<unsigned char>(c)] = true;
  return matters;
}();

}  // namespace

std::size_t CharacterFileReader::ObjectEnd(int& lines) {
  const int first_line = line_;
  lines = 0;
  int depth = 0;
  bool in_text = false;
  bool escaped = false;
  for (std::size_t at = pos_;;) {
    if (!Have(at)) Fail("Ends before the character that starts here is closed", first_line);
    const std::size_t end = std::min(buffer_.size(), pos_ + kMostCharacterBytes);
    if (at == end) Fail("A character larger than 16 MB, which no character needs", first_line);
    const char* bytes = buffer_.data();
    for (; at < end; ++at) {
      if (escaped) {  // the byte after a backslash is taken whatever it is
        escaped = false;
        if (bytes[at] == '\n') ++lines;
        continue;
      }
      while (at < end && !kMatters[static_cast<unsigned char>(bytes[at])]) ++at;
      if (at == end) break;
      const char c = bytes[at];
      if (c == '\n') {
        ++lines;
      } else if (in_text) {
        if (c == '\\') {
          escaped = true;
        } else if (c == '"') {
          in_text = false;
        }
      } else if (c == '"') {
        in_text = true;
      } else if (c == '{' || c == '[') {
        if (++depth > kMostDepth)
          Fail("Nested deeper than any character's values are", line_ + lines);
      } else if (c == '}' || c == ']') {
        if (--depth == 0) return at + 1;
      }
    }
  }
}

bool CharacterFileReader::Next(Character& character) {
  if (done_) return false;
  // What is read is kept no longer than the character it belongs to.
  if (pos_ > kChunk && pos_ * 2 > buffer_.size()) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
  const std::string path = array_ ? "[" + std::to_string(read_) + "]" : "";
  if (!Have(pos_) || buffer_[pos_] != '{') {
    Fail(path + ": is not a character's object", line_);
  }
  // Most characters read at once from what is read ahead; any other is
  // found whole first, and read with the reader that says what is wrong.
  Have(pos_ + kChunk);
  std::size_t used = 0;
  int lines = 0;
  if (character = Character{}; character_json::ReadCharacterQuickly(
          std::string_view(buffer_).substr(pos_, kMostCharacterBytes), character, used, lines)) {
    pos_ += used;
  } else {
    const std::size_t end = ObjectEnd(lines);
    character =
        CharacterFromJson(std::string_view(buffer_.data() + pos_, end - pos_), name_, path, line_);
    pos_ = end;
  }
  line_ += lines;
  ++read_;

  SkipBlanks();
  if (array_) {
    if (!Have(pos_)) Fail("Ends before the array of characters is closed", line_);
    if (buffer_[pos_] == ']') {
      ++pos_;
      done_ = true;
    } else if (buffer_[pos_] == ',') {
      ++pos_;
      SkipBlanks();
      return true;
    } else {
      Fail("A comma or ] must follow a character in an array, not " +
               Quoted(std::string(1, buffer_[pos_])),
           line_);
    }
  } else {
    done_ = true;
  }
  SkipBlanks();
  if (Have(pos_)) {
    Fail("Something follows the last character: " + Quoted(std::string(1, buffer_[pos_])), line_);
  }
  return true;
}

namespace {

std::vector<Character> ReadAll(CharacterFileReader& reader) {
  std::vector<Character> characters;
  Character character;
  while (reader.Next(character)) characters.push_back(std::move(character));
  return characters;
}

}  // namespace

std::vector<Character> ReadCharacterFile(const std::filesystem::path& path) {
  CharacterFileReader reader(path);
  return ReadAll(reader);
}

std::vector<Character> ReadCharacterText(std::string text, std::string name) {
  CharacterFileReader reader(std::move(text), std::move(name));
  return ReadAll(reader);
}

}  // namespace chargen
