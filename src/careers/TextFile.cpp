#include "careers/TextFile.h"

#include "careers/LetterCase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <vector>

namespace chargen {

namespace {

constexpr char kEndOfText = 0x1A;

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// The file to open for name: the exact name when it exists, else the first (in
// name order) whose name differs only in case, else the exact name, whose open
// then fails as it should.
std::filesystem::path Resolve(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path exact = folder / name;
  std::error_code error;
  if (std::filesystem::exists(exact, error)) return exact;
  std::vector<std::filesystem::path> candidates;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (SameIgnoringCase(it->path().filename().string(), name)) candidates.push_back(it->path());
  }
  if (candidates.empty()) return exact;
  return *std::min_element(candidates.begin(), candidates.end());
}

// Whether text is UTF-16: a byte-order mark, or ASCII letters each beside a
// NUL, as an editor saving "Unicode" writes them.
bool IsUtf16(std::string_view text) {
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") return true;
  if (text.size() < 8) return false;
  for (const std::size_t zero : {std::size_t{0}, std::size_t{1}}) {
    bool pattern = true;
    for (std::size_t i = 0; i < 8 && pattern; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      pattern = (i % 2 == zero) ? c == 0 : (c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n';
    }
    if (pattern) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<const std::string> TextFile::ReadContent(const std::filesystem::path& path,
                                                         const std::string& shown_name) {
  // A pipe would block the open, a device might never end: both are refused
  // before they are opened, and again after, should the name have changed hands.
  auto refuse_kind = [&](const struct stat& info) {
    if (S_ISDIR(info.st_mode)) throw Error::FromErrno(EISDIR, shown_name);
    if (!S_ISREG(info.st_mode)) throw Error(io_message::kNotPlainFile, shown_name);
    if (info.st_size > kMostDataFileBytes) throw Error(io_message::kTooLarge, shown_name);
  };
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) throw Error::FromErrno(errno, shown_name);
  refuse_kind(info);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw Error::FromErrno(errno, shown_name);
  std::string content;
  try {
    if (::fstat(fd, &info) != 0) throw Error::FromErrno(errno, shown_name);
    refuse_kind(info);
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        throw Error::FromErrno(errno, shown_name);
      }
      if (got == 0) break;
      content.append(buffer, static_cast<std::size_t>(got));
      // A file that grows while it is read is held to the same limit.
      if (content.size() > static_cast<std::size_t>(kMostDataFileBytes)) {
        throw Error(io_message::kTooLarge, shown_name);
      }
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  if (IsUtf16(content)) throw Error(io_message::kUtf16, shown_name);
  return std::make_shared<const std::string>(std::move(content));
}

TextFile TextFile::Open(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path path = Resolve(folder, name);
  const std::string shown_name = path.filename().string();
  return TextFile(shown_name, ReadContent(path, shown_name));
}

TextFile::TextFile(std::string name, std::string content)
    : TextFile(std::move(name), std::make_shared<const std::string>(std::move(content))) {}

TextFile::TextFile(std::string name, std::shared_ptr<const std::string> content)
    : TextFile(std::move(name), content, std::string_view(*content)) {}

TextFile::TextFile(std::string name, std::shared_ptr<const void> owner, std::string_view content)
    : name_(std::move(name)),
      owner_(std::move(owner)),
      content_(content),
      end_(std::min(content_.find(kEndOfText), content_.size())) {}

bool TextFile::OnlyBlanksLeft() {
  while (!AtEnd() && IsBlank(At(position_))) ++position_;
  return AtEnd();
}

int TextFile::Line() const {
  // Only the stretch passed since the last count is counted: a reader that
  // asks at every line still reads its file in one pass.
  if (position_ >= counted_) {
    line_ += LineEndsBetween(counted_, position_);
  } else {
    line_ -= LineEndsBetween(position_, counted_);
  }
  counted_ = position_;
  return line_;
}

int TextFile::LineEndsBetween(std::size_t from, std::size_t to) const {
  const char* text = content_.data();
  const std::string_view stretch = content_.substr(0, to);
  int ends = 0;
  for (std::size_t at = FindLineEnd(stretch, from); at < to; at = FindLineEnd(stretch, at + 1)) {
    // CR LF is one line end, counted at its CR.
    ends += text[at] == '\r' || at == 0 || text[at - 1] != '\r';
  }
  return ends;
}

std::int32_t TextFile::ReadNumber() {
  std::int32_t value = 0;
  if (!TryReadNumber(value)) throw ErrorHere(io_message::kInvalidNumber);
  return value;
}

bool TextFile::TryReadNumber(std::int32_t& value) {
  value = 0;
  if (OnlyBlanksLeft()) return true;
  const std::size_t start = position_;
  // Most numbers are a few plain digits: they are read as they are passed.
  std::int64_t quick = 0;
  bool plain = true;
  const char* text = content_.data();
  while (!AtEnd() && !IsBlank(text[position_])) {
    const char c = text[position_++];
    plain = plain && c >= '0' && c <= '9' && position_ - start <= 9;  // 9 digits always fit
    if (plain) quick = quick * 10 + (c - '0');
  }
  if (plain) {
    value = static_cast<std::int32_t>(quick);
    return true;
  }

  const std::size_t length = position_ - start;
  const char* first = text + start;
  const char* last = first + length;
  // from_chars takes a minus sign but not a plus.
  if (*first == '+' && length > 1 && first[1] != '-') ++first;
  std::int32_t read = 0;
  const auto [stop, error] = std::from_chars(first, last, read);
  if (length > kMaxNumberLength || error != std::errc() || stop != last) {
    position_ = start;
    return false;
  }
  value = read;
  return true;
}

std::string_view TextFile::TextAfterNumbers() {
  if (!AtEnd() && At(position_) != '\r' && At(position_) != '\n') ++position_;
  return WholeLine();
}

std::string_view TextFile::WholeLine() {
  const char* text = content_.data();
  const std::size_t start = position_;
  const std::size_t line_end = FindLineEnd(Text(), start);
  const std::string_view line(text + start, line_end - start);
  position_ = line_end;
  if (position_ < end_ && text[position_++] == '\r' && position_ < end_ && text[position_] == '\n')
    ++position_;
  // Where the count stood at the start of the line, the line end just passed
  // is counted now, as Line() would count it: a reader that asks for the line
  // at every line passes over each line once.
  if (counted_ == start) {
    // An LF right after a CR belongs to that CR's line end.
    if (position_ > line_end &&
        !(text[line_end] == '\n' && line_end > 0 && text[line_end - 1] == '\r'))
      ++line_;
    counted_ = position_;
  }
  return line;
}

std::size_t FindLineEnd(std::string_view text, std::size_t from) {
  // The CR is looked for only up to the LF, so that a file without CRs is
  // not searched to its end at every line.
  const std::size_t lf = text.find('\n', from);
  const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
  const std::size_t cr = text.substr(0, end).find('\r', from);
  return cr == std::string_view::npos ? end : cr;
}

std::string_view TextFile::Token() const {
  std::size_t token_end = position_;
  while (token_end < end_ && !IsBlank(At(token_end))) ++token_end;
  return content_.substr(position_, token_end - position_);
}

}  // namespace chargen
