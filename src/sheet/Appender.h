#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace chargen {

// Appends many small pieces to a string through a cursor: the string is
// lengthened ahead (room at first, at least 1 KB at a time) and cut back to
// what was written when the appender ends. For the JSON writer, whose many
// small pieces cost about 4% more of a whole `generate --format json` run
// when appended to the string one by one (the sheet writer gained 1.5%, too
// little to keep it: see README, Benchmarks).
class Appender {
 public:
  Appender(std::string& out, std::size_t room) : out_(out), used_(out.size()) { Grow(room); }
  ~Appender() { out_.resize(used_); }
  Appender(const Appender&) = delete;
  Appender& operator=(const Appender&) = delete;

  [[gnu::always_inline]] void Put(std::string_view text) {
    if (text.empty()) return;  // an empty view may point nowhere, which memcpy may not take
    Make(text.size());
    std::memcpy(out_.data() + used_, text.data(), text.size());
    used_ += text.size();
  }
  [[gnu::always_inline]] void Put(char c) {
    Make(1);
    out_[used_++] = c;
  }
  void Repeat(char c, std::size_t count) {
    Make(count);
    std::memset(out_.data() + used_, c, count);
    used_ += count;
  }
  [[gnu::always_inline]] void Number(std::int32_t value) {
    Make(11);  // "-2147483648"
    char* const at = out_.data() + used_;
    used_ += static_cast<std::size_t>(std::to_chars(at, at + 11, value).ptr - at);
  }

 private:
  // Inlined into every Put: left to the compiler, it became a call that cost
  // the JSON writer about 5% of a whole character.
  [[gnu::always_inline]] void Make(std::size_t more) {
    if (out_.size() - used_ < more) Grow(more);
  }
  // The string's own growth keeps a long run of appends linear.
  void Grow(std::size_t more) { out_.resize(used_ + std::max<std::size_t>(more, 1024)); }

  std::string& out_;
  std::size_t used_;  // out_ beyond this is room not yet written
};

}  // namespace chargen
