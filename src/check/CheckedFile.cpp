#include "check/CheckedFile.h"

#include <algorithm>

#include "check/FindingText.h"

namespace chargen {

namespace {

using finding_text::InQuotes;
using finding_text::Message;

const std::string kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What the check says of a token that is no number: for the likely slip, a
// letter typed for a digit ("1O" for "10"), which letter it is.
std::string BadNumber(std::string_view token) {
  const auto letter = std::find_if(token.begin(), token.end(), IsLetter);
  if (!HasDigit(token) || letter == token.end()) return io_message::kInvalidNumber;
  return Message(io_message::kInvalidNumber, ": ", InQuotes{token}, " has the letter ",
                 std::string_view(&*letter, 1), " among its digits");
}

// How a line ends, for the check of line ends.
enum class LineEnd { kNone, kCrLf, kCr, kLf };

const char* Described(LineEnd end) {
  switch (end) {
    case LineEnd::kCrLf:
      return "CR LF";
    case LineEnd::kCr:
      return "CR alone";
    case LineEnd::kLf:
      return "LF alone";
    case LineEnd::kNone:
      break;
  }
  return "nothing";
}

// Data files end their lines in CR LF. A file whose lines all end in LF
// alone, or whose line ends are mixed, was likely saved by another editor;
// the commands read it alike, but the next edit may not.
void CheckLineEnds(const std::string& name, std::string_view text, DataReport& report) {
  LineEnd first = LineEnd::kNone;
  int line = 1;
  for (std::size_t at = FindLineEnd(text, 0); at < text.size();
       at = FindLineEnd(text, at + 1), ++line) {
    LineEnd end = LineEnd::kLf;
    if (text[at] == '\r') {
      end = at + 1 < text.size() && text[at + 1] == '\n' ? LineEnd::kCrLf : LineEnd::kCr;
      if (end == LineEnd::kCrLf) ++at;
    }
    if (first == LineEnd::kNone) {
      first = end;
    } else if (end != first) {
      report.AddWarning(name, line,
                        Message("the line ends are mixed: this line ends in ", Described(end),
                                ", line 1 in ", Described(first)));
      return;
    }
  }
  if (first == LineEnd::kLf)
    report.AddWarning(name, 1, "the lines end in LF alone, where data files end them in CR LF");
}

}  // namespace

std::optional<TextFile> OpenToCheck(const DataFiles& files, const std::string& name,
                                    DataReport& report) {
  std::optional<Error> failure;
  std::optional<TextFile> file = files.TryOpen(name, failure);
  if (!file) {
    report.AddError(*failure);
    return std::nullopt;
  }
  ++report.Files;
  const std::string_view text = file->Text();
  CheckLineEnds(file->Name(), text, report);
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    report.AddError(
        file->Name(), 1,
        "the file begins with a byte-order mark (EF BB BF), which the commands read as part "
        "of its first line: save the file without one");
    return TextFile(file->Name(), std::string(text.substr(kByteOrderMark.size())));
  }
  return file;
}

void ReportBadNumber(TextFile& file, DataReport& report) {
  report.AddError(file.Name(), file.Line(), BadNumber(file.Token()));
  file.SkipLine();
}

bool HasDigit(std::string_view token) {
  return std::any_of(token.begin(), token.end(), IsDigit);
}

}  // namespace chargen
