#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Character.h"

namespace chargen {

// The most bytes one character's object may take: far more than any character
// needs, and a bound on the memory one takes to read.
inline constexpr std::size_t kMostCharacterBytes = std::size_t{16} << 20;

// The characters of a character file, one at a time: a file holds one
// character's JSON object (CharacterJson) or an array of them. The file is
// read as the characters are, so an array of any length takes the memory of
// one character. Every failure throws Error naming the file and the line or
// the key path ("[3].career_exits[0].file_code") where it is.
class CharacterFileReader {
 public:
  // Opens the file, which must be a plain file: a folder, a pipe or a device
  // is refused rather than waited on.
  explicit CharacterFileReader(const std::filesystem::path& path);
  // Reads text held in memory, shown in messages as name.
  CharacterFileReader(std::string text, std::string name);
  ~CharacterFileReader();
  CharacterFileReader(const CharacterFileReader&) = delete;
  CharacterFileReader& operator=(const CharacterFileReader&) = delete;

  // Whether the file holds an array (of any number of characters) rather than
  // one character.
  bool HoldsArray() const { return array_; }

  // Reads the next character into character; false when there is none left.
  bool Next(Character& character);

  const std::string& Name() const { return name_; }

 private:
  void Begin();
  // Whether the byte at pos is there, reading more of the file when needed.
  bool Have(std::size_t pos) { return pos < buffer_.size() || ReadUpTo(pos); }
  bool ReadUpTo(std::size_t pos);
  void SkipBlanks();
  // One past the '}' closing the object at pos_; lines: the line ends it holds.
  std::size_t ObjectEnd(int& lines);
  [[noreturn]] void Fail(const std::string& message, int line) const;

  std::string name_;
  int fd_ = -1;
  static constexpr std::size_t kChunk = 64 * 1024;  // read at a time
  std::unique_ptr<char[]> chunk_;
  std::string buffer_;  // the file's bytes from some point on
  std::size_t pos_ = 0;
  int line_ = 1;  // the line pos_ is on
  bool array_ = false;
  bool done_ = false;
  std::size_t read_ = 0;  // characters read
};

// Every character of the file, or of text held in memory shown as name.
std::vector<Character> ReadCharacterFile(const std::filesystem::path& path);
std::vector<Character> ReadCharacterText(std::string text, std::string name);

}  // namespace chargen
