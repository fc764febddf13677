#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "model/Error.h"

namespace chargen {

// Reads one data file by the rules every data file shares:
// - a line ends at CR LF, at a CR alone or at an LF alone;
// - the character 0x1A ends the readable text;
// - a number skips every character of code 32 or less, line ends included,
//   takes the characters up to the next such one and reads them as a signed
//   decimal integer; at the end of the file it reads 0;
// - a text after numbers drops one separator character and runs to the line end.
// The file is read whole when opened; a file larger than kMostDataFileBytes,
// and anything that is no plain file (a pipe, a device), is refused unread.
// Every failure is an Error naming the file and, for a bad number, the line.
// The reader counts line ends only as far as it has moved since Line() was
// last asked, so that a reader asking at every line stays linear.
class TextFile {
 public:
  // Opens name in folder. When no file has that exact name, a file whose name
  // differs only in letter case is used, as a case-blind file system would.
  static TextFile Open(const std::filesystem::path& folder, const std::string& name);

  // The whole content of the file at path; failures name it shown_name.
  static std::shared_ptr<const std::string> ReadContent(const std::filesystem::path& path,
                                                        const std::string& shown_name);

  // A file already in memory, reported as name.
  TextFile(std::string name, std::string content);

  // A file already in memory that other readers may share; nothing copies it.
  TextFile(std::string name, std::shared_ptr<const std::string> content);

  // A file that is a part of a text in memory, which owner keeps alive: for
  // many files cut from one text without a copy of each.
  TextFile(std::string name, std::shared_ptr<const void> owner, std::string_view content);

  // Throws an Error at the token's line when the token is no number.
  std::int32_t ReadNumber();

  // ReadNumber without the exception, for a reader that reports a bad number
  // and goes on: false leaves the reader on the token, as ReadNumber leaves it.
  bool TryReadNumber(std::int32_t& value);

  // Drops the one separator after a number (none at a line end) and returns
  // the rest of the line, blanks included; moves to the next line.
  std::string ReadTextAfterNumbers() { return std::string(TextAfterNumbers()); }

  // Returns the rest of the line, blanks included; moves to the next line.
  std::string ReadWholeLine() { return std::string(WholeLine()); }

  // The same, as views into the file's text, valid while any reader of this
  // file is alive: for readers that look at many lines and keep few.
  std::string_view TextAfterNumbers();
  std::string_view WholeLine();

  // Moves to the start of the next line.
  void SkipLine() { WholeLine(); }

  bool AtEnd() const { return position_ >= end_; }

  // Whether nothing but characters of code 32 or less is left, so another
  // number would read as 0 from the end of the file.
  bool OnlyBlanksLeft();

  // The 1-based number of the line the reader stands on.
  int Line() const;

  // The characters from the reader's position to the next one of code 32 or
  // less: after a number failed to read, the token that is no number.
  std::string_view Token() const;

  // The readable text of the whole file, up to the first 0x1A.
  std::string_view Text() const { return content_.substr(0, end_); }

  const std::string& Name() const { return name_; }

  // An error at the reader's position.
  Error ErrorHere(const std::string& message) const { return Error(message, name_, Line()); }

 private:
  char At(std::size_t index) const { return content_[index]; }

  std::string name_;
  std::shared_ptr<const void> owner_;  // keeps content_ alive
  std::string_view content_;
  std::size_t end_;  // the readable text ends here, at the first 0x1A
  // The number of lines costs nothing until asked for: then the line ends
  // passed since it was last asked are counted.
  int LineEndsBetween(std::size_t from, std::size_t to) const;

  std::size_t position_ = 0;
  mutable std::size_t counted_ = 0;  // line_ is the line of this position
  mutable int line_ = 1;
};

// Where the line that holds text[from] ends: at the first CR or LF at or
// after from, else at the end of text.
std::size_t FindLineEnd(std::string_view text, std::size_t from);

// The longest token a number may be written with.
inline constexpr std::size_t kMaxNumberLength = 32;

// The largest data file read: far more than any list or career file needs, yet
// little memory.
inline constexpr std::int64_t kMostDataFileBytes = 16 * 1024 * 1024;

}  // namespace chargen
