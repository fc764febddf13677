#include "cli/RollSources.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <streambuf>

#include "cli/DescriptorStream.h"
#include "model/Error.h"
#include "model/QuotedText.h"

namespace chargen {

namespace {

// No die result is written with more characters; a longer token (a stream of
// NUL bytes, say) is refused without being held whole.
constexpr std::size_t kLongestToken = 32;

bool ParseInt(const std::string& token, int& value) {
  const char* first = token.data();
  const char* last = first + token.size();
  if (first != last && *first == '+') ++first;
  const auto [stop, error] = std::from_chars(first, last, value);
  return error == std::errc() && stop == last && first != last;
}

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

StreamDice::StreamDice(std::istream& in, std::string source, bool counted)
    : in_(in), source_(std::move(source)), counted_(counted) {}

StreamDice::StreamDice(std::unique_ptr<std::istream> owned, std::string source, bool counted)
    : owned_(std::move(owned)), in_(*owned_), source_(std::move(source)), counted_(counted) {}

void StreamDice::Refuse(const std::string& what) const {
  throw Error(what, source_, token_line_);
}

// Reads only as far as the token's end: the character after it is already
// there whenever a person has typed a line, so nothing waits for more input.
std::string StreamDice::Token() {
  std::streambuf& in = *in_.rdbuf();
  using Traits = std::streambuf::traits_type;
  int c = in.sgetc();
  while (c != Traits::eof() && IsSpace(c)) {
    if (c == '\n') {
      ++line_;
      line_started_ = false;
      logged_line_ = false;
    }
    c = in.snextc();
  }
  token_line_ = line_;
  std::string token;
  while (c != Traits::eof() && !IsSpace(c)) {
    if (token.size() == kLongestToken) Refuse(Quoted(token) + "... is no die result");
    token += Traits::to_char_type(c);
    c = in.snextc();
  }
  return token;
}

bool StreamDice::Next(Entry& entry) {
  std::string token = Token();
  if (token.empty()) return false;
  if (logged_line_)
    Refuse("a logged roll stands alone on its line, but " + Quoted(token) + " follows it");
  const bool first_on_line = !line_started_;
  line_started_ = true;
  if (first_on_line && token.size() > 1 && token[0] == 'D') {
    // "D100 -> 57": all three on one line.
    const int line = line_;
    std::string arrow = Token();
    if (arrow != "->" || line_ != line) {
      token_line_ = line;
      Refuse(Quoted(token) + " is no die result");
    }
    std::string result = Token();
    if (result.empty() || line_ != line) {
      token_line_ = line;
      Refuse("a logged roll " + Quoted(token + " ->") + " has no result");
    }
    line_started_ = true;
    if (!ParseInt(token.substr(1), entry.die) || entry.die < 1)
      Refuse(Quoted(token) + " is no die");
    if (!ParseInt(result, entry.result)) Refuse(Quoted(result) + " is no die result");
    logged_line_ = true;
    return true;
  }
  entry.die = 0;
  if (!ParseInt(token, entry.result)) Refuse(Quoted(token) + " is no die result");
  return true;
}

int StreamDice::RollDie(int sides) {
  if (sides < 1)
    throw std::invalid_argument("a die needs at least one side, not " + std::to_string(sides));
  Entry entry;
  if (!Next(entry)) {
    throw Error(dice_script::RanOut(used_ + 1, sides), source_);
  }
  if (entry.die != 0 && entry.die != sides) {
    throw Error(dice_script::OtherDie(used_ + 1, entry.die, sides), source_);
  }
  if (entry.result < 1 || entry.result > sides) {
    throw Error(dice_script::CannotRoll(used_ + 1, entry.result, sides), source_);
  }
  ++used_;
  return entry.result;
}

std::size_t StreamDice::LeftOver() {
  if (!counted_) return 0;
  std::size_t left = 0;
  try {
    for (Entry entry; Next(entry);) ++left;
  } catch (const Error&) {
    // What follows an unusable entry is not counted.
  }
  return left;
}

int LoggingDice::RollDie(int sides) {
  const int result = dice_.RollDie(sides);
  log_ << 'D' << sides << " -> " << result << '\n';
  // A log cut short could not be replayed: the run stops at once.
  if (!log_) throw Error(StreamFailure(log_), "the roll log (standard error)");
  return result;
}

}  // namespace chargen
