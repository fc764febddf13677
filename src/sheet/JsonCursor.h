#pragma once

// The place a quick reader of JSON has come to in its text, and the two steps
// every one of them takes: past blanks, and over one expected character. For
// sheet/ only.

#include <cstddef>
#include <string_view>

namespace chargen {

class JsonCursor {
 protected:
  explicit JsonCursor(std::string_view text) : text_(text) {}

  // A line end may stand only among blanks: a JSON string holds none.
  void Blanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++lines_;
      } else if (c != ' ' && c != '\r' && c != '\t') {
        return;
      }
      ++pos_;
    }
  }

  // Whether c comes next, after any blanks; taken when it does.
  bool Take(char c) {
    Blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int lines_ = 0;  // the line ends passed
};

}  // namespace chargen
