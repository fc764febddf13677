#include "sheet/CharacterFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/Error.h"
#include "model/QuotedText.h"
#include "sheet/CharacterJson.h"

namespace chargen {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
// A character's object is nested four deep at most (the character, an exit,
// a Latin-1 text); anything deeper is no character, and is refused before the
// JSON library would build it.
constexpr int kMostDepth = 8;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

CharacterFileReader::CharacterFileReader(const std::filesystem::path& path)
    : name_(path.string()) {
  // Not blocking: opening a pipe that no one writes would wait for ever.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw Error::FromErrno(errno, name_);
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    const int error = errno;
    ::close(fd_);
    throw Error::FromErrno(error, name_);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd_);
    throw Error(S_ISDIR(info.st_mode)
                    ? "A folder, not a character file"
                    : "Not a plain file: a pipe, a device or a socket is never read as a character",
                name_);
  }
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

bool CharacterFileReader::Have(std::size_t pos) {
  while (pos >= buffer_.size()) {
    if (fd_ < 0) return false;
    const std::size_t old_size = buffer_.size();
    buffer_.resize(old_size + kChunk);
    ssize_t got = 0;
    do {
      got = ::read(fd_, buffer_.data() + old_size, kChunk);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      const int error = errno;
      buffer_.resize(old_size);
      throw Error::FromErrno(error, name_);
    }
    buffer_.resize(old_size + static_cast<std::size_t>(got));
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

std::size_t CharacterFileReader::ObjectEnd() {
  const int first_line = line_;
  int line = line_;
  int depth = 0;
  bool in_text = false;
  bool escaped = false;
  for (std::size_t at = pos_;; ++at) {
    if (!Have(at)) Fail("Ends before the character that starts here is closed", first_line);
    if (at - pos_ >= kMostCharacterBytes) {
      Fail("A character larger than 16 MB, which no character needs", first_line);
    }
    const char c = buffer_[at];
    if (c == '\n') ++line;
    if (in_text) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_text = false;
      }
    } else if (c == '"') {
      in_text = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMostDepth) Fail("Nested deeper than any character's values are", line);
    } else if (c == '}' || c == ']') {
      if (--depth == 0) return at + 1;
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
  const int first_line = line_;
  const std::size_t end = ObjectEnd();
  const std::string_view text(buffer_.data() + pos_, end - pos_);
  character = CharacterFromJson(text, name_, path, first_line);
  for (const char c : text) line_ += c == '\n';
  pos_ = end;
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
